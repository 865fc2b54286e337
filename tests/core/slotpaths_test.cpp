// The slot paths in any letter case.
#include "savegame/slotpaths.h"

#include <gtest/gtest.h>

#include "asnobody.h"
#include "fixture.h"
#include "savegame/itemscan.h"
#include "savegame/namesearch.h"
#include "savegame/savetree.h"

namespace tarnholt {
namespace {

TEST(SlotPaths, SlotDigitReplacesTheX) {
    EXPECT_EQ(SlotPathText(kSaveNameFile, 3), "Save3\\savename.txt");
    EXPECT_EQ(SlotPathText(kSaveTreeFile, 0), "Save0\\Savetree.dat");
    EXPECT_EQ(SlotPathText(kSaveTreeFile, 5), "Save5\\Savetree.dat");
}

TEST(SlotPaths, TheSlotsAreZeroToFive) {
    for (int slot : {0, 1, 2, 3, 4, 5}) EXPECT_TRUE(IsSlot(slot)) << slot;
    for (int slot : {-1, 6, 7, 10, INT32_MIN, INT32_MAX}) EXPECT_FALSE(IsSlot(slot)) << slot;
}

// The game writes no seventh slot; a folder for one is never read, even when
// it holds a good save tree.
TEST(SlotPaths, ASlotOutOfRangeIsNeverRead) {
    test::GameDir game;
    test::SaveTree tree({1, 2, 3});
    tree.Item("Longsword", {1, 2, 3});
    // Slot 47 would be the digit 0 plus 47: "Save_".
    for (const char* folder : {"SAVE6", "Save6", "Save_"})
        test::WriteFile(game.path() / folder / "Savetree.dat", tree.bytes());
    for (int slot : {6, -1, 47}) {
        const auto pos = ReadPlayerPos(game.path(), slot);
        ASSERT_FALSE(pos) << slot;
        EXPECT_EQ(pos.error().reason, "no such save slot");
        EXPECT_EQ(pos.error().path, "save slot " + std::to_string(slot));
        EXPECT_FALSE(ScanItems(game.path(), slot)) << slot;
        EXPECT_FALSE(SearchSaveTree(game.path(), slot, "Long", 0)) << slot;
    }
}

#ifndef _WIN32
TEST(SlotPaths, EachPartIsFoundWithoutRegardToCase) {
    test::GameDir game;
    // Elsewhere the game's own spelling is found first, as it is meant to be.
    if (!test::CaseSensitive(game.path())) GTEST_SKIP() << "this file system finds Save1 as SAVE1 by itself";
    test::WriteFile(game.path() / "SAVE1" / "SAVENAME.TXT", {1});
    test::WriteFile(game.path() / "save2" / "SaveName.Txt", {2});
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save1\\savename.txt"), game.path() / "SAVE1" / "SAVENAME.TXT");
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save2\\savename.txt"), game.path() / "save2" / "SaveName.Txt");
}

TEST(SlotPaths, AnExactMatchWinsOverOtherCases) {
    test::GameDir game;
    if (!test::CaseSensitive(game.path())) GTEST_SKIP() << "this file system cannot hold SAVE0 beside Save0";
    test::WriteFile(game.path() / "SAVE0" / "SAVENAME.TXT", {1});
    test::WriteFile(game.path() / "Save0" / "savename.txt", {2});
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save0\\savename.txt"), game.path() / "Save0" / "savename.txt");
}

// Of several variants none of which is spelled as the game's path, the first
// in byte order of the names: capitals sort before small letters.
TEST(SlotPaths, OfOtherCasesTheFirstByNameIsTaken) {
    test::GameDir game;
    if (!test::CaseSensitive(game.path())) GTEST_SKIP() << "this file system cannot hold SAVE0 beside save0";
    for (const char* folder : {"save0", "SAVE0", "sAVE0"}) {
        test::WriteFile(game.path() / folder / "savename.TXT", {1});
        test::WriteFile(game.path() / folder / "SaveName.txt", {2});
    }
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save0\\savename.txt"), game.path() / "SAVE0" / "SaveName.txt");
}

// The game's capitals are found without listing the folder, so a folder of
// many other files costs no more than an empty one; this one cannot be listed
// at all, only entered.
TEST(SlotPaths, TheGamesCapitalsAreFoundWithoutListingTheFolder) {
    test::GameDir game;
    if (!test::CaseSensitive(game.path())) GTEST_SKIP() << "this file system finds Save1 as SAVE1 by itself";
    test::WriteFile(game.path() / "SAVE1" / "SAVENAME.TXT", {1});
    test::WriteFile(game.path() / "save2" / "savename.txt", {2});
    namespace fs = std::filesystem;
    const auto enterOnly = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const fs::path& dir : {game.path(), game.path() / "SAVE1"}) fs::permissions(dir, enterOnly);
    const auto found = test::AsNobody([&] {
        return ResolveSlotPath(game.path(), "Save1\\savename.txt").string() + "|" +
               ResolveSlotPath(game.path(), "Save2\\savename.txt").string();
    });
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, (game.path() / "SAVE1" / "SAVENAME.TXT").string() + "|" +
                          (game.path() / "Save2" / "savename.txt").string());
}

TEST(SlotPaths, AMissingPartIsKeptAsWritten) {
    test::GameDir game;
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save4\\savename.txt"), game.path() / "Save4" / "savename.txt");
}
#endif

}  // namespace
}  // namespace tarnholt
