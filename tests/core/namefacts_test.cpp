// Which record holds a name, what the name is, and the rows only the records
// find; the scan's and the search's own answers never change.

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

#include "fixture.h"
#include "savegame/itemscan.h"
#include "savegame/itemlist.h"
#include "savegame/namesearch.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::RecordTree;

constexpr MapPos kPlayer{100000, 200000, 512};
constexpr MapPos kNear{101000, 199000, 256};
constexpr MapPos kFar{150000, 200000, 0};
constexpr MapPos kNowhere{};

struct Dungeon {
    Bytes bytes;
    std::size_t hero, sword, skeleton, dagger, gold, letter, building;
};

// A dungeon with an item of every kind; the player is far from 0,0,0, so an
// item judged there is never near.
const Dungeon& TheDungeon() {
    static const Dungeon d = [] {
        RecordTree tree(kPlayer, 0x126, 4);
        Dungeon d;
        // Text in the building block, with a near group before it: no record's.
        d.building = 23 + 80;
        test::PutGroup(tree.bytes(), d.building - 64, kNear);
        test::PutText(tree.bytes(), d.building, "Stone wall");
        d.hero = RecordTree::NameAt(tree.Record({0x03, kPlayer, 1}, "Hero"));
        d.sword = RecordTree::NameAt(tree.Item("Longsword", kNear, 10, 0, 0, 3));
        d.skeleton = RecordTree::NameAt(tree.Record({0x12, kNear, 20}, "Skeleton"));
        d.dagger = RecordTree::NameAt(tree.Item("Dagger", kNear, 21, 20, 0x12));
        tree.Record({0x21, {102000, 201000, 0}, 30});
        d.gold = RecordTree::NameAt(tree.Item("Gold pieces", kNear, 31, 30, 0x21));
        const std::size_t quest = tree.Record({0x0E, {}, 50}, {}, 200);
        d.letter = quest + 4 + 140;
        tree.TextInRecord(quest, 140, "Letter of credit", kNear);
        tree.Item("Iron helm", kFar, 60);
        // Rows only the records find, in file order.
        tree.Record({0x34, {99000, 201000, 0}, 40});
        tree.Item("Rusty key", kNowhere, 41, 40, 0x34);
        tree.Item("Map", kNear, 42);
        tree.Item("\xC9p\xE9" "e", kNear, 43);
        tree.Record({0x34, kNowhere, 44, 0, 30, 0x21});  // a chest in the pile
        tree.Item("Gem", kNowhere, 45, 44, 0x34);
        // None of these: far, in a far chest, or in holders that lead in a circle.
        tree.Item("Far", kFar, 46);
        tree.Record({0x34, kFar, 47});
        tree.Item("Lost key", kNowhere, 48, 47, 0x34);
        tree.Record({0x34, kNowhere, 80, 0, 81, 0x34});
        tree.Record({0x34, kNowhere, 81, 0, 80, 0x34});
        tree.Item("Loop", kNowhere, 49, 80, 0x34);
        tree.Close(3, 2);
        d.bytes = tree.bytes();
        return d;
    }();
    return d;
}

RecordIndex Index(const Bytes& bytes) {
    MemorySource source(bytes);
    auto index = ReadRecordIndex(source);
    EXPECT_TRUE(index);
    return index ? std::move(*index) : RecordIndex();
}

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

std::vector<FoundItem> Scanned(const Bytes& bytes) {
    MemorySource source(bytes);
    auto scan = ScanItems(source);
    EXPECT_TRUE(scan);
    return scan ? scan->items : std::vector<FoundItem>{};
}

Result<ItemList> Listed(const Bytes& bytes) {
    MemorySource source(bytes);
    return ListItems(source);
}

TEST(ItemList, TheScansNamesFirstThenTheItemsOnlyTheRecordsFind) {
    const Bytes& bytes = TheDungeon().bytes;
    const auto list = Listed(bytes);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->hasRecords());
    const std::vector<FoundItem> scan = Scanned(bytes);
    ASSERT_EQ(scan.size(), 7u);  // the text in the buildings, Hero, Longsword, Skeleton, Dagger, Gold pieces, Letter
    ASSERT_GE(list->items.size(), scan.size());
    std::vector<std::string> kinds;
    for (std::size_t i = 0; i < scan.size(); ++i) {
        EXPECT_EQ(list->items[i].item, scan[i]);
        EXPECT_FALSE(list->items[i].fromRecords);
        kinds.emplace_back(list->items[i].kind);
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"(not a record)", "player character", "item", "monster",
                                               "item carried by a monster", "item in a treasure pile",
                                               "(not a record)"}));

    struct Row {
        std::string name;
        MapPos pos;
        bool fromHolder;
        std::string kind;
    };
    const std::vector<Row> expected = {
        {"Rusty key", {99000, 201000, 0}, true, "item in a container"},
        {"Map", kNear, false, "item"},
        {"\xC9p\xE9" "e", kNear, false, "item"},
        {"Gem", {102000, 201000, 0}, true, "item in a container"},  // the chest's pile's position
    };
    ASSERT_EQ(list->items.size(), scan.size() + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ListedItem& row = list->items[scan.size() + i];
        EXPECT_EQ(row.item.name, expected[i].name);
        EXPECT_EQ(row.item.pos, expected[i].pos) << expected[i].name;
        EXPECT_TRUE(row.fromRecords);
        EXPECT_EQ(row.positionFromHolder, expected[i].fromHolder) << expected[i].name;
        EXPECT_EQ(row.kind, expected[i].kind) << expected[i].name;
        ASSERT_TRUE(row.facts);
        EXPECT_EQ(row.item.offset, row.facts->recordOffset + 4 + 71);
    }
}

TEST(ItemList, AnItemTheScanListsIsNeverListedTwice) {
    // Its own position is 0,0,0 and so is the player's: the scan lists it,
    // and though its chest lies near too, the records add no second row.
    RecordTree tree(kNowhere);
    tree.Record({0x34, {500, 500, 0}, 1});
    tree.Item("Rusty key", kNowhere, 2, 1, 0x34);
    const auto list = Listed(tree.bytes());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_FALSE(list->items[0].fromRecords);
    EXPECT_EQ(list->items[0].item.pos, kNowhere);
    EXPECT_EQ(list->items[0].kind, "item in a container");
}

TEST(ItemList, AFileWhoseRecordsDoNotParseListsAsTheScanDoes) {
    Bytes bytes = TheDungeon().bytes;
    bytes.resize(bytes.size() - (8 + 4 + 3 * 39 + 4 + 2 * 4));  // the trees left open: no ends, no links
    test::PutLong(bytes, bytes.size(), 1000);                  // a record that runs past the end
    const auto list = Listed(bytes);
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->hasRecords());
    const std::vector<FoundItem> scan = Scanned(bytes);
    ASSERT_EQ(list->items.size(), scan.size());
    for (std::size_t i = 0; i < scan.size(); ++i) {
        EXPECT_EQ(list->items[i].item, scan[i]);
        EXPECT_FALSE(list->items[i].facts);
        EXPECT_EQ(list->items[i].kind, "");
    }
    // A file too short for the player's position fails as the scan does.
    EXPECT_FALSE(Listed(Bytes(15, 0)));
}

// Record trees with random names, holders and noise in their data, the player
// near 0,0,0 or not: whatever the records add, the scan's rows come first and
// unchanged, and the list, which keeps only the records it can need, gives
// the facts and rows the whole file's records give, in batches and blocks of
// any size.
TEST(ItemList, TheScansAnswersStayExactlyAsTheyAre) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        const std::size_t batchRows = std::array<std::size_t, 4>{1, 2, 7, kListBatchRows}[seed % 4];
        std::mt19937 rng(seed);
        RecordTree tree({static_cast<std::int32_t>(rng() % 40000), static_cast<std::int32_t>(rng() % 40000), 0});
        for (std::uint32_t id = 1; id <= 30; ++id) {
            const auto spread = [&] { return static_cast<std::int32_t>(rng() % 50000) - 5000; };
            const MapPos pos = rng() % 3 == 0 ? kNowhere : MapPos{spread(), spread(), 0};
            // Names of any bytes; some fill the 32-byte field and run on.
            std::string name;
            for (std::size_t n = rng() % 5 == 0 ? 28 + rng() % 12 : rng() % 8; n > 0; --n)
                name += static_cast<char>(rng() % 2 ? 'a' + rng() % 26 : rng());
            const std::uint8_t types[] = {0x02, 0x02, 0x21, 0x34, 0x12};
            // Now and then a long record, so that names lie from a few bytes
            // to tens of thousands apart, or one that ends inside its name.
            std::size_t size = 0;
            if (rng() % 8 == 0) size = 71 + 32 + 8 + rng() % 40000;
            else if (!name.empty() && rng() % 8 == 0) size = 72 + rng() % 32;
            // The holder's type ends just before the name: now and then with
            // a printable top byte, so that a run may begin before the name.
            auto parentType = static_cast<std::int32_t>(types[rng() % 5]);
            if (rng() % 4 == 0) parentType |= static_cast<std::int32_t>((32 + rng() % 91) << 24);
            const std::size_t at =
                tree.Record({types[rng() % 5], pos, id, 0, static_cast<std::uint32_t>(rng() % 40), parentType}, name,
                            size);
            if (!name.empty() && size == 0)
                for (int k = 0; k < 4; ++k) tree.bytes()[at + 4 + 75 + rng() % 30] = static_cast<std::uint8_t>(rng());
        }
        const Bytes& bytes = tree.bytes();
        MemorySource source(bytes);
        // Blocks of any size, so that a name and its record's field fall in
        // one read or in two.
        ReadOptions options;
        options.blockSize = std::array<std::size_t, 3>{256, 1000, options.blockSize}[seed % 3];
        const auto list = ListItems(source, options, batchRows);
        ASSERT_TRUE(list);
        const std::vector<FoundItem> scan = Scanned(bytes);
        const RecordIndex whole = Index(bytes);
        std::vector<std::int64_t> listed;
        for (const FoundItem& item : scan)
            if (const auto f = FactsForName(whole, item.offset); f && f->type == 0x02) listed.push_back(item.offset);
        const std::vector<ListedItem> rows = RecordFoundItems(whole, list->scan.player, listed);

        ASSERT_EQ(list->items.size(), scan.size() + rows.size()) << seed;
        for (std::size_t i = 0; i < scan.size(); ++i) {
            EXPECT_EQ(list->items[i].item, scan[i]) << seed;
            EXPECT_FALSE(list->items[i].fromRecords);
            EXPECT_EQ(list->items[i].facts, FactsForName(whole, scan[i].offset)) << seed;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ListedItem& row = list->items[scan.size() + i];
            EXPECT_EQ(row, rows[i]) << seed;
            EXPECT_TRUE(row.fromRecords);
            EXPECT_TRUE(IsNear(row.item.pos, list->scan.player));
            EXPECT_EQ(row.facts->type, 0x02);
            for (const FoundItem& item : scan) EXPECT_NE(item.offset, row.item.offset) << seed;
        }
    }
}

// A record that ends three bytes into its name: the scan reads on into the
// next record's length word (111, the letter 'o') and lists "Mapo", which the
// record holds, so that the walk for the items the scan missed must not add
// the record's "Map" a second time.
TEST(ItemList, ANameTheScanReadsPastItsRecordIsListedOnce) {
    RecordTree tree(kPlayer);
    const std::size_t map = RecordTree::NameAt(tree.Record({0x02, kNear, 21}, "Map", 71 + 3));
    const std::size_t sword = RecordTree::NameAt(tree.Item("Longsword", kNear, 22));
    tree.Close();
    const auto list = Listed(tree.bytes());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(list->items[0].item.name, "Mapo");
    EXPECT_EQ(list->items[0].item.offset, static_cast<std::int64_t>(map));
    EXPECT_EQ(list->items[0].kind, "item");
    EXPECT_EQ(list->items[1].item.name, "Longsword");
    EXPECT_EQ(list->items[1].item.offset, static_cast<std::int64_t>(sword));
    for (const ListedItem& row : list->items) EXPECT_FALSE(row.fromRecords);
}

TEST(ItemList, AHolderFarFromTheItemIsStillFound) {
    // The monster wandered off with the player's sword still listed where it
    // lay; its record comes first and lies far, so a second walk fetches it.
    RecordTree tree(kPlayer);
    tree.Record({0x12, kFar, 20}, "Skeleton");
    tree.Item("Longsword", kNear, 21, 20, 0);
    const auto list = Listed(tree.bytes());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 1u);
    ASSERT_TRUE(list->items[0].facts);
    EXPECT_TRUE(list->items[0].facts->holderFound);
    EXPECT_EQ(list->items[0].facts->holderName, "Skeleton");
    EXPECT_EQ(list->items[0].kind, "item carried by a monster");
}

TEST(ItemList, AHolderIsTheFirstRecordWithItsIdEvenWhenTheItemSharesIt) {
    // The chest's parent id 7 is the pile's, which comes first; the key in
    // the chest has id 7 as well, so the climb goes chest, pile: near.
    RecordTree tree(kPlayer);
    tree.Record({0x21, kNear, 7});
    tree.Record({0x34, kNowhere, 8, 0, 7, 0x21});
    tree.Item("Rusty key", kNowhere, 7, 8, 0x34);
    const auto list = Listed(tree.bytes());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->items.size(), 1u);
    EXPECT_EQ(list->items[0].item.name, "Rusty key");
    EXPECT_EQ(list->items[0].item.pos, kNear);
    EXPECT_TRUE(list->items[0].positionFromHolder);
    EXPECT_TRUE(list->items[0].fromRecords);
}

}  // namespace
}  // namespace tarnholt
