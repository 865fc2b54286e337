// The save names of the six slots.
#include "savegame/savenames.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "asnobody.h"
#include "fixture.h"
#include "flakysource.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;

// The names as the list shows them, or "-" for a slot without one.
std::vector<std::string> Names(const std::vector<SaveSlot>& slots) {
    std::vector<std::string> names;
    // A name read as an empty string shows as "", not "-": the dash depends on whether the slot
    // has a name at all, not on what the name says.
    for (const SaveSlot& slot : slots) names.push_back(slot.name ? *slot.name : "-");
    return names;
}

// The folders are written in the order 5, 3, 1, 0, 2, 4, so slots that came back in the order of
// creation would fail here. ElementsAre checks the count of six along with the order.
TEST(SaveSlots, SixNamesInSlotOrder) {
    test::GameDir game;
    for (int slot : {5, 3, 1, 0, 2, 4}) game.Name(slot, "Slot " + std::to_string(slot));
    const std::vector<SaveSlot> slots = ReadSaveSlots(game.path());
    EXPECT_THAT(Names(slots), ElementsAre("Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5"));
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(slots[slot].slot, slot);
}

// Reason and path spell the folder differently: the reason uses the game's capitals, SAVE4, while
// the path keeps Save4, the spelling the lookup leaves in place when no folder matches in any
// letter case.
TEST(SaveSlots, AMissingSlotIsEmptyAndTheOthersAreKept) {
    test::GameDir game;
    for (int slot : {0, 1, 2, 3, 5}) game.Name(slot, "Kept");
    const std::vector<SaveSlot> slots = ReadSaveSlots(game.path());
    EXPECT_THAT(Names(slots), ElementsAre("Kept", "Kept", "Kept", "Kept", "-", "Kept"));
    EXPECT_EQ(slots[4].why, "no SAVE4 folder");
    EXPECT_NE(slots[4].name.error().path.find("Save4"), std::string::npos) << slots[4].name.error().path;
}

TEST(SaveSlots, AnEmptyGameDirectoryHasNoNameInAnySlot) {
    test::GameDir game;
    const std::vector<SaveSlot> slots = ReadSaveSlots(game.path());
    EXPECT_THAT(Names(slots), ElementsAre("-", "-", "-", "-", "-", "-"));
    EXPECT_EQ(slots[0].why, "no SAVE0 folder");
    EXPECT_EQ(slots[5].why, "no SAVE5 folder");
}

TEST(SaveSlots, AnEmptySlotIsShownByItsNumber) {
    EXPECT_EQ(EmptySlotEntry(0), "(empty slot 0)");
    EXPECT_EQ(EmptySlotEntry(5), "(empty slot 5)");
}

// The reasons are the POSIX ones.
#ifndef _WIN32
struct SlotCase {
    std::string what;
    std::function<void(test::GameDir&)> setup;  // on a game of six saves
    std::string why;                            // for slot 3; empty when it is read
    // Compared whole and with its letter case, so it tells which parts were found on disk: in
    // "SAVE3/savename.txt" the folder was found and the file was not, in "SAVE3/SAVENAME.TXT" both
    // were.
    std::string errorPath;                      // below the game folder
};

void PrintTo(const SlotCase& c, std::ostream* os) { *os << c.what; }

class SaveSlotTest : public testing::TestWithParam<SlotCase> {};

TEST_P(SaveSlotTest, EachSlotIsReadOnItsOwn) {
    const SlotCase& c = GetParam();
    test::GameDir game;
    game.SixNames();
    // The setup runs after SixNames since it works on the files written there. The cases touch
    // slot 3 alone, so the loop below can hold the other five to their full names.
    c.setup(game);
    const std::vector<SaveSlot> slots = ReadSaveSlots(game.path());
    ASSERT_EQ(slots.size(), 6u);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(slots[slot].slot, slot);
        // Slot 3's number is checked before this skip, and its failure after the loop. With an
        // empty why it stays in the loop and must read like the rest.
        if (slot == 3 && !c.why.empty()) continue;
        ASSERT_TRUE(slots[slot].name.ok()) << slot << ": " << slots[slot].why;
        EXPECT_EQ(*slots[slot].name, "Save game " + std::to_string(slot));
        EXPECT_EQ(slots[slot].why, "");
    }
    if (c.why.empty()) return;
    ASSERT_FALSE(slots[3].name.ok());
    EXPECT_EQ(slots[3].why, c.why);
    EXPECT_EQ(slots[3].name.error().path, (game.path() / c.errorPath).string());
}

namespace fs = std::filesystem;

INSTANTIATE_TEST_SUITE_P(
    Slots, SaveSlotTest,
    testing::Values(SlotCase{"all six", [](test::GameDir&) {}, "", ""},
                    SlotCase{"names in lower case",
                             [](test::GameDir& g) {
                                 fs::remove_all(g.SlotDir(3));
                                 test::WriteFile(g.path() / "save3" / "savename.txt", test::NameFile("Save game 3"));
                             },
                             "", ""},
                    SlotCase{"an empty slot folder, as the installers leave it",
                             [](test::GameDir& g) { fs::remove(g.SlotDir(3) / "SAVENAME.TXT"); },
                             "no SAVENAME.TXT in SAVE3", "SAVE3/savename.txt"},
                    SlotCase{"an empty slot folder spelt in lower case",
                             [](test::GameDir& g) {
                                 // The spelling found on disk, save3, goes into both the reason
                                 // and the path, while the file that is not there appears as
                                 // SAVENAME.TXT in the reason and as savename.txt in the path.
                                 fs::remove_all(g.SlotDir(3));
                                 fs::create_directory(g.path() / "save3");
                             },
                             "no SAVENAME.TXT in save3", "save3/savename.txt"},
                    SlotCase{"no slot folder", [](test::GameDir& g) { fs::remove_all(g.SlotDir(3)); },
                             "no SAVE3 folder", "Save3"},
                    SlotCase{"a file in place of the slot folder",
                             [](test::GameDir& g) {
                                 fs::remove_all(g.SlotDir(3));
                                 test::WriteFile(g.SlotDir(3), {1});
                             },
                             "SAVE3 is not a folder", "SAVE3"},
                    SlotCase{"a folder in place of the name file",
                             [](test::GameDir& g) {
                                 fs::remove(g.SlotDir(3) / "SAVENAME.TXT");
                                 fs::create_directory(g.SlotDir(3) / "SAVENAME.TXT");
                             },
                             "SAVE3/SAVENAME.TXT: is a directory", "SAVE3/SAVENAME.TXT"},
                    SlotCase{"a name file that links nowhere",
                             [](test::GameDir& g) {
                                 // A dangling link is still an entry of the folder, so the lookup
                                 // finds SAVENAME.TXT and the failure comes on opening it. That is
                                 // why the reason is the system's message and not "no SAVENAME.TXT
                                 // in SAVE3".
                                 fs::remove(g.SlotDir(3) / "SAVENAME.TXT");
                                 fs::create_symlink(g.path() / "gone", g.SlotDir(3) / "SAVENAME.TXT");
                             },
                             "SAVE3/SAVENAME.TXT: No such file or directory", "SAVE3/SAVENAME.TXT"}),
    [](const auto& info) { return test::Identifier(info.param.what); });
#endif

struct NameCase {
    const char* what;
    test::Bytes file;
    std::string name;
};

class SaveNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SaveNameTest, NameIsTheFirst33BytesUpToAZero) {
    test::GameDir game;
    game.SixNames();
    // Replaces the name that SixNames gave slot 2; the case's bytes are the whole file. Even a
    // file of no bytes gives the slot a name, an empty one, so the line below can dereference it
    // in every case.
    test::WriteFile(game.SlotDir(2) / "SAVENAME.TXT", GetParam().file);
    EXPECT_EQ(*ReadSaveSlots(game.path()).at(2).name, GetParam().name);
}

test::Bytes Repeat(char c, std::size_t n) { return test::Bytes(n, static_cast<std::uint8_t>(c)); }

// Of 40 bytes the name takes 33, and "Dungeon run" stops at the zero after its 11 letters. The
// byte 0xE9 comes back as 0xE9 and not as the two bytes of its UTF-8 form, so a caller that shows
// the name has to convert it.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveNameTest,
    testing::Values(NameCase{"no zero in 33 bytes", Repeat('N', 40), std::string(33, 'N')},
                    NameCase{"zero at offset 0", test::NameFile("", 33), ""},
                    NameCase{"zero in the middle", test::NameFile("Dungeon run", 33), "Dungeon run"},
                    // A short file gives what it holds, never end-of-file filler.
                    NameCase{"short file", Repeat('s', 5), "sssss"}, NameCase{"empty file", {}, ""},
                    NameCase{"code-page bytes kept raw", {'C', 0xE9, 's', 0xE0, 'r', 0}, "C\xE9s\xE0r"}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// An empty file has an empty name, so a failed read must be told apart by its error. The source is
// read directly, without a game folder, which is why the path is the source's own name.
TEST(SaveName, AFailedReadIsAnErrorRatherThanAnEmptyName) {
    test::FlakySource file(test::NameFile("Dungeon run"), 1, test::FlakySource::Fault::Fails);
    const auto name = ReadSaveName(file);
    ASSERT_FALSE(name);
    EXPECT_EQ(name.error().path, "flaky.dat");
    EXPECT_EQ(name.error().reason, "Input/output error");
}

TEST(SaveName, AShortReadGivesTheBytesThatCameAndNoFiller) {
    // Asked for 33, the source reports 16.
    test::FlakySource file(Repeat('N', 40), 1, test::FlakySource::Fault::ComesUpShort);
    EXPECT_EQ(*ReadSaveName(file), std::string(16, 'N'));
}

#ifndef _WIN32
// Slot 2's reason, and whether every other slot kept its name.
std::string Shown(const std::vector<SaveSlot>& slots) {
    bool othersKept = true;
    for (const SaveSlot& slot : slots) othersKept = othersKept && (slot.slot == 2 || slot.name.ok());
    const std::string reason = slots[2].name ? "read" : slots[2].name.error().reason;
    return slots[2].why + "|" + reason + (othersKept ? "" : "|another slot failed");
}

TEST(SaveSlots, ANameFileWithoutReadPermissionEmptiesItsSlotOnly) {
    test::GameDir game;
    game.SixNames();
    std::filesystem::permissions(game.SlotDir(2) / "SAVENAME.TXT", std::filesystem::perms::none);
    // Root reads files whatever their permission bits, so the reading is done as user 65534. The
    // result is empty when the child could not become that user, hence the check before it is
    // dereferenced.
    const auto shown = test::AsNobody([&] { return Shown(ReadSaveSlots(game.path())); });
    ASSERT_TRUE(shown) << "the child could not drop to user 65534";
    EXPECT_EQ(*shown, "SAVE2/SAVENAME.TXT: Permission denied|Permission denied");
}
#endif

#ifdef __linux__
TEST(SaveSlots, ANameFileWhoseReadFailsEmptiesItsSlotOnly) {
    test::GameDir game;
    game.SixNames();
    // The name file makes way for the link, since create_symlink fails on an existing path. The
    // link's target can be opened, so the failure comes from the read itself, unlike in the
    // permission test above.
    std::filesystem::remove(game.SlotDir(2) / "SAVENAME.TXT");
    std::filesystem::create_symlink("/proc/self/mem", game.SlotDir(2) / "SAVENAME.TXT");  // every read fails
    EXPECT_EQ(Shown(ReadSaveSlots(game.path())), "SAVE2/SAVENAME.TXT: Input/output error|Input/output error");
}
#endif

}  // namespace
}  // namespace tarnholt
