#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "asnobody.h"
#include "fixture.h"
#include "flakysource.h"
#include "savegame/savenames.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;

TEST(SaveList, SixNamesInSlotOrder) {
    test::GameDir game;
    for (int slot : {5, 3, 1, 0, 2, 4}) game.Name(slot, "Slot " + std::to_string(slot));
    const SaveList list = ReadSaveList(game.path());
    EXPECT_THAT(list.entries, ElementsAre("Slot 0", "Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5"));
    EXPECT_FALSE(list.failure);
}

TEST(SaveList, AMissingSlotReplacesTheWholeListWithFourEntries) {
    test::GameDir game;
    for (int slot : {0, 1, 2, 3, 5}) game.Name(slot, "Kept");
    const SaveList list = ReadSaveList(game.path());
    EXPECT_THAT(list.entries, ElementsAre("ERROR !!!!!!!", "Can't find file", "Save4\\savename.txt", "Please EXIT."));
    ASSERT_TRUE(list.failure);
    EXPECT_NE(list.failure->path.find("Save4"), std::string::npos);
}

TEST(SaveList, AnEmptyGameDirectoryFailsAtSlotZero) {
    test::GameDir game;
    EXPECT_EQ(ReadSaveList(game.path()).entries.at(2), "Save0\\savename.txt");
}

struct NameCase {
    const char* what;
    test::Bytes file;
    std::string name;
};

class SaveNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(SaveNameTest, NameIsTheFirst33BytesUpToAZero) {
    test::GameDir game;
    game.SixNames();
    test::WriteFile(game.SlotDir(2) / "SAVENAME.TXT", GetParam().file);
    EXPECT_EQ(ReadSaveList(game.path()).entries.at(2), GetParam().name);
}

test::Bytes Repeat(char c, std::size_t n) { return test::Bytes(n, static_cast<std::uint8_t>(c)); }

INSTANTIATE_TEST_SUITE_P(
    Files, SaveNameTest,
    testing::Values(NameCase{"no zero in 33 bytes", Repeat('N', 40), std::string(33, 'N')},
                    NameCase{"zero at offset 0", test::NameFile("", 33), ""},
                    NameCase{"zero in the middle", test::NameFile("Dungeon run", 33), "Dungeon run"},
                    // A short file gives what it holds, never end-of-file filler.
                    NameCase{"short file", Repeat('s', 5), "sssss"},
                    NameCase{"empty file", {}, ""},
                    NameCase{"code-page bytes kept raw", {'C', 0xE9, 's', 0xE0, 'r', 0}, "C\xE9s\xE0r"}),
    [](const auto& info) { return test::Identifier(info.param.what); });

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
TEST(SaveList, ADirectoryInPlaceOfTheNameFileCannotBeRead) {
    test::GameDir game;
    game.SixNames();
    std::filesystem::remove(game.SlotDir(1) / "SAVENAME.TXT");
    std::filesystem::create_directories(game.SlotDir(1) / "SAVENAME.TXT");
    EXPECT_EQ(ReadSaveList(game.path()).entries.at(2), "Save1\\savename.txt");
}

std::string Shown(const SaveList& list) {
    std::string text;
    for (const std::string& entry : list.entries) text += entry + "|";
    return text + (list.failure ? list.failure->reason : "no failure");
}

TEST(SaveList, ANameFileWithoutReadPermissionGivesTheErrorEntries) {
    test::GameDir game;
    game.SixNames();
    std::filesystem::permissions(game.SlotDir(2) / "SAVENAME.TXT", std::filesystem::perms::none);
    const auto shown = test::AsNobody([&] { return Shown(ReadSaveList(game.path())); });
    ASSERT_TRUE(shown) << "the child could not drop to user 65534";
    EXPECT_EQ(*shown, "ERROR !!!!!!!|Can't find file|Save2\\savename.txt|Please EXIT.|Permission denied");
}
#endif

#ifdef __linux__
TEST(SaveList, ANameFileWhoseReadFailsGivesTheErrorEntries) {
    test::GameDir game;
    game.SixNames();
    std::filesystem::remove(game.SlotDir(5) / "SAVENAME.TXT");
    std::filesystem::create_symlink("/proc/self/mem", game.SlotDir(5) / "SAVENAME.TXT");  // every read fails
    EXPECT_EQ(Shown(ReadSaveList(game.path())),
              "ERROR !!!!!!!|Can't find file|Save5\\savename.txt|Please EXIT.|Input/output error");
}
#endif

}  // namespace
}  // namespace tarnholt
