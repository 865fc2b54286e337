// The player's position and the save tree's opening.
#include "savegame/savetree.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>

#include "asnobody.h"
#include "fixture.h"
#include "flakysource.h"
#include "savegame/savenames.h"

namespace tarnholt {
namespace {

using test::Bytes;

struct LongCase {
    const char* what;
    Bytes bytes;
    std::int32_t value;
};

void PrintTo(const LongCase& c, std::ostream* os) { *os << c.what; }

class ReadLongTest : public testing::TestWithParam<LongCase> {};

// ReadLong gets a bare pointer and no length, so a case must bring four bytes. The first counts
// least: 01 02 03 04 gives 0x04030201.
TEST_P(ReadLongTest, ReadsLittleEndianSigned) { EXPECT_EQ(ReadLong(GetParam().bytes.data()), GetParam().value); }

// The sign lies in the top bit of the last byte: 0x80 there after three zeros gives INT32_MIN, and
// 0x7F after three 0xFF bytes gives INT32_MAX.
INSTANTIATE_TEST_SUITE_P(Values, ReadLongTest,
                         testing::Values(LongCase{"sixteen", {0x10, 0, 0, 0}, 16},
                                         LongCase{"first byte least significant", {0x01, 0x02, 0x03, 0x04}, 0x04030201},
                                         LongCase{"all ones is minus one", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
                                         LongCase{"the least", {0x00, 0x00, 0x00, 0x80}, INT32_MIN},
                                         LongCase{"the greatest", {0xFF, 0xFF, 0xFF, 0x7F}, INT32_MAX}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

TEST(PositionGroup, IsStoredXThenUpDownThenY) {
    // Bytes 4..15 of the file: 16, 32, 48.
    MemorySource file(Bytes{0, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 0x30, 0, 0, 0});
    const auto pos = ReadPlayerPos(file);
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->X, 16);
    EXPECT_EQ(pos->U, 32);
    EXPECT_EQ(pos->Y, 48);
}

TEST(PlayerPos, FileTooShortForThePositionIsRefused) {
    // The position is the twelve bytes from offset 4, so 15 bytes are one too few and the 16 below
    // are just enough.
    for (std::size_t size : {0, 1, 4, 15}) {
        MemorySource file(Bytes(size, 0x11));
        EXPECT_FALSE(ReadPlayerPos(file)) << size << " bytes";
    }
    MemorySource exact(Bytes(16, 0xFF));
    ASSERT_TRUE(ReadPlayerPos(exact));
    // The same source is read a second time and must give a position again, so the reading starts
    // from a fixed offset and not from where the last one ended.
    EXPECT_EQ(*ReadPlayerPos(exact), (MapPos{-1, -1, -1}));
}

TEST(PlayerPos, FromAGameDirectoryAndItsErrors) {
    test::GameDir game;
    game.Tree(2, test::SaveTree({-5, 7, 300}).bytes());
    const auto pos = ReadPlayerPos(game.path(), 2);
    ASSERT_TRUE(pos);
    EXPECT_EQ(*pos, (MapPos{-5, 7, 300}));

    const auto missing = ReadPlayerPos(game.path(), 3);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().path.find("Save3"), std::string::npos) << missing.error().path;
    // Slots 6 and -1 lie just outside 0 to 5 and are refused as a missing save is, by an error in
    // place of the position.
    EXPECT_FALSE(ReadPlayerPos(game.path(), 6));
    EXPECT_FALSE(ReadPlayerPos(game.path(), -1));
}

TEST(PlayerPos, AFailedOrShortReadIsAnError) {
    using Fault = test::FlakySource::Fault;
    test::FlakySource failing(test::SaveTree({1, 2, 3}).bytes(), 1, Fault::Fails);
    const auto failed = ReadPlayerPos(failing);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().reason, "Input/output error");
    // Here the file is long enough but the read brings fewer bytes. That gives the same reason as
    // a short file, while the failing read above keeps the system's message.
    test::FlakySource shortened(test::SaveTree({1, 2, 3}).bytes(), 1, Fault::ComesUpShort);
    const auto cut = ReadPlayerPos(shortened);
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().reason, "too short to hold the player's position");
}

#ifndef _WIN32
TEST(PlayerPos, ASaveTreeWithoutReadPermissionIsPermissionDenied) {
    test::GameDir game;
    game.Tree(4, test::SaveTree({-5, 7, 300}).bytes());
    std::filesystem::permissions(game.SlotDir(4) / "SAVETREE.DAT", std::filesystem::perms::none);
    const auto reason = test::AsNobody([&] {
        // A position that did come through turns into "read", so an unexpected success shows in
        // the comparison below.
        const auto pos = ReadPlayerPos(game.path(), 4);
        return pos ? std::string("read") : pos.error().reason;
    });
    ASSERT_TRUE(reason) << "the child could not drop to user 65534";
    EXPECT_EQ(*reason, "Permission denied");
}
#endif

// The messages name the game folder in UTF-8, whatever the ANSI code page
// (path::string() would throw on Windows for this one).
TEST(SaveTree, AGameFolderOutsideTheCodePageIsNamedInUtf8) {
    test::GameDir scratch;
    // The u8string makes the path from UTF-8 whatever the code page; on Windows a plain char
    // string would be taken in the code page.
    const std::filesystem::path game = scratch.path() / std::u8string(u8"Spiele-ü-Ω");
    test::WriteFile(game / "SAVE0" / "SAVENAME.TXT", test::NameFile("Save game 0"));
    test::WriteFile(game / "SAVE0" / "SAVETREE.DAT", test::SaveTree({1, 2, 3}).bytes());
    ASSERT_TRUE(ReadPlayerPos(game, 0));

    const auto missing = ReadPlayerPos(game, 1);
    ASSERT_FALSE(missing);
    // The letters are spelled as their UTF-8 bytes, C3 BC for ü and CE A9 for Ω, so the check does
    // not depend on how the compiler encodes plain literals.
    EXPECT_NE(missing.error().path.find("Spiele-\xC3\xBC-\xCE\xA9"), std::string::npos) << missing.error().path;
    const SaveSlot slot = ReadSaveSlots(game).at(1);
    ASSERT_FALSE(slot.name);
    EXPECT_NE(slot.name.error().path.find("Spiele-\xC3\xBC-\xCE\xA9"), std::string::npos) << slot.name.error().path;
}

}  // namespace
}  // namespace tarnholt
