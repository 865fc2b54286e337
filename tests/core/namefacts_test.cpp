// Which record holds a name and what the name is; the search's own answers never change.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "fixture.h"
#include "namefactsfixture.h"
#include "savegame/itemscan.h"
#include "savegame/itemlist.h"
#include "savegame/namesearch.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::RecordTree;
using test::Index;
using test::Dungeon;
using test::TheDungeon;
using test::kFar;
using test::kNear;
using test::kNowhere;
using test::kPlayer;

TEST(NameFacts, ANameAtPlus71OfAnItemRecordHasThatRecordsFacts) {
    const RecordIndex index = Index(TheDungeon().bytes);
    ASSERT_TRUE(index.readable());
    EXPECT_EQ(index.tail().state, TreeTail::State::Complete);
    const auto sword = FactsForName(index, static_cast<std::int64_t>(TheDungeon().sword));
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->type, 0x02);
    EXPECT_EQ(sword->id, 10u);
    EXPECT_EQ(sword->questId, 3);
    EXPECT_EQ(sword->parentId, 0u);
    EXPECT_FALSE(sword->holderFound);
    EXPECT_EQ(KindText(*sword), "item");

    const auto dagger = FactsForName(index, static_cast<std::int64_t>(TheDungeon().dagger));
    ASSERT_TRUE(dagger);
    EXPECT_EQ(dagger->parentId, 20u);
    EXPECT_EQ(dagger->parentType, 0x12);
    EXPECT_TRUE(dagger->holderFound);
    EXPECT_EQ(dagger->holderType, 0x12);
    EXPECT_EQ(dagger->holderName, "Skeleton");
    EXPECT_EQ(KindText(*dagger), "item carried by a monster");

    const auto gold = FactsForName(index, static_cast<std::int64_t>(TheDungeon().gold));
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->holderFound);
    EXPECT_EQ(gold->holderName, "");
    EXPECT_EQ(KindText(*gold), "item in a treasure pile");
}

TEST(NameFacts, ANameAtPlus71OfAMonsterOrThePlayerIsThatRecords) {
    const RecordIndex index = Index(TheDungeon().bytes);
    const auto skeleton = FactsForName(index, static_cast<std::int64_t>(TheDungeon().skeleton));
    ASSERT_TRUE(skeleton);
    EXPECT_EQ(skeleton->type, 0x12);
    EXPECT_EQ(skeleton->id, 20u);
    EXPECT_EQ(KindColumn(index, skeleton), "monster");
    EXPECT_EQ(KindColumn(index, FactsForName(index, static_cast<std::int64_t>(TheDungeon().hero))),
              "player character");
}

TEST(NameFacts, ANameAnywhereElseHasNoFacts) {
    const Dungeon& d = TheDungeon();
    const RecordIndex index = Index(d.bytes);
    // Inside a record at another offset, in the building block, a byte off.
    for (const std::size_t at : {d.letter, d.building, d.sword + 1, d.sword - 1, std::size_t{0}}) {
        EXPECT_FALSE(FactsForName(index, static_cast<std::int64_t>(at))) << at;
        EXPECT_EQ(KindColumn(index, FactsForName(index, static_cast<std::int64_t>(at))), "(not a record)");
    }
    // In a file without records no name is anything: the column stays empty.
    test::SaveTree flat(kPlayer);
    const auto at = static_cast<std::int64_t>(flat.Item("Longsword", kNear));
    const RecordIndex none = Index(flat.bytes());
    EXPECT_FALSE(none.readable());
    EXPECT_FALSE(FactsForName(none, at));
    EXPECT_EQ(KindColumn(none, std::nullopt), "");
}

TEST(NameFacts, ASearchMatchHasTheFactsOfTheNameItStarts) {
    const Dungeon& d = TheDungeon();
    const RecordIndex index = Index(d.bytes);
    MemorySource source(d.bytes);
    const auto whole = SearchSaveTree(source, "Long", 0);
    ASSERT_TRUE(whole && *whole);
    EXPECT_EQ((*whole)->first, static_cast<std::int64_t>(d.sword));
    EXPECT_EQ(FactsForName(index, (*whole)->first)->id, 10u);
    const auto inside = SearchSaveTree(source, "sword", 0);
    ASSERT_TRUE(inside && *inside);
    EXPECT_FALSE(FactsForName(index, (*inside)->first));
}

TEST(NameFacts, KindWords) {
    struct Case {
        std::uint8_t type;
        std::int32_t parentType;
        const char* kind;
    };
    for (const Case& c : {Case{0x02, 0, "item"}, Case{0x02, 0x21, "item in a treasure pile"},
                          Case{0x02, 0x12, "item carried by a monster"}, Case{0x02, 0x34, "item in a container"},
                          Case{0x02, 0x03, "item carried by you"}, Case{0x02, 0x7777, "item"},
                          Case{0x2D, 0, "person"}, Case{0x41, 0x21, "quest person"}, Case{0x12, 0, "monster"},
                          Case{0xEE, 0, "record of type 0xEE"}}) {
        NameFacts facts;
        facts.type = c.type;
        facts.parentType = c.parentType;
        EXPECT_EQ(KindText(facts), c.kind) << int{c.type} << " in " << c.parentType;
    }
    // A root that leaves the parent's type at 0 takes the holder's own.
    NameFacts held;
    held.type = 0x02;
    held.holderFound = true;
    held.holderType = 0x34;
    EXPECT_EQ(KindText(held), "item in a container");
}

}  // namespace
}  // namespace tarnholt
