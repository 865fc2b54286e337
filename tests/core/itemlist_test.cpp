// "Find Items" with the records: the scan's names first and unchanged, then the rows only the records find.
#include "savegame/itemlist.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "fixture.h"
#include "namefactsfixture.h"
#include "recordfound.h"
#include "savegame/itemscan.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::Index;
using test::kFar;
using test::kNear;
using test::kNowhere;
using test::kPlayer;
using test::RecordTree;
using test::TheDungeon;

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
    EXPECT_EQ(kinds,
              (std::vector<std::string>{"(not a record)", "player character", "item", "monster",
                                        "item carried by a monster", "item in a treasure pile", "(not a record)"}));

    struct Row {
        std::string name;
        MapPos pos;
        bool fromHolder;
        std::string kind;
    };
    const std::vector<Row> expected = {
        {"Rusty key", {99000, 201000, 0}, true, "item in a container"},
        {"Map", kNear, false, "item"},
        {"\xC9p\xE9"
         "e",
         kNear, false, "item"},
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
    test::PutLong(bytes, bytes.size(), 1000);                   // a record that runs past the end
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
            if (rng() % 8 == 0)
                size = 71 + 32 + 8 + rng() % 40000;
            else if (!name.empty() && rng() % 8 == 0)
                size = 72 + rng() % 32;
            // The holder's type ends just before the name: now and then with
            // a printable top byte, so that a run may begin before the name.
            auto parentType = static_cast<std::int32_t>(types[rng() % 5]);
            if (rng() % 4 == 0) parentType |= static_cast<std::int32_t>((32 + rng() % 91) << 24);
            const std::size_t at = tree.Record(
                {types[rng() % 5], pos, id, 0, static_cast<std::uint32_t>(rng() % 40), parentType}, name, size);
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
// Every record near the player, each holder just before what it holds, as
// the game writes them: the list reads the file a few times however many
// names there are, not once for each batch of them, and gives the rows the
// whole file's records give.
TEST(ItemList, ManyNamesNearCostAFewReadsOfTheFile) {
    class Counted final : public ByteSource {
    public:
        explicit Counted(const Bytes& bytes) : inner_(bytes) {}
        Result<std::size_t> ReadAt(std::int64_t offset, std::span<std::uint8_t> out) override {
            auto got = inner_.ReadAt(offset, out);
            if (got) read += *got;
            return got;
        }
        std::string Name() const override { return "counted"; }
        std::size_t read = 0;

    private:
        MemorySource inner_;
    };
    RecordTree tree(kPlayer);
    std::uint32_t id = 0;
    for (int group = 0; group < 300; ++group) {
        const std::uint32_t pile = ++id;
        tree.Record({0x21, kNear, pile});
        tree.Item("Longsword", kNear, ++id, pile, 0x21);
        const std::uint32_t chest = ++id;
        tree.Record({0x34, kNear, chest});
        tree.Item("Rusty key", kNowhere, ++id, chest, 0x34);
    }
    tree.Close();
    Counted source(tree.bytes());
    const auto list = ListItems(source, ReadOptions{4096, false}, 16);
    ASSERT_TRUE(list);
    const RecordIndex whole = Index(tree.bytes());
    const std::vector<FoundItem> scan = Scanned(tree.bytes());
    ASSERT_EQ(scan.size(), 300u);  // the swords; the keys keep no position of their own
    ASSERT_EQ(list->items.size(), scan.size() + 300u);
    for (std::size_t i = 0; i < scan.size(); ++i)
        EXPECT_EQ(list->items[i].facts, FactsForName(whole, scan[i].offset)) << i;
    for (std::size_t i = scan.size(); i < list->items.size(); ++i) {
        EXPECT_TRUE(list->items[i].fromRecords);
        EXPECT_EQ(list->items[i].item.name, "Rusty key");
        EXPECT_EQ(list->items[i].kind, "item in a container");
    }
    EXPECT_LE(source.read, 6 * tree.bytes().size()) << "read " << source.read / tree.bytes().size() << " times";
}

}  // namespace tarnholt
