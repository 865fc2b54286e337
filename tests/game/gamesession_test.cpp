// The game session: the re-read rule and the finding again as tables, and the player's sequences on fixture saves.
#include "app/session/gamesession.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fixture.h"
#include "questfixture.h"

namespace tarnholt {
namespace {

// Slot by slot, "." no save, "x" a save whose time cannot be told, a digit a
// save written at that minute: "x.3..." holds slots 0 and 2, 2 written at 3.
SlotsRead Slots(const char (&slots)[kSlotCount + 1]) {
    // The parameter is a reference to an array of kSlotCount characters and the closing zero, so a
    // table row written with a slot too few or too many does not compile.
    SlotsRead read;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const char c = slots[slot];
        read.held[slot] = c != '.';
        // The digit counts minutes from the clock's epoch: '3' - '0' is 3, so "13" has slot 1
        // written two minutes after slot 0. For 'x' this branch is passed over, which leaves a
        // held save without a time.
        if (c >= '0' && c <= '9')
            read.times[slot] = std::chrono::system_clock::time_point(std::chrono::minutes(c - '0'));
    }
    return read;
}

struct ReReadCase {
    const char* what;
    // The slot chosen before the re-read, or -1 for none.
    int chosen;
    SlotsRead before, after;
    // chosenChanged is told to the rule and not worked out from the times: a row may have the same
    // slots before and after and still ask for a refresh. followNewSave allows the choice to move
    // to another slot; without it the newer save elsewhere is passed over.
    bool chosenChanged, followNewSave;
    // What was on screen decides the kind of refresh: with nothing shown the position alone is
    // read, with a list or a search that is done again too.
    Shown shown;
    ReReadOutcome outcome;
};

class ReReadRule : public testing::TestWithParam<ReReadCase> {};

// DecideReRead works on its arguments alone, so the table needs no folder and no files. The three
// members are compared one by one, so a failure names the one that differs.
TEST_P(ReReadRule, SaysWhatToShowAgain) {
    const ReReadCase& c = GetParam();
    const ReReadOutcome outcome = DecideReRead(c.chosen, c.before, c.after, c.chosenChanged, c.followNewSave, c.shown);
    EXPECT_EQ(outcome.slot, c.outcome.slot);
    EXPECT_EQ(outcome.refresh, c.outcome.refresh);
    EXPECT_EQ(outcome.followed, c.outcome.followed);
}

// The first member of Shown stands for the list and the second for the search.
constexpr Shown kNothing{}, kList{true, false}, kSearch{false, true}, kBoth{true, true};
constexpr bool kFollowed = true;

// Some rows settle which rule wins. A chosen save that is gone gives NowEmpty even when following
// is allowed and another save was there before. From "111..." to "143..." slots 1 and 2 are both
// newer, and slot 1, written at 4, beats slot 2 at 3; in "532..." the chosen slot is itself the
// latest and stays. From "x....." to "x.x.xx" slots 2, 4 and 5 are new without times, so the
// lowest is taken. From "15" to "14" the time went back, which does not count as a new save.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReReadRule,
    testing::Values(ReReadCase{"with none chosen the first save is chosen",
                               -1,
                               Slots("......"),
                               Slots("..x.x."),
                               false,
                               false,
                               kNothing,
                               {2, Refresh::PositionRead}},
                    ReReadCase{"with none chosen and no save nothing is chosen",
                               -1,
                               Slots("x....."),
                               Slots("......"),
                               true,
                               true,
                               kNothing,
                               {-1, Refresh::Untouched}},
                    ReReadCase{"an unchanged chosen save is left as it is",
                               1,
                               Slots("xx...."),
                               Slots("xx...."),
                               false,
                               true,
                               kBoth,
                               {1, Refresh::Untouched}},
                    ReReadCase{"a changed save shows its position again",
                               1,
                               Slots("xx...."),
                               Slots("xx...."),
                               true,
                               false,
                               kNothing,
                               {1, Refresh::PositionReRead}},
                    ReReadCase{"a changed save lists its items again",
                               1,
                               Slots("xx...."),
                               Slots("xx...."),
                               true,
                               false,
                               kList,
                               {1, Refresh::ListedAgain}},
                    ReReadCase{"a changed save is searched again",
                               1,
                               Slots("xx...."),
                               Slots("xx...."),
                               true,
                               false,
                               kSearch,
                               {1, Refresh::SearchedAgain}},
                    ReReadCase{"a changed save is listed and searched again",
                               1,
                               Slots("xx...."),
                               Slots("xx...."),
                               true,
                               false,
                               kBoth,
                               {1, Refresh::ListedAndSearchedAgain}},
                    ReReadCase{"a chosen save that is gone leaves an empty slot",
                               1,
                               Slots("xx...."),
                               Slots("x....."),
                               false,
                               false,
                               kBoth,
                               {1, Refresh::NowEmpty}},
                    ReReadCase{"a gone save is not followed to another that was there",
                               1,
                               Slots("11...."),
                               Slots("1....."),
                               true,
                               true,
                               kNothing,
                               {1, Refresh::NowEmpty}},
                    ReReadCase{"an empty chosen slot saved into is shown from scratch",
                               3,
                               Slots("x....."),
                               Slots("x..x.."),
                               false,
                               false,
                               kNothing,
                               {3, Refresh::PositionRead}},
                    ReReadCase{"an empty chosen slot follows the first of new saves of unknown time",
                               3,
                               Slots("x....."),
                               Slots("x.x.xx"),
                               true,
                               true,
                               kNothing,
                               {2, Refresh::PositionRead, kFollowed}},
                    ReReadCase{"an empty chosen slot stays when no save is new",
                               3,
                               Slots("x....."),
                               Slots("x....."),
                               true,
                               true,
                               kNothing,
                               {3, Refresh::Untouched}},
                    ReReadCase{"without following, an empty chosen slot stays",
                               3,
                               Slots("x....."),
                               Slots("x.x..."),
                               true,
                               false,
                               kNothing,
                               {3, Refresh::Untouched}},
                    ReReadCase{"a new save in another slot is followed with the search shown",
                               0,
                               Slots("x....."),
                               Slots("xx...."),
                               true,
                               true,
                               kSearch,
                               {1, Refresh::SearchedAgain, kFollowed}},
                    ReReadCase{"another slot written later is followed and shown from scratch",
                               0,
                               Slots("11...."),
                               Slots("12...."),
                               false,
                               true,
                               kNothing,
                               {1, Refresh::PositionRead, kFollowed}},
                    ReReadCase{"the followed save is listed again when a list was shown",
                               0,
                               Slots("11...."),
                               Slots("12...."),
                               false,
                               true,
                               kList,
                               {1, Refresh::ListedAgain, kFollowed}},
                    ReReadCase{"the followed save is listed and searched again",
                               0,
                               Slots("11...."),
                               Slots("12...."),
                               false,
                               true,
                               kBoth,
                               {1, Refresh::ListedAndSearchedAgain, kFollowed}},
                    ReReadCase{"of two slots written the later is followed",
                               0,
                               Slots("111..."),
                               Slots("143..."),
                               false,
                               true,
                               kNothing,
                               {1, Refresh::PositionRead, kFollowed}},
                    ReReadCase{"the chosen save written last stays chosen",
                               0,
                               Slots("111..."),
                               Slots("532..."),
                               true,
                               true,
                               kSearch,
                               {0, Refresh::SearchedAgain}},
                    ReReadCase{"a save renamed with its tree as old is not followed",
                               0,
                               Slots("11...."),
                               Slots("11...."),
                               false,
                               true,
                               kSearch,
                               {0, Refresh::Untouched}},
                    ReReadCase{"a save put back older than it was is not followed",
                               0,
                               Slots("15...."),
                               Slots("14...."),
                               false,
                               true,
                               kSearch,
                               {0, Refresh::Untouched}},
                    ReReadCase{"ReRead keeps the chosen slot though another is newer",
                               0,
                               Slots("11...."),
                               Slots("12...."),
                               true,
                               false,
                               kSearch,
                               {0, Refresh::SearchedAgain}}),
    [](const testing::TestParamInfo<ReReadCase>& info) { return test::Identifier(info.param.what); });

TEST(GameSession, ChoosesOnlyASlotOfAnOpenFolder) {
    GameSession session;
    // Slot 0 is a valid number, but without an open folder there is nothing to choose from.
    EXPECT_FALSE(session.choose(0));
    test::GameDir game;
    // A name file alone makes the slot count as holding a save, and open chooses it as the first
    // one; no save tree is written here.
    game.Name(2, "Second");
    EXPECT_TRUE(session.open(game.path()));
    EXPECT_EQ(session.chosenSlot(), 2);
    // A refused choice leaves the earlier one standing, as the check of chosenSlot below shows.
    EXPECT_FALSE(session.choose(6));
    EXPECT_FALSE(session.choose(-1));
    EXPECT_EQ(session.chosenSlot(), 2);
    EXPECT_EQ(session.firstSave(), 2);
    // An empty slot may be chosen, unlike one out of range: the answer is there and says that it
    // holds no save. From then on the slot is chosen but saveChosen is false, so the two must not
    // be taken for the same thing.
    const auto empty = session.choose(4);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->holdsSave);
    EXPECT_FALSE(session.saveChosen());
    EXPECT_EQ(session.searchMark(), SearchMark::EmptySlot);
}

TEST(GameSession, OpeningNoFolderForgetsTheChoiceAndTheSearch) {
    test::GameDir game;
    game.Name(1, "One");
    game.Tree(1, test::SaveTree({1, 2, 3}).bytes());
    GameSession session;
    session.open(game.path());
    EXPECT_EQ(session.chosenSlot(), 1);
    // open chooses the first save and reads the player's position along with it; no call to choose
    // is needed.
    EXPECT_EQ(session.state().player, (MapPos{1, 2, 3}));
    // std::nullopt stands for no folder. The slot, the search position, the shown item and the
    // slot list all go back to their starting values, so nothing of the old folder can be searched
    // or drawn afterwards.
    EXPECT_FALSE(session.open(std::nullopt));
    EXPECT_EQ(session.chosenSlot(), -1);
    EXPECT_EQ(session.state().searchPos, 0);
    EXPECT_FALSE(session.state().itemShown);
    EXPECT_TRUE(session.saveSlots().empty());
    EXPECT_EQ(session.listMark(), ListMark::NoFolder);
    // A re-read may arrive when no folder is open; it is answered with Untouched and not with an
    // error.
    EXPECT_EQ(session.reRead(ReReadCause::ChosenSaved).outcome.refresh, Refresh::Untouched);
}

// The slots the watch saw change say why the saves are read again.
TEST(GameSession, TheChangedSlotsSayTheCause) {
    // With no slots named, the chosen save is taken to be the one written. If the chosen slot is
    // among those named it wins over the others, so {0, 2} with slot 2 chosen is ChosenSaved,
    // while {0, 3} is OtherSaved.
    EXPECT_EQ(CauseOfChange({}, 2), ReReadCause::ChosenSaved);
    EXPECT_EQ(CauseOfChange({0, 2}, 2), ReReadCause::ChosenSaved);
    EXPECT_EQ(CauseOfChange({0, 3}, 2), ReReadCause::OtherSaved);
}

// The sequences a player goes through, each step one operation of the
// session and what it answered, in a few words: the found thing's name and
// where its name starts, the list's size, a re-read's outcome.
struct Step {
    // A failing step is reported by its number in this list, counted from 0: "at step 6 0" is
    // Write with the argument "0", and 8 is ReRead. Inserting an operation in the middle changes
    // those numbers.
    enum Op { Choose, Text, List, Pick, Search, Again, Write, CutShort, ReRead } op;
    std::string arg;  // Choose, Write, CutShort: the slot; Text: the text; Pick: the row's name; ReRead: the cause
    std::string says;
};

// Slot 0 "Dungeon": the player at 1000,2000,500, a sword, a shirt and
// another sword near; slot 1 "Town" far away with one ring.
test::Bytes Dungeon(std::int32_t shift = 0) {
    // The shift moves the first sword along X and leaves the sizes and the order of the names
    // alone, so their offsets in the file stay the same. That lets a sequence change the save and
    // still expect @172, @254 and @337.
    test::SaveTree tree({1000, 2000, 500});
    tree.Item("Longsword", {1000 + shift, 4048, 500});
    tree.Item("Long shirt", {3048, 2000, 500});
    tree.Item("Longsword", {5000, 2000, 500});
    return tree.bytes();
}
// One item against Dungeon's three, so the count of rows in an answer tells which save was listed.
test::Bytes Town() {
    test::SaveTree tree({90000, 90000, 0});
    tree.Item("Gold ring", {90000, 91000, 0});
    return tree.bytes();
}

std::string Said(const SearchShown& s) {
    using Kind = SearchShown::Kind;
    // Gone is handled first: there is no found item to describe then, and the name comes from the
    // answer itself.
    if (s.kind == Kind::Gone) return "gone " + s.name;
    std::string said = s.kind == Kind::FoundAgain ? "again " : "";
    // Without a match the cause is told in a fixed order: a refused text first, then one too
    // short, and "none" when the search did run and found nothing more.
    if (!s.answer.found) return said + (s.refusal ? "refused" : s.tooShort ? "too short" : "none");
    const SearchMatch& m = s.answer.found->match;
    return said + m.match.name + " @" + std::to_string(m.match.nameStart);
}

std::string Said(const ReReadShown& r) {
    // Indexed by the value of the outcome's Refresh, so the words must stand in the order of its
    // enumerators; one added in the middle needs its words at the same place here.
    static const char* const kRefresh[] = {"untouched",      "position read", "position re-read",
                                           "searched again", "listed again",  "listed and searched again",
                                           "now empty"};
    std::string said = "slot " + std::to_string(r.outcome.slot) + " " + kRefresh[static_cast<int>(r.outcome.refresh)];
    if (r.outcome.followed) said += " followed";
    // List and search are added when the re-read did them, in this order. A full answer reads
    // "slot 0 listed and searched again, 3 rows, again Longsword @337".
    if (r.list) said += ", " + std::to_string(r.list->rows.size()) + " rows";
    if (r.search) said += ", " + Said(*r.search);
    return said;
}

struct SequenceCase {
    const char* what;
    std::vector<Step> steps;
};

class Sequence : public testing::TestWithParam<SequenceCase> {};

// Every sequence starts from the same state: Dungeon in slot 0, Town in slot 1, and slot 0 chosen
// by open as the first save. A case that wants Town first has to choose it.
TEST_P(Sequence, EachStepAnswersAsThePlayerSeesIt) {
    test::GameDir game;
    game.Name(0, "Dungeon");
    game.Tree(0, Dungeon());
    game.Name(1, "Town");
    game.Tree(1, Town());
    GameSession session;
    session.open(game.path());
    // No item of the fixture saves has this text, so a hit must come from a text that a step of
    // the case has set.
    session.setSearchText("Quest Item");
    // Kept across the steps because Pick looks through the rows of the last List step; a case has
    // to list before it can pick.
    ListAnswer listed;
    for (const Step& step : GetParam().steps) {
        std::string said;
        switch (step.op) {
        case Step::Choose: {
            // Three answers: "no" for a refused slot, "empty" for one without a save, "save"
            // otherwise. The refused case is asked first, as there is nothing to dereference then.
            const auto shown = session.choose(std::stoi(step.arg));
            said = !shown ? "no" : shown->holdsSave ? "save" : "empty";
            break;
        }
        case Step::Text:
            session.setSearchText(step.arg);
            said = "ok";
            break;
        case Step::List:
            listed = session.list();
            said = listed.list ? std::to_string(listed.rows.size()) + " rows" : "unreadable";
            break;
        case Step::Pick:
            said = "no row";
            for (const ItemRow row : listed.rows)
                if (row.name == step.arg) {
                    // The box gets the row's text before the row is picked, so the pick is made
                    // under the text it belongs to. Of several rows with the name the first is
                    // taken, which the break below sees to.
                    session.setSearchText(step.arg);
                    session.pick(TargetOf(row));
                    said = "picked @" + std::to_string(row.offset);
                    break;
                }
            break;
        case Step::Search: said = Said(session.search()); break;
        case Step::Again: said = Said(session.again()); break;
        case Step::Write: {
            // "0": the first sword moved; "0 bare": the shirt gone; another slot: a new save.
            const int slot = step.arg[0] - '0';
            // Slots 0 and 1 have their names from the start of the test; another slot needs a name
            // file as well as a tree to look like a save the game made.
            if (slot > 1) game.Name(slot, "New");
            test::SaveTree bare({1000, 2000, 500});
            bare.Item("Longsword", {1000, 4048, 500});
            // "0 bare" also starts with the digit 0, so it goes to slot 0, and the whole argument
            // then picks the tree with a single sword. "0" gives Dungeon with the first sword at X
            // 1007 in place of 1000, and another slot gets Dungeon unshifted.
            game.Tree(slot, step.arg == "0 bare" ? bare.bytes() : Dungeon(slot == 0 ? 7 : 0));
            said = "ok";
            break;
        }
        case Step::CutShort: {
            // As the game leaves a file it has only begun to write.
            game.Tree(std::stoi(step.arg), test::Bytes(10, 0x26));
            // The question is about the chosen save alone: cutting slot 0 short while slot 1 is
            // chosen says "whole".
            said = session.chosenSaveBeingWritten() ? "being written" : "whole";
            break;
        }
        case Step::ReRead: {
            // Words other than "asked" and "other" count as the chosen save being written; the
            // tables use "chosen" for it.
            const ReReadCause cause = step.arg == "asked"   ? ReReadCause::Asked
                                      : step.arg == "other" ? ReReadCause::OtherSaved
                                                            : ReReadCause::ChosenSaved;
            said = Said(session.reRead(cause));
            break;
        }
        }
        // A wrong answer does not end the sequence: the later steps still run and report, so the
        // first failure is the one to look at.
        EXPECT_EQ(said, step.says) << "at step " << static_cast<int>(step.op) << " " << step.arg;
    }
}

// The names' offsets as the fixture lays them: after a 100-byte header, each
// name 72 bytes after the zero that ends the one before (8 bytes, then its group).
constexpr auto kSword = "Longsword @172";
// Worked from the name before: 172, then 9 letters and a zero, then 72 bytes, makes 254.
constexpr auto kShirtAt = "Long shirt @254";
// Likewise 254, then 10 letters and a zero, then 72 bytes, makes 337. A change of any name in
// Dungeon moves the offsets after it.
constexpr auto kSecondSword = "Longsword @337";

// What the sequences rest on: Search starts from the beginning of the file again, even after Again
// has run out. Choosing slot 1 and then 0 keeps the text, so the next Search finds the shirt
// without a Text step. After a save, the second sword at 337 is found again and not the first at
// 172, so the re-read goes by the thing shown and not by the first match. Once the thing is gone,
// Again has nothing to go on from and says "none".
INSTANTIATE_TEST_SUITE_P(
    Cases, Sequence,
    testing::Values(SequenceCase{"search then again finds each name in file order",
                                 {{Step::Text, "Longsword", "ok"},
                                  {Step::Search, "", kSword},
                                  {Step::Again, "", kSecondSword},
                                  {Step::Again, "", "none"},
                                  {Step::Search, "", kSword}}},
                    SequenceCase{"a picked row is found at its own offset, and Again goes on after it",
                                 {{Step::List, "", "3 rows"},
                                  {Step::Pick, "Longsword", "picked @172"},
                                  {Step::Search, "", kSword},
                                  {Step::Again, "", kSecondSword}}},
                    SequenceCase{"the game saving the chosen save finds the shown thing again",
                                 {{Step::List, "", "3 rows"},
                                  {Step::Text, "Longsword", "ok"},
                                  {Step::Search, "", kSword},
                                  {Step::Again, "", kSecondSword},
                                  {Step::Write, "0", "ok"},
                                  {Step::ReRead, "chosen",
                                   "slot 0 listed and searched again, 3 rows, again " + std::string(kSecondSword)}}},
                    SequenceCase{"ReRead finds the shown thing again, and after the next save it is gone",
                                 {{Step::Text, "Long shirt", "ok"},
                                  {Step::Search, "", kShirtAt},
                                  {Step::Choose, "1", "save"},
                                  {Step::Choose, "0", "save"},
                                  {Step::Search, "", kShirtAt},
                                  {Step::Write, "0", "ok"},
                                  {Step::ReRead, "asked", "slot 0 searched again, again " + std::string(kShirtAt)},
                                  {Step::Write, "0 bare", "ok"},
                                  {Step::ReRead, "chosen", "slot 0 searched again, gone Long shirt"},
                                  {Step::Again, "", "none"}}},
                    SequenceCase{"a save into another slot is followed with what was shown",
                                 {{Step::Choose, "1", "save"},
                                  {Step::List, "", "1 rows"},
                                  {Step::Write, "2", "ok"},
                                  {Step::ReRead, "other", "slot 2 listed again followed, 3 rows"}}},
                    SequenceCase{"ReRead keeps the chosen slot though another was written",
                                 {{Step::Choose, "1", "save"},
                                  {Step::Write, "2", "ok"},
                                  {Step::ReRead, "asked", "slot 1 position re-read"}}},
                    SequenceCase{"a save cut short is still being written, and a whole one is not",
                                 {{Step::CutShort, "0", "being written"},
                                  {Step::Write, "0", "ok"},
                                  {Step::Choose, "1", "save"},
                                  {Step::CutShort, "0", "whole"}}},
                    SequenceCase{"a text refused or too short is never searched for",
                                 {{Step::Text, "L", "ok"},
                                  {Step::Search, "", "too short"},
                                  {Step::Text, "Long\tsword", "ok"},
                                  {Step::Search, "", "refused"}}},
                    SequenceCase{"an empty slot has nothing to list or find",
                                 {{Step::Choose, "4", "empty"},
                                  {Step::List, "", "unreadable"},
                                  {Step::Text, "Longsword", "ok"},
                                  {Step::Search, "", "none"}}}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// The thing shown, found again after a save: by its record, else by its
// name where it lay; gone when neither is there.
struct AgainCase {
    const char* what;
    // The things the save holds after it was read again, among which the shirt below is looked
    // for.
    std::vector<Target> now;
    // The offset of the name that must be taken, or none when the thing is gone.
    std::optional<std::int64_t> foundAt;
};

class TargetAgainRule : public testing::TestWithParam<AgainCase> {};

// The thing shown before the save: its name, the offset of the name in the file, its record's id
// and its place in the world. The cases vary these one against another.
const Target kShirt{"Long shirt", 500, 13, {10, 20, 30}};

TEST_P(TargetAgainRule, FindsTheSameThing) {
    const auto found = FindTargetAgain(kShirt, GetParam().now);
    // Both sides are made optional offsets, so "found at 700" and "not found" are checked by one
    // comparison.
    EXPECT_EQ(found ? std::optional(found->nameOffset) : std::nullopt, GetParam().foundAt);
}

// The record outranks the place: with id 12 at the old place and id 13 at a new one, the shirt is
// the one at 700. Where id 13 is missing, the same name at {10, 20, 30} is taken, here one without
// a record at 800. The old offset 500 counts for nothing by itself: a sword there, even with id
// 13, is not the shirt. Names must agree in full, so "Long shirts" is no match.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetAgainRule,
    testing::Values(AgainCase{"the same record, moved in the file and in the world",
                              {{"Long shirt", 300, 12, {10, 20, 30}}, {"Long shirt", 700, 13, {99, 20, 30}}},
                              700},
                    AgainCase{"without its record, the same name at the same place",
                              {{"Long shirt", 300, 12, {1, 2, 3}}, {"Long shirt", 800, std::nullopt, {10, 20, 30}}},
                              800},
                    AgainCase{"a record of that id with another name is another thing",
                              {{"Longsword", 500, 13, {1, 2, 3}}},
                              std::nullopt},
                    AgainCase{"a longer name at the place is another thing",
                              {{"Long shirts", 500, std::nullopt, {10, 20, 30}}},
                              std::nullopt},
                    AgainCase{"gone", {}, std::nullopt}),
    [](const auto& info) { return test::Identifier(info.param.what); });

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

// The map rings the thing found; once the search box no longer stands for
// it, the last one found, until a row is picked or another save is chosen.
TEST(GameSession, TheMapShowsTheThingFoundPickedOrLastFound) {
    // Ruby and key lie at different places, so a ring drawn for the wrong thing shows in its
    // position as well as its name.
    const MapPos player{1000, 200, 3000}, ruby{9000, 200, 3000}, key{1000, 456, 7000};
    test::GameDir game;
    game.Name(1, "One");
    game.Name(2, "Two");
    test::SaveTree tree(player);
    tree.Item("Ruby Amulet", ruby);
    // Item returns the offset of the name, which the pick further down needs to say which thing is
    // meant.
    const std::size_t keyAt = tree.Item("Iron Key", key);
    game.Tree(1, tree.bytes());
    // Slot 2 holds a player at the same position and no items, so what the map shows there can
    // come only from what the session remembers.
    game.Tree(2, test::SaveTree(player).bytes());
    GameSession session;
    session.open(game.path());
    ASSERT_EQ(session.chosenSlot(), 1);
    EXPECT_EQ(session.shownOnMap(), std::nullopt);

    session.setSearchText("Ruby");
    ASSERT_TRUE(session.search().answer.found);
    const auto found = session.shownOnMap();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Ruby Amulet");
    EXPECT_EQ(found->pos, ruby);
    EXPECT_FALSE(found->lastFound);

    // Changing the text is enough to make the amulet the last thing found; no search for "Iron"
    // has run. It keeps its name on the map but is marked lastFound.
    session.setSearchText("Iron");
    const auto last = session.shownOnMap();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "Ruby Amulet");
    EXPECT_TRUE(last->lastFound);

    // A pick shows on the map without a search: name and position come from the Target itself. The
    // record's id is left empty, as for a name that belongs to no record.
    session.pick(Target{"Iron Key", static_cast<std::int64_t>(keyAt), {}, key});
    const auto picked = session.shownOnMap();
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->name, "Iron Key");
    EXPECT_EQ(picked->pos, key);
    EXPECT_FALSE(picked->lastFound);

    // Choosing another save drops even the last thing found, since its position belongs to the
    // save left behind.
    session.choose(2);
    EXPECT_EQ(session.shownOnMap(), std::nullopt);
}

// A found quest item names its quest; the quests are read once for each
// reading of the save, by the first search that needs them, and let go when
// the save is chosen or read again.
TEST(GameSession, TheQuestsAreReadOnceForEachReadingOfTheSave) {
    test::GameDir game;
    game.Name(0, "Quests");
    game.Tree(0, test::MakeQuestDungeon().tree);
    GameSession session;
    session.open(game.path());
    ASSERT_EQ(session.chosenSlot(), 0);
    session.setSearchText("Silver");
    // Making a request reads no quests; before the first search it carries a null pointer.
    EXPECT_EQ(session.searchRequest().quests, nullptr);
    const SearchShown first = session.search();
    ASSERT_TRUE(first.answer.found);
    ASSERT_TRUE(first.answer.found->quest);
    EXPECT_EQ(first.answer.found->quest->data.name, "K0C00Y06");
    // The pointer is kept for comparison: equal shared pointers mean the very same object, so a
    // second reading would show up even if it held equal quests.
    const std::shared_ptr<const SlotQuests> read = first.answer.quests;
    ASSERT_NE(read, nullptr);
    // Again and a new search take the quests already read.
    EXPECT_EQ(session.againRequest().quests, read);
    const SearchShown again = session.again();
    ASSERT_TRUE(again.answer.found);
    EXPECT_EQ(again.answer.quests, read);
    ASSERT_TRUE(again.answer.found->quest);
    // The second match belongs to another quest than the first, so the quests kept from the first
    // search must serve more than the one item they were read for.
    EXPECT_EQ(again.answer.found->quest->data.name, "Q1");
    EXPECT_EQ(session.searchRequest().quests, read);
    // Choosing the slot that is already chosen counts as a new reading and lets the quests go, so
    // changes in the save are not hidden by old ones.
    session.choose(0);
    EXPECT_EQ(session.searchRequest().quests, nullptr);
}

// The map's reading: nothing without a chosen save; without ARENA2 the map
// says why and no marks are read.
TEST(GameSession, TheMapOfASaveWithoutTheGamesDataSaysWhy) {
    GameSession session;
    // Asking for the map before a folder is open is allowed; the answer says that no save is
    // chosen.
    EXPECT_FALSE(session.map().saveChosen);
    test::GameDir game;
    game.Name(1, "One");
    test::SaveTree tree({1, 2, 3});
    // bytes() gives access to the tree's own buffer, so this write has to come before the line
    // that hands the buffer to game.Tree. It makes the save one that lies in a dungeon.
    tree.bytes()[kEnvironmentOffset] = static_cast<std::uint8_t>(Environment::Dungeon);
    game.Tree(1, tree.bytes());
    session.open(game.path());
    const MapShown shown = session.map();
    EXPECT_TRUE(shown.saveChosen);
    // The map is present even though it cannot be drawn: it carries the reason, and the marks stay
    // unset beside it.
    ASSERT_TRUE(shown.map);
    // Only the start of the message is fixed, so what follows kNeedsArena2 may change without
    // touching this test.
    EXPECT_TRUE(shown.map->why.starts_with(kNeedsArena2)) << shown.map->why;
    EXPECT_FALSE(shown.marks);
}

}  // namespace
}  // namespace tarnholt
