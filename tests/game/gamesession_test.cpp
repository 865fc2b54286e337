// The game being viewed: the re-read rule as a table, and the choice of slot
// kept across a reading of a real folder.
#include "app/session/gamesession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "fixture.h"

namespace tarnholt {
namespace {

// Slot by slot, "." no save, "x" a save whose time cannot be told, a digit a
// save written at that minute: "x.3..." holds slots 0 and 2, 2 written at 3.
SlotsRead Slots(const char (&slots)[kSlotCount + 1]) {
    SlotsRead read;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const char c = slots[slot];
        read.held[slot] = c != '.';
        if (c >= '0' && c <= '9') read.times[slot] = std::chrono::system_clock::time_point(std::chrono::minutes(c - '0'));
    }
    return read;
}

struct ReReadCase {
    const char* what;
    int chosen;
    SlotsRead before, after;
    bool chosenChanged, followNewSave;
    Shown shown;
    ReReadOutcome outcome;
};

class ReReadRule : public testing::TestWithParam<ReReadCase> {};

TEST_P(ReReadRule, SaysWhatToShowAgain) {
    const ReReadCase& c = GetParam();
    const ReReadOutcome outcome = DecideReRead(c.chosen, c.before, c.after, c.chosenChanged, c.followNewSave, c.shown);
    EXPECT_EQ(outcome.slot, c.outcome.slot);
    EXPECT_EQ(outcome.refresh, c.outcome.refresh);
    EXPECT_EQ(outcome.followed, c.outcome.followed);
}

constexpr Shown kNothing{}, kList{true, false}, kSearch{false, true}, kBoth{true, true};
constexpr bool kFollowed = true;

INSTANTIATE_TEST_SUITE_P(
    Cases, ReReadRule,
    testing::Values(
        ReReadCase{"with none chosen the first save is chosen", -1, Slots("......"), Slots("..x.x."), false, false,
                   kNothing, {2, Refresh::PositionRead}},
        ReReadCase{"with none chosen and no save nothing is chosen", -1, Slots("x....."), Slots("......"), true, true,
                   kNothing, {-1, Refresh::Untouched}},
        ReReadCase{"an unchanged chosen save is left as it is", 1, Slots("xx...."), Slots("xx...."), false, true, kBoth,
                   {1, Refresh::Untouched}},
        ReReadCase{"a changed save shows its position again", 1, Slots("xx...."), Slots("xx...."), true, false,
                   kNothing, {1, Refresh::PositionReRead}},
        ReReadCase{"a changed save lists its items again", 1, Slots("xx...."), Slots("xx...."), true, false, kList,
                   {1, Refresh::ListedAgain}},
        ReReadCase{"a changed save is searched again", 1, Slots("xx...."), Slots("xx...."), true, false, kSearch,
                   {1, Refresh::SearchedAgain}},
        ReReadCase{"a changed save is listed and searched again", 1, Slots("xx...."), Slots("xx...."), true, false,
                   kBoth, {1, Refresh::ListedAndSearchedAgain}},
        ReReadCase{"a chosen save that is gone leaves an empty slot", 1, Slots("xx...."), Slots("x....."), false,
                   false, kBoth, {1, Refresh::NowEmpty}},
        ReReadCase{"a gone save is not followed to another that was there", 1, Slots("11...."), Slots("1....."), true,
                   true, kNothing, {1, Refresh::NowEmpty}},
        ReReadCase{"an empty chosen slot saved into is shown from scratch", 3, Slots("x....."), Slots("x..x.."), false,
                   false, kNothing, {3, Refresh::PositionRead}},
        ReReadCase{"an empty chosen slot follows the first of new saves of unknown time", 3, Slots("x....."),
                   Slots("x.x.xx"), true, true, kNothing, {2, Refresh::PositionRead, kFollowed}},
        ReReadCase{"an empty chosen slot stays when no save is new", 3, Slots("x....."), Slots("x....."), true, true,
                   kNothing, {3, Refresh::Untouched}},
        ReReadCase{"without following, an empty chosen slot stays", 3, Slots("x....."), Slots("x.x..."), true, false,
                   kNothing, {3, Refresh::Untouched}},
        ReReadCase{"a new save in another slot is followed with the search shown", 0, Slots("x....."),
                   Slots("xx...."), true, true, kSearch, {1, Refresh::SearchedAgain, kFollowed}},
        ReReadCase{"another slot written later is followed and shown from scratch", 0, Slots("11...."),
                   Slots("12...."), false, true, kNothing, {1, Refresh::PositionRead, kFollowed}},
        ReReadCase{"the followed save is listed again when a list was shown", 0, Slots("11...."), Slots("12...."),
                   false, true, kList, {1, Refresh::ListedAgain, kFollowed}},
        ReReadCase{"the followed save is listed and searched again", 0, Slots("11...."), Slots("12...."), false, true,
                   kBoth, {1, Refresh::ListedAndSearchedAgain, kFollowed}},
        ReReadCase{"of two slots written the later is followed", 0, Slots("111..."), Slots("143..."), false, true,
                   kNothing, {1, Refresh::PositionRead, kFollowed}},
        ReReadCase{"the chosen save written last stays chosen", 0, Slots("111..."), Slots("532..."), true, true,
                   kSearch, {0, Refresh::SearchedAgain}},
        ReReadCase{"a save renamed with its tree as old is not followed", 0, Slots("11...."), Slots("11...."), false,
                   true, kSearch, {0, Refresh::Untouched}},
        ReReadCase{"a save put back older than it was is not followed", 0, Slots("15...."), Slots("14...."), false,
                   true, kSearch, {0, Refresh::Untouched}},
        ReReadCase{"ReRead keeps the chosen slot though another is newer", 0, Slots("11...."), Slots("12...."), true,
                   false, kSearch, {0, Refresh::SearchedAgain}}),
    [](const testing::TestParamInfo<ReReadCase>& info) { return test::Identifier(info.param.what); });

TEST(GameView, ChoosesOnlyASlotOfAnOpenFolder) {
    GameView view;
    EXPECT_FALSE(view.choose(0));
    test::GameDir game;
    game.Name(2, "Second");
    view.open(game.path());
    EXPECT_FALSE(view.choose(6));
    EXPECT_FALSE(view.choose(-1));
    EXPECT_EQ(view.chosenSlot(), -1);
    EXPECT_EQ(view.firstSave(), 2);
    EXPECT_TRUE(view.choose(4));
    EXPECT_FALSE(view.saveChosen());
}

TEST(GameView, ReReadingFollowsTheGameIntoANewSaveAndSearchesItFromItsStart) {
    test::GameDir game;
    game.Name(0, "First");
    GameView view;
    view.open(game.path());
    ASSERT_TRUE(view.choose(3));
    view.found({1, 2, 3}, 500);
    EXPECT_EQ(view.reRead(true, true, {}).refresh, Refresh::Untouched);
    game.Name(4, "Fourth");
    EXPECT_EQ(view.reRead(true, true, {}).refresh, Refresh::PositionRead);
    EXPECT_EQ(view.chosenSlot(), 4);
    EXPECT_TRUE(view.saveChosen());
    EXPECT_EQ(view.state().searchPos, 0);
}

TEST(GameView, OpeningAnotherFolderForgetsTheChoiceAndTheSearch) {
    test::GameDir game;
    game.Name(1, "One");
    GameView view;
    view.open(game.path());
    ASSERT_TRUE(view.choose(1));
    view.found({1, 2, 3}, 500);
    view.setItemShown(true);
    view.open(std::nullopt);
    EXPECT_EQ(view.chosenSlot(), -1);
    EXPECT_EQ(view.state().searchPos, 0);
    EXPECT_FALSE(view.state().itemShown);
    EXPECT_TRUE(view.saveSlots().empty());
    EXPECT_EQ(view.reRead(true, true, {}).refresh, Refresh::Untouched);
}

// The thing shown, found again after a save: by its record, else by its
// name where it lay; gone when neither is there.
struct AgainCase {
    const char* what;
    std::vector<Target> now;
    std::optional<std::int64_t> foundAt;
};

class TargetAgainRule : public testing::TestWithParam<AgainCase> {};

const Target kShirt{"Long shirt", 500, 13, {10, 20, 30}};

TEST_P(TargetAgainRule, FindsTheSameThing) {
    const auto found = FindTargetAgain(kShirt, GetParam().now);
    EXPECT_EQ(found ? std::optional(found->nameOffset) : std::nullopt, GetParam().foundAt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TargetAgainRule,
    testing::Values(
        AgainCase{"the same record, moved in the file and in the world",
                  {{"Long shirt", 300, 12, {10, 20, 30}}, {"Long shirt", 700, 13, {99, 20, 30}}}, 700},
        AgainCase{"without its record, the same name at the same place",
                  {{"Long shirt", 300, 12, {1, 2, 3}}, {"Long shirt", 800, std::nullopt, {10, 20, 30}}}, 800},
        AgainCase{"a record of that id with another name is another thing",
                  {{"Longsword", 500, 13, {1, 2, 3}}}, std::nullopt},
        AgainCase{"a longer name at the place is another thing",
                  {{"Long shirts", 500, std::nullopt, {10, 20, 30}}}, std::nullopt},
        AgainCase{"gone", {}, std::nullopt}),
    [](const auto& info) { return test::Identifier(info.param.what); });

}  // namespace
}  // namespace tarnholt
