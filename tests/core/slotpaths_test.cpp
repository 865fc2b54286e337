#include <gtest/gtest.h>

#include "fixture.h"
#include "savegame/slotpaths.h"

namespace tarnholt {
namespace {

TEST(SlotPaths, SlotDigitReplacesTheX) {
    EXPECT_EQ(SlotPathText(kSaveNameFile, 3), "Save3\\savename.txt");
    EXPECT_EQ(SlotPathText(kSaveTreeFile, 0), "Save0\\Savetree.dat");
    EXPECT_EQ(SlotPathText(kSaveTreeFile, 5), "Save5\\Savetree.dat");
}

#ifndef _WIN32
TEST(SlotPaths, EachPartIsFoundWithoutRegardToCase) {
    test::GameDir game;
    test::WriteFile(game.path() / "SAVE1" / "SAVENAME.TXT", {1});
    test::WriteFile(game.path() / "save2" / "SaveName.Txt", {2});
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save1\\savename.txt"), game.path() / "SAVE1" / "SAVENAME.TXT");
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save2\\savename.txt"), game.path() / "save2" / "SaveName.Txt");
}

TEST(SlotPaths, AnExactMatchWinsOverOtherCases) {
    test::GameDir game;
    test::WriteFile(game.path() / "SAVE0" / "SAVENAME.TXT", {1});
    test::WriteFile(game.path() / "Save0" / "savename.txt", {2});
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save0\\savename.txt"), game.path() / "Save0" / "savename.txt");
}

TEST(SlotPaths, AMissingPartIsKeptAsWritten) {
    test::GameDir game;
    EXPECT_EQ(ResolveSlotPath(game.path(), "Save4\\savename.txt"), game.path() / "Save4" / "savename.txt");
}
#endif

}  // namespace
}  // namespace tarnholt
