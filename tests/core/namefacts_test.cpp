// Which record holds a name and what the name is; the search's own answers never change.

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "carriedfixture.h"
#include "fixture.h"
#include "namefactsfixture.h"
#include "savegame/carrieditems.h"
#include "savegame/itemlist.h"
#include "savegame/itemscan.h"
#include "savegame/kindwords.h"
#include "savegame/namesearch.h"
#include "savegame/savesearch.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::Dungeon;
using test::Index;
using test::kFar;
using test::kNear;
using test::kNowhere;
using test::kPlayer;
using test::RecordTree;
using test::TheDungeon;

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
    EXPECT_EQ(KindColumn(index, FactsForName(index, static_cast<std::int64_t>(TheDungeon().hero))), "player character");
}

TEST(NameFacts, AnItemInRepairIsNamedAsAnItemIs) {
    RecordTree tree(kPlayer);
    const std::size_t repair = tree.Record({0x36, kNear, 5}, "Dwarven mace");
    tree.Close();
    MemorySource source(tree.bytes());
    const auto index = ReadRecordIndex(source);
    ASSERT_TRUE(index);
    const auto facts = FactsForName(*index, RecordTree::NameAt(repair));
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->type, 0x36);
    EXPECT_EQ(index->ById(5)->name(), "Dwarven mace");
    EXPECT_EQ(KindText(*facts), "item in repair");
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
    for (const Case& c :
         {Case{0x02, 0, "item"}, Case{0x02, 0x21, "item in a treasure pile"},
          Case{0x02, 0x12, "item carried by a monster"}, Case{0x02, 0x34, "item in a container"},
          Case{0x02, 0x03, "item carried by you"}, Case{0x02, 0x7777, "item"}, Case{0x2D, 0, "person"},
          Case{0x41, 0x21, "quest person"}, Case{0x12, 0, "monster"}, Case{0xEE, 0, "record of type 0xEE"}}) {
        NameFacts facts;
        facts.type = c.type;
        facts.parentType = c.parentType;
        EXPECT_EQ(KindText(facts), c.kind) << int{c.type} << " in " << c.parentType;
    }
    // Where the two sources differ, the words are the game's own code's.
    for (const auto& [type, word] :
         std::initializer_list<std::pair<std::uint8_t, const char*>>{{0x28, "quest place"},
                                                                     {0x29, "quest person"},
                                                                     {0x40, "stored building"},
                                                                     {0x26, "town block"},
                                                                     {0x13, "soul-trap effect"},
                                                                     {0x1E, "blessing"},
                                                                     {0x2B, "town block data"},
                                                                     {0x2F, "dungeon block quarter"},
                                                                     {0x3A, "rented-room loot pile"}}) {
        NameFacts facts;
        facts.type = type;
        EXPECT_EQ(KindText(facts), word) << int{type};
    }
    // A marker's kind is its picture: (picture & 31) - 2 is 13 or 14 for a
    // creature's; the bits above 31 do not count.
    for (const auto& [picture, word] :
         std::initializer_list<std::pair<std::uint16_t, const char*>>{{15, "random creature marker"},
                                                                      {15 + 32 * 7, "random creature marker"},
                                                                      {16, "fixed creature marker"},
                                                                      {17, "marker"},
                                                                      {14, "marker"},
                                                                      {0, "marker"}}) {
        NameFacts facts;
        facts.type = 0x22;
        facts.picture = picture;
        EXPECT_EQ(KindText(facts), word) << picture;
    }
    // A root that leaves the parent's type at 0 takes the holder's own.
    NameFacts held;
    held.type = 0x02;
    held.holderFound = true;
    held.holderType = 0x34;
    EXPECT_EQ(KindText(held), "item in a container");
}

// Only a chain through the player's own containers (0x34) to the player's
// character (0x03) makes a thing carried: any other holder on the way, a
// treasure pile, a monster or the movement record, keeps it the world's. And
// the climb for a position stops before the player's records: it never takes
// the movement record's position, however the chain reaches it.
TEST(NameFacts, OnlyThePlayersContainersLeadToWhatTheyCarry) {
    struct Case {
        const char* what;
        std::vector<test::RecordRoot> holders;  // from the item's holder up
        bool carried;
        std::string_view kind;
        MapPos pos;  // the position the item is judged at
        bool fromHolder;
    };
    constexpr MapPos kMoving{100500, 200500, 512};  // the movement record's, the player's own
    const auto R = [](std::uint8_t type, MapPos pos, std::uint32_t id, std::uint32_t parent) {
        return test::RecordRoot(type, pos, id, 0, parent);
    };
    const Case cases[] = {
        {"in the first of the inventory's tabs",
         {R(0x34, kNowhere, 2, 3), R(0x03, kNowhere, 3, 5), R(0x04, kMoving, 5, 0)},
         true,
         "item carried by you",
         kNowhere,
         false},
        {"held by the character itself",
         {R(0x03, kNowhere, 3, 5), R(0x04, kMoving, 5, 0)},
         true,
         "item carried by you",
         kNowhere,
         false},
        {"in a treasure pile the character holds",
         {R(0x21, kNowhere, 2, 3), R(0x03, kNowhere, 3, 5), R(0x04, kMoving, 5, 0)},
         false,
         "item in a treasure pile",
         kNowhere,
         false},
        {"on a monster in the player's container",
         {R(0x12, kNowhere, 2, 4), R(0x34, kNowhere, 4, 3), R(0x03, kNowhere, 3, 5), R(0x04, kMoving, 5, 0)},
         false,
         "item carried by a monster",
         kNowhere,
         false},
        {"in a chest held by the movement record",
         {R(0x34, kNowhere, 2, 5), R(0x04, kMoving, 5, 0)},
         false,
         "item in a container",
         kNowhere,
         false},
        {"in a chest of its own place, then the movement record",
         {R(0x34, kNowhere, 2, 6), R(0x21, kNear, 6, 5), R(0x04, kMoving, 5, 0)},
         false,
         "item in a container",
         kNear,
         true},
    };
    for (const Case& c : cases) {
        RecordTree tree(kPlayer);
        // Holders first, as the game writes them; the top one last of all.
        for (auto it = c.holders.rbegin(); it != c.holders.rend(); ++it)
            tree.Record(*it, it->type == 0x03 || it->type == 0x12 ? "Holder" : std::string_view{});
        const test::RecordRoot& holder = c.holders.front();
        const std::size_t at = RecordTree::NameAt(tree.Item("Ring", kNowhere, 1, holder.id, holder.type));
        tree.Close();
        const RecordIndex index = Index(tree.bytes());
        const auto facts = FactsForName(index, static_cast<std::int64_t>(at));
        ASSERT_TRUE(facts) << c.what;
        EXPECT_EQ(facts->carried, c.carried) << c.what;
        EXPECT_EQ(KindText(*facts), c.kind) << c.what;
        const auto [pos, fromHolder] = PositionUsed(index, *index.AtNameOffset(static_cast<std::int64_t>(at)));
        EXPECT_EQ(pos, c.pos) << c.what;
        EXPECT_EQ(fromHolder, c.fromHolder) << c.what;
    }
}

// Where the player keeps a thing, by the container index the game gives it:
// 0 to 3 the inventory's tabs, 4 the wagon, 5 a house, 6 a ship, 7 a tavern
// room, 8 left for repair.
TEST(CarriedPlace, SaysWhereThePlayerKeepsEachThing) {
    const struct {
        std::uint16_t container;
        std::string_view words, key;
    } cases[] = {
        {kNoContainer, "You carry it", "you"},
        {0, "You carry it", "you"},
        {3, "You carry it", "you"},
        {4, "In your wagon", "wagon"},
        {5, "In your house", "house"},
        {6, "On your ship", "ship"},
        {7, "In your tavern room", "tavern_room"},
        {8, "Left for repair", "repair"},
        {9, "You carry it", "you"},  // an index no word is known for
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CarriedPlaceOf(c.container).words, c.words) << c.container;
        EXPECT_EQ(CarriedPlaceOf(c.container).key, c.key) << c.container;
    }
    NameFacts floor;
    EXPECT_EQ(CarriedPlaceOf(std::optional(floor)), std::nullopt);
    EXPECT_EQ(CarriedPlaceOf(std::optional<NameFacts>()), std::nullopt);
}

// Every thing the player keeps, near or not, with where it is kept; the
// ring on the floor and the character are none of them.
TEST(CarriedPlace, ListCarriedFindsEveryKeptThing) {
    const Bytes bytes = test::CarriedTree();
    MemorySource source(bytes);
    const auto list = ListCarried(source);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->unreadable);
    std::vector<std::pair<std::string, std::uint16_t>> got;
    for (const CarriedThing& t : list->things) got.emplace_back(t.name, t.container);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::uint16_t>>{
                       {"Silver Dagger", 0}, {"Silver Rope", 4}, {"Silver Chalice", 6}}));
    // A chain through a holder that is none of the player's containers is not the player's.
    RecordTree other(test::kCarriedPlayer);
    other.Character({0x03, {}, 1}, "Hero");
    other.Record({0x12, {}, 5, 0, 1, 0x03});  // a monster under the character
    other.Item("Helm", {}, 6, 5, 0x12);
    other.Close();
    MemorySource otherSource(other.bytes());
    EXPECT_TRUE(ListCarried(otherSource)->things.empty());
}

// Search and Again through a save where the player keeps three things: each
// says where it is kept, the thing on the floor says nothing of the kind.
TEST(CarriedPlace, EachFoundThingSaysWhereThePlayerKeepsIt) {
    const Bytes bytes = test::CarriedTree();
    MemorySource source(bytes);
    SaveSearch search(source);
    std::vector<std::pair<std::string, std::string_view>> found;
    std::int64_t from = 0;
    for (;;) {
        auto match = search.Find("Silver", from);
        ASSERT_TRUE(match);
        if (!*match) break;
        const auto place = CarriedPlaceOf((*match)->facts);
        found.emplace_back((*match)->match.name, place ? place->words : "");
        from = (*match)->match.searchPos;
    }
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string_view>>{{"Silver Dagger", "You carry it"},
                                                                            {"Silver Rope", "In your wagon"},
                                                                            {"Silver Chalice", "On your ship"},
                                                                            {"Silver Ring", ""}}));
}

}  // namespace
}  // namespace tarnholt
