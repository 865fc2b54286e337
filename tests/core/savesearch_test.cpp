// "Search" and "Again" over one opening of a save: the player, the matches in
// turn, and the facts of the name each belongs to.

#include "savegame/savesearch.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

#include "fixture.h"

namespace tarnholt {
namespace {

using test::RecordTree;

constexpr MapPos kPlayer{100000, 200000, 512};
constexpr MapPos kNear{101000, 199000, 256};
constexpr MapPos kFar{150000, 200000, 0};

struct Fixture {
    test::Bytes bytes;
    std::int64_t sword, letter;
};

// A quest's sword in an item record, and a text that no record holds.
Fixture SwordAndLetter() {
    RecordTree tree(kPlayer);
    Fixture f;
    f.sword = static_cast<std::int64_t>(RecordTree::NameAt(tree.Item("Longsword", kNear, 10, 0, 0, 3)));
    const std::size_t other = tree.Record({0x0E, {}, 50}, {}, 200);
    tree.TextInRecord(other, 140, "Long letter", kFar);
    f.letter = static_cast<std::int64_t>(other + 4 + 140);
    f.bytes = tree.bytes();
    return f;
}

TEST(SaveSearch, GivesThePlayerThenEachMatchInTurnWithItsFacts) {
    const Fixture f = SwordAndLetter();
    MemorySource source(f.bytes);
    SaveSearch search(source);
    ASSERT_TRUE(search.player());
    EXPECT_EQ(*search.player(), kPlayer);

    const auto first = search.Find("Long", 0);
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->match.nameStart, f.sword);
    EXPECT_EQ((*first)->match.pos, kNear);
    ASSERT_TRUE((*first)->facts);
    EXPECT_EQ((*first)->facts->id, 10u);
    EXPECT_EQ((*first)->facts->questId, 3);
    EXPECT_EQ((*first)->kind, "item");

    const auto again = search.Find("Long", (*first)->match.searchPos);
    ASSERT_TRUE(again && *again);
    EXPECT_EQ((*again)->match.nameStart, f.letter);
    EXPECT_EQ((*again)->match.pos, kFar);
    EXPECT_FALSE((*again)->facts);
    EXPECT_EQ((*again)->kind, "(not a record)");

    const auto none = search.Find("Long", (*again)->match.searchPos);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
}

TEST(SaveSearch, AMatchInsideANameHasTheFactsOfTheWholeName) {
    const Fixture f = SwordAndLetter();
    MemorySource source(f.bytes);
    SaveSearch search(source);
    const auto found = search.Find("sword", 0);
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->match.name, "Longsword");
    EXPECT_EQ((*found)->match.nameStart, f.sword);
    ASSERT_TRUE((*found)->facts);
    EXPECT_EQ((*found)->facts->id, 10u);
}

TEST(SaveSearch, ASaveWithoutRecordsFindsTheNameAndSaysNothingMore) {
    test::SaveTree flat(kPlayer);
    flat.Item("Longsword", kNear);
    MemorySource source(flat.bytes());
    SaveSearch search(source);
    const auto found = search.Find("Long", 0);
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->match.pos, kNear);
    EXPECT_FALSE((*found)->facts);
    EXPECT_EQ((*found)->kind, "");
    ASSERT_TRUE(search.Records());
    EXPECT_FALSE(search.Records()->readable());
}

TEST(SaveSearch, ASaveTooShortForThePlayerStillOpens) {
    MemorySource source(std::string_view("\x26\x01\0\0\x10", 5));
    SaveSearch search(source);
    ASSERT_FALSE(search.player());
    EXPECT_EQ(search.player().error().reason, "too short to hold the player's position");
}

TEST(SaveSearch, OpensASlotOrSaysWhyNot) {
    test::GameDir game;
    const Fixture f = SwordAndLetter();
    game.Tree(2, f.bytes);
    auto opened = SaveSearch::Open(game.path(), 2);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened->player(), kPlayer);
    const auto missing = SaveSearch::Open(game.path(), 3);
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().path.find("Save3"), std::string::npos) << missing.error().path;
    EXPECT_FALSE(SaveSearch::Open(game.path(), 6));
}

// The game saves by writing a new file over the old: a search that opened
// the old one reads it to the end, so that the player and the item are never
// from two different saves.
TEST(SaveSearch, ReadsTheSaveItOpenedEvenWhenTheGameSavesAgain) {
    test::GameDir game;
    const Fixture f = SwordAndLetter();
    game.Tree(0, f.bytes);
    auto search = SaveSearch::Open(game.path(), 0);
    ASSERT_TRUE(search);

    RecordTree resaved({1, 2, 3});
    resaved.Item("Shortsword", kFar, 11);
    const auto newer = game.SlotDir(0) / "SAVETREE.NEW";
    test::WriteFile(newer, resaved.bytes());
    std::error_code ec;
    std::filesystem::rename(newer, game.SlotDir(0) / "SAVETREE.DAT", ec);
    if (ec) GTEST_SKIP() << "this system does not replace an open file: " << ec.message();

    EXPECT_EQ(*search->player(), kPlayer);
    const auto found = search->Find("sword", 0);
    ASSERT_TRUE(found && *found);
    EXPECT_EQ((*found)->match.name, "Longsword");
    ASSERT_TRUE((*found)->facts);
    EXPECT_EQ((*found)->facts->id, 10u);
}

// A chosen name is found at its offset only under that very name: another
// name at the offset is not it.
TEST(SaveSearch, FindsAChosenNameOnlyAtItsOwnOffset) {
    const Fixture f = SwordAndLetter();
    MemorySource source(f.bytes);
    SaveSearch search(source);
    const struct {
        std::string_view name;
        std::int64_t at;
        std::optional<std::int64_t> found;
    } cases[] = {
        {"Longsword", f.sword, f.sword},
        {"Long letter", f.letter, f.letter},
        {"Long letter", f.sword, std::nullopt},
        {"Longsword", f.letter, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = search.FindAt(c.name, c.at);
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(*found ? std::optional((*found)->match.nameStart) : std::nullopt, c.found) << c.name << " @" << c.at;
    }
    // Whatever name starts there, by offset alone.
    const auto sword = search.FindAt(f.sword);
    ASSERT_TRUE(sword && *sword);
    EXPECT_EQ((*sword)->match.name, "Longsword");
    EXPECT_EQ((*sword)->facts->id, 10u);
}

}  // namespace
}  // namespace tarnholt
