// The record walk on well-formed and broken save trees, at every block size
// that puts a record across a block edge, held to the plain getc walk too.

#include "savegame/records.h"

#include <cctype>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "fixture.h"
#include "reference.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::RecordTree;

// Builds save trees in memory, walks them and compares the records, the unreadable offset and the
// state of the tail with values worked out by hand. RecordTree appends pieces in call order, so
// each offset follows from the lengths before it: a record is a four-byte length word plus that
// many bytes, and a zero word ends a tree. Most expectations are also held to a separate reference
// walk, and many are repeated over a range of block sizes. Damage inside the trees costs all
// records, while damage after them costs only the tail.
constexpr MapPos kPlayer{1000, 2000, 300};

// Builds an expected record by hand, so a walk is not compared with its own output. The offset is
// that of the length word, and the length leaves out that word's four bytes. A root needs at least
// 71 bytes of data, so the ten-byte record in the small tree has none. The name is copied without
// a bound and must fit nameBytes.
Record Rec(std::int64_t offset, std::int64_t length, std::uint8_t type, std::uint32_t id = 0, MapPos pos = {},
           std::string_view name = {}, std::uint32_t parentId = 0, std::int32_t parentType = 0, std::uint8_t quest = 0,
           WhichTree tree = WhichTree::Location) {
    Record r;
    r.tree = tree;
    r.offset = offset;
    r.length = length;
    r.type = type;
    r.hasRoot = length >= 71;
    r.id = id;
    r.pos = pos;
    r.parentId = parentId;
    r.parentType = parentType;
    r.questId = quest;
    for (char c : name) r.nameBytes[r.nameSize++] = c;
    return r;
}

// One of each thing a tree holds, with its offsets spelled out: the walk must
// land on each.
struct Small {
    Bytes bytes;
    std::vector<Record> records;
    // Where each record or empty record starts and ends; the walk may end at
    // any end, and from any other offset inside one it is unreadable there.
    std::vector<std::pair<std::int64_t, std::int64_t>> pieces;
};

// Built once, on first use, and shared read-only by the tests. The checks inside tie the builder
// to the literal offsets: the first record starts at 49 and takes 4 + 111 bytes, so the next
// starts at 164. Changing one length moves every later offset, including those in pieces and in
// the truncation tests.
const Small& SmallTree() {
    static const Small small = [] {
        constexpr WhichTree kNon = WhichTree::NonWorld;
        RecordTree tree(kPlayer);
        EXPECT_EQ(tree.Record({0x03, kPlayer, 1}, "Hero"), 49u);
        EXPECT_EQ(tree.Item("Longsword", {1100, 2100, 0}, 10, 0, 0, 3), 164u);
        EXPECT_EQ(tree.EndTree(), 279u);
        EXPECT_EQ(tree.Record({0x07}, {}, 78), 283u);  // a light's length counts bytes like any other
        EXPECT_EQ(tree.Record({0x21, {900, 1900, 0}, 30}), 365u);
        EXPECT_EQ(tree.Item("Gold", {900, 1900, 0}, 31, 30, 0x21), 448u);
        EXPECT_EQ(tree.Record({0x08}, {}, 10), 563u);
        EXPECT_EQ(tree.Item("Ring", {}, 40), 577u);
        EXPECT_EQ(tree.EndTree(), 692u);
        EXPECT_EQ(tree.Links(2, 7), 696u);  // links whose first byte reads as a light's type
        EXPECT_EQ(tree.ActiveLinks(1), 778u);
        EXPECT_EQ(tree.bytes().size(), 786u);
        Small s;
        s.bytes = tree.bytes();
        s.records = {Rec(49, 111, 0x03, 1, kPlayer, "Hero"),
                     Rec(164, 111, 0x02, 10, {1100, 2100, 0}, "Longsword", 0, 0, 3),
                     Rec(283, 78, 0x07, 0, {}, {}, 0, 0, 0, kNon),
                     Rec(365, 79, 0x21, 30, {900, 1900, 0}, {}, 0, 0, 0, kNon),
                     Rec(448, 111, 0x02, 31, {900, 1900, 0}, "Gold", 30, 0x21, 0, kNon),
                     Rec(563, 10, 0x08, 0, {}, {}, 0, 0, 0, kNon),
                     Rec(577, 111, 0x02, 40, {}, "Ring", 0, 0, 0, kNon)};
        // The four-byte spans 279 to 283 and 692 to 696 are the zero words that end the two trees;
        // a cut inside one is unreadable just as a cut inside a record is.
        s.pieces = {{49, 164},  {164, 279}, {279, 283}, {283, 365}, {365, 448},
                    {448, 563}, {563, 577}, {577, 692}, {692, 696}};
        return s;
    }();
    return small;
}

// A complete tail keeps offset 0. Otherwise the offset says where the missing or unreadable part
// begins, and the counts hold whatever was read before that.
TreeTail Tail(TreeTail::State state, std::uint8_t treesEnded, std::int64_t offset = 0, std::uint32_t links = 0,
              std::uint32_t active = 0) {
    TreeTail t;
    t.state = state;
    t.treesEnded = treesEnded;
    t.offset = offset;
    t.links = links;
    t.activeLinks = active;
    return t;
}

std::vector<ReadOptions> Blocks() {
    std::vector<ReadOptions> ways;
    // Block size 1 splits every multi-byte field, while 1 << 18 holds the whole small tree at
    // once. A length word and the data through the end of the name field take 4 + 71 + 32 = 107
    // bytes, so 107 holds exactly that much and 108 one byte more.
    for (std::size_t block : {1, 7, 64, 103, 107, 108, 200, 1 << 18}) ways.push_back({block, false});
    return ways;
}

// Runs the reference walk on a temporary file, which is removed when closed. The write leaves the
// position at the end of the file, so the reference walk has to go back to the start itself.
RecordWalk Plain(const Bytes& bytes) {
    std::FILE* f = std::tmpfile();
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    RecordWalk walk = reference::WalkRecords(f);
    std::fclose(f);
    return walk;
}

// The walk at every block size gives `expected`, as the plain walk does.
void ExpectWalk(const Bytes& bytes, const RecordWalk& expected, const std::string& what) {
    const RecordWalk plain = Plain(bytes);
    EXPECT_EQ(plain.records, expected.records) << what << ", plain walk";
    EXPECT_EQ(plain.unreadable, expected.unreadable) << what << ", plain walk";
    EXPECT_EQ(plain.tail, expected.tail) << what << ", plain walk";
    for (const ReadOptions& way : Blocks()) {
        MemorySource source(bytes);
        const auto walk = ReadRecords(source, way);
        // A failed assertion returns from this helper only; the calling test carries on with its
        // next case.
        ASSERT_TRUE(walk) << what;
        EXPECT_EQ(walk->records, expected.records) << what << ", block " << way.blockSize;
        EXPECT_EQ(walk->unreadable, expected.unreadable) << what << ", block " << way.blockSize;
        EXPECT_EQ(walk->tail, expected.tail) << what << ", block " << way.blockSize;
    }
}

// The lists account for the last 90 bytes: two links take 4 + 2 * 39, from 696 to 778, and one
// active link takes 4 + 4, up to 786.
TEST(RecordWalk, ReadsEveryKindOfRecordOfASmallTree) {
    const Small& s = SmallTree();
    // The walk knows where every byte belongs: it ends at the file's last.
    ExpectWalk(s.bytes, {s.records, std::nullopt, Tail(TreeTail::State::Complete, 2, 0, 2, 1)}, "whole tree");
}

TEST(RecordWalk, EveryTruncationOfASmallTree) {
    const Small& s = SmallTree();
    // Both ends are included, so the empty file and the uncut tree are checked too.
    for (std::size_t size = 0; size <= s.bytes.size(); ++size) {
        const auto at = static_cast<std::int64_t>(size);
        RecordWalk expected;
        if (at < 19) {
            expected.unreadable = RecordsUnreadable{0};
        } else if (at < 49) {
            expected.unreadable = RecordsUnreadable{19};  // the building block is cut
        } else {
            // Both comparisons are strict, because a cut exactly on a boundary leaves whole
            // pieces. At 166 bytes the length word at 164 is cut, so the walk is unreadable there
            // and even the complete first record is not expected; at 164 bytes that record stays.
            for (const auto& [start, end] : s.pieces)
                if (start < at && at < end) expected.unreadable = RecordsUnreadable{start};
            if (!expected.unreadable) {
                for (const Record& r : s.records)
                    if (r.offset + 4 + r.length <= at) expected.records.push_back(r);
                // A cut at a record's end or later keeps the records, and
                // the tail is missing from where the file ends, or from the
                // count of the list it cuts.
                using enum TreeTail::State;
                // A tree counts as ended only once its whole zero word is present: the first at
                // 283, the second at 696.
                const std::uint8_t ended = at >= 696 ? 2 : at >= 283 ? 1 : 0;
                // Up to 696 the tail is missing from the cut itself; after that, from the count
                // word of the list that was cut. A count is kept once its four bytes are there,
                // even if its entries are not: 720 bytes give offset 696 with 2 links, and 780
                // bytes give offset 778 with 2 links and no active ones.
                expected.tail = at <= 696  ? Tail(Missing, ended, at)
                                : at < 778 ? Tail(Missing, 2, 696, at >= 700 ? 2 : 0)
                                : at < 786 ? Tail(Missing, 2, 778, 2, at >= 782 ? 1 : 0)
                                           : Tail(Complete, 2, 0, 2, 1);
            }
        }
        ExpectWalk(Bytes(s.bytes.begin(), s.bytes.begin() + at), expected, std::to_string(size) + " bytes");
    }
}

struct Broken {
    std::string name;
    // Appends to a tree that already holds one record ending at 164, or overwrites its header, so
    // a fault in the first appended word is reported at 164.
    std::function<void(RecordTree&)> build;
    std::int64_t unreadableAt;  // -1: the tree reads
};

void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

class BrokenTree : public testing::TestWithParam<Broken> {};

// With 64-byte blocks the 115-byte record before the fault cannot fit in one block. The good
// record must vanish along with the bad one, and the reference walk must stop at the same offset.
TEST_P(BrokenTree, EndsTheWalkWhereTheRecordsStop) {
    RecordTree tree(kPlayer);
    tree.Item("Longsword", {1100, 2100, 0}, 10);  // at 49, ends at 164
    GetParam().build(tree);
    MemorySource source(tree.bytes());
    const auto walk = ReadRecords(source, {64, false});
    ASSERT_TRUE(walk);
    if (GetParam().unreadableAt < 0) {
        EXPECT_TRUE(walk->readable());
        EXPECT_FALSE(walk->records.empty());
    } else {
        EXPECT_EQ(walk->unreadable, RecordsUnreadable{GetParam().unreadableAt});
        EXPECT_TRUE(walk->records.empty()) << "a file that does not parse has no records at all";
    }
    EXPECT_EQ(Plain(tree.bytes()).unreadable, walk->unreadable);
}

// The first two rows sit on either side of the limit: 500 bytes claimed with 499 present fails,
// with 500 present it reads. INT32_MAX added to the data's start at 168 passes the 32-bit range,
// so the end has to be computed wider. In the second-tree row a zero word fills 164 to 168, which
// puts the bad length at 168.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTree,
    testing::Values(
        Broken{"a length running past the end", [](RecordTree& t) { t.Word(500), t.bytes().resize(164 + 4 + 499); },
               164},
        Broken{"a length reaching the end exactly", [](RecordTree& t) { t.Word(500), t.bytes().resize(164 + 4 + 500); },
               -1},
        Broken{"a light of three bytes is three bytes long",
               [](RecordTree& t) {
                   // The data runs from 168 to 171 and the next record starts right there, so
                   // reading the length as anything but a byte count would miss that record.
                   t.Word(3);
                   t.bytes().push_back(0x07);
                   t.bytes().resize(164 + 4 + 3);
                   t.Item("Ring", {}, 11);
               },
               -1},
        Broken{"the largest length there is", [](RecordTree& t) { t.Word(INT32_MAX), t.bytes().resize(400); }, 164},
        Broken{"a light of the largest count",
               [](RecordTree& t) {
                   t.Word(INT32_MAX);
                   t.bytes().push_back(0x07);
                   t.bytes().resize(400);
               },
               164},
        Broken{"a negative length", [](RecordTree& t) { t.Word(-2), t.Item("Ring", {}, 11); }, 164},
        Broken{"the most negative length", [](RecordTree& t) { t.Word(INT32_MIN), t.Item("Ring", {}, 11); }, 164},
        Broken{"a length of -1 in the second tree",
               [](RecordTree& t) { t.Word(0), t.Word(-1), t.Item("Ring", {}, 11); }, 168},
        Broken{"a length word with no data after it", [](RecordTree& t) { t.Word(5); }, 164},
        Broken{"a length word cut short", [](RecordTree& t) { t.bytes().push_back(9); }, 164},
        Broken{"another version", [](RecordTree& t) { test::PutLong(t.bytes(), 0, 0x125); }, 0},
        Broken{"no version at all", [](RecordTree& t) { test::PutLong(t.bytes(), 0, 0); }, 0},
        Broken{"a negative building length", [](RecordTree& t) { test::PutLong(t.bytes(), 19, -26); }, 19},
        Broken{"a building block running past the end", [](RecordTree& t) { test::PutLong(t.bytes(), 19, 100000); },
               19}),
    [](const auto& info) { return test::Identifier(info.param.name); });

// Faults after the trees cost the tail, never the records.
struct BrokenTail {
    std::string name;
    // Appends from offset 283, where the second tree still lacks its ending zero; a row that goes
    // on to the links has to call EndTree first.
    std::function<void(RecordTree&)> build;
    TreeTail tail;
};

void PrintTo(const BrokenTail& b, std::ostream* os) { *os << b.name; }

class BrokenTailOfTree : public testing::TestWithParam<BrokenTail> {};

// The record count and tail of the reference walk are checked against literals first, so its
// records can then serve as the expectation for every block size.
TEST_P(BrokenTailOfTree, KeepsTheRecords) {
    RecordTree tree(kPlayer);
    tree.Item("Longsword", {1100, 2100, 0}, 10);  // at 49, ends at 164
    tree.EndTree();                               // 164
    tree.Item("Ring", {}, 11);                    // 168, ends at 283
    GetParam().build(tree);
    const RecordWalk plain = Plain(tree.bytes());
    EXPECT_TRUE(plain.readable());
    EXPECT_EQ(plain.records.size(), 2u);
    EXPECT_EQ(plain.tail, GetParam().tail);
    for (const ReadOptions& way : Blocks()) {
        MemorySource source(tree.bytes());
        const auto walk = ReadRecords(source, way);
        ASSERT_TRUE(walk);
        EXPECT_EQ(walk->records, plain.records) << "block " << way.blockSize;
        EXPECT_EQ(walk->tail, GetParam().tail) << "block " << way.blockSize;
    }
}

using enum TreeTail::State;
// With the second zero word in place the links begin at 287. Three of them end at 287 + 4 + 3 * 39
// = 408, so resizing to 380 cuts the entries but keeps the count of 3. A word of -1 is read as the
// unsigned count UINT32_MAX. A surplus byte makes the tail unreadable rather than missing, from
// 287 + 4 + 39 + 4 + 8 = 342, with both counts kept.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTailOfTree,
    testing::Values(BrokenTail{"the second tree ends with the file", [](RecordTree&) {}, Tail(Missing, 1, 283)},
                    BrokenTail{"no links after the trees", [](RecordTree& t) { t.EndTree(); }, Tail(Missing, 2, 287)},
                    BrokenTail{"links and no active links", [](RecordTree& t) { t.EndTree(), t.Links(3); },
                               Tail(Missing, 2, 287 + 4 + 117, 3)},
                    BrokenTail{"links running past the end",
                               [](RecordTree& t) { t.EndTree(), t.Links(3), t.bytes().resize(380); },
                               Tail(Missing, 2, 287, 3)},
                    BrokenTail{"the most links a count can say", [](RecordTree& t) { t.EndTree(), t.Word(-1); },
                               Tail(Missing, 2, 287, UINT32_MAX)},
                    BrokenTail{"a count cut short", [](RecordTree& t) { t.EndTree(), t.bytes().push_back(1); },
                               Tail(Missing, 2, 287)},
                    BrokenTail{"a byte after the active links",
                               [](RecordTree& t) { t.EndTree(), t.Links(1), t.ActiveLinks(2), t.bytes().push_back(0); },
                               Tail(Unreadable, 2, 287 + 4 + 39 + 4 + 8, 1, 2)},
                    BrokenTail{"three links, one of type 7, and two active links",
                               [](RecordTree& t) { t.EndTree(), t.Links(3, 7), t.ActiveLinks(2); },
                               Tail(Complete, 2, 0, 3, 2)}),
    [](const auto& info) { return test::Identifier(info.param.name); });

// The game writes both trees, each ended by its zero, then both link lists:
// a file cut anywhere before their end, even exactly at a record's end, is
// one still being written, and only a whole one reads as whole.
TEST(RecordWalk, OnlyAFileWithEveryPartOfItsTailIsWhole) {
    // The cuts fall on boundaries where the records alone look fine. At 279 the first tree lacks
    // only its zero word; at 283 it has ended, so the second tree is named instead. At 700 the
    // links' count is present but its entries are not, so the offset stays 696. At 100 the cut is
    // inside a record, and that message takes the place of the incomplete one.
    const Small& s = SmallTree();
    const auto why = [&](std::size_t size) {
        MemorySource source(Bytes(s.bytes.begin(), s.bytes.begin() + static_cast<std::ptrdiff_t>(size)));
        return WhyNotWhole(source);
    };
    const std::pair<std::size_t, const char*> cuts[] = {
        {164, "the save is incomplete: the file ends at offset 164, inside the location tree"},
        {279, "the save is incomplete: the file ends at offset 279, inside the location tree"},
        {283, "the save is incomplete: the file ends at offset 283, inside the nonworld tree"},
        {692, "the save is incomplete: the file ends at offset 692, inside the nonworld tree"},
        {696, "the save is incomplete: the file ends inside the links, from offset 696"},
        {700, "the save is incomplete: the file ends inside the links, from offset 696"},
        {778, "the save is incomplete: the file ends inside the links, from offset 778"},
        {785, "the save is incomplete: the file ends inside the links, from offset 778"},
        {100, "records unreadable from offset 49"},
    };
    for (const auto& [size, text] : cuts) EXPECT_EQ(why(size), std::optional<std::string>(text)) << size;
    // An empty result means the save is whole; 785 bytes, one fewer, still gives a reason.
    EXPECT_EQ(why(s.bytes.size()), std::nullopt);
}

// The name begins 71 bytes into the data and has room for 32. A 75-byte record therefore leaves 75
// - 71 = 4 characters, "Long", and a 71-byte one leaves none. Ids run from 1 in the order added,
// so the record with id n is found at index n - 1.
TEST(RecordWalk, NamesAreCutAtTheirZeroAtTheFieldsEndOrAtTheRecordsEnd) {
    RecordTree tree(kPlayer);
    tree.Item(std::string(40, 'N'), {}, 1);       // longer than its field
    tree.Record({0x02, {}, 2}, "Longsword", 75);  // the record ends 4 bytes in
    tree.Record({0x02, {}, 3}, "Unseen", 71);     // no room for a name
    tree.Record({0x21, {}, 4}, "Pile text");      // a type that keeps no name
    tree.Record({0x12, {}, 5}, "Skeleton");       // a monster's
    // The character types and a creature's marker keep names; a quest
    // person and a short marker do not.
    tree.Record({0x2C, {}, 6}, "Corpse");
    tree.Record({0x2D, {}, 7}, "Person");
    tree.Record({0x2E, {}, 8}, "Townsman");
    // Type 0x22 appears twice, and only the record built by Character keeps its name, so the type
    // alone does not decide this.
    tree.Character({0x22, {}, 9}, "Spawned");
    tree.Record({0x22, {}, 10}, "Marker text");
    tree.Record({0x41, {}, 11}, "Questor");
    tree.Record({0x08, {}, 12}, "Flat");
    tree.Close();
    MemorySource source(tree.bytes());
    const auto walk = ReadRecords(source);
    ASSERT_TRUE(walk);
    // The count has to stop the test on failure, since the lines below index up to 11.
    ASSERT_EQ(walk->records.size(), 12u);
    EXPECT_EQ(walk->tail.state, TreeTail::State::Complete);
    EXPECT_EQ(walk->records[5].name(), "Corpse");
    EXPECT_EQ(walk->records[6].name(), "Person");
    EXPECT_EQ(walk->records[7].name(), "Townsman");
    EXPECT_EQ(walk->records[8].name(), "Spawned");
    EXPECT_FALSE(walk->records[9].hasName());
    EXPECT_FALSE(walk->records[10].hasName());
    EXPECT_FALSE(walk->records[11].hasName());
    EXPECT_EQ(walk->records[0].name(), std::string(32, 'N'));
    EXPECT_EQ(walk->records[1].name(), "Long");
    EXPECT_FALSE(walk->records[2].hasName());
    EXPECT_FALSE(walk->records[3].hasName());
    EXPECT_EQ(walk->records[4].name(), "Skeleton");
}

// The record spans 49 + 4 + 5000 = 5053, more than all but the largest block size, so the walk has
// to carry its position across many blocks to find the next one. Close ends both trees and adds
// two empty lists, hence a complete tail with zero counts.
TEST(RecordWalk, ARecordLongerThanABlockIsSteppedOver) {
    RecordTree tree(kPlayer);
    tree.Record({0x0E, {}, 1}, {}, 5000);
    tree.Item("Ring", {}, 2);
    tree.Close();
    ExpectWalk(tree.bytes(),
               {{Rec(49, 5000, 0x0E, 1), Rec(5053, 111, 0x02, 2, {}, "Ring")},
                std::nullopt,
                Tail(TreeTail::State::Complete, 2)},
               "a long record");
}

// The callback runs before the bad length at 164 is reached, so one record has already been handed
// over when the walk fails. A caller that streams must look at the summary before relying on what
// it collected; ReadRecords returns no records in that case.
TEST(RecordWalk, TheStreamingWalkSaysWhenWhatItPassedMustBeDropped) {
    RecordTree tree(kPlayer);
    tree.Item("Ring", {}, 1);
    tree.Word(-7);
    MemorySource source(tree.bytes());
    std::size_t passed = 0;
    const auto summary = WalkRecords(source, [&](const Record&) { ++passed; });
    ASSERT_TRUE(summary);
    EXPECT_EQ(passed, 1u);
    EXPECT_EQ(summary->unreadable, RecordsUnreadable{164});
    EXPECT_EQ(summary->unreadable->Text(), "records unreadable from offset 164");
}

TEST(RecordWalk, FilesWithoutRecordsAndTheTypeWords) {
    for (const Bytes& bytes : {Bytes{}, Bytes(16, 0), test::SaveTree({1, 2, 3}).bytes()}) {
        MemorySource source(bytes);
        const auto walk = ReadRecords(source);
        ASSERT_TRUE(walk);
        EXPECT_EQ(walk->unreadable, RecordsUnreadable{0});
    }
    // A header and an empty building block are a tree with no records.
    RecordWalk none;
    // The empty building block leaves just its length word, so the file ends at 19 + 4 = 23.
    // Nothing is cut there, so the walk is readable and only the tail is missing.
    none.tail.state = TreeTail::State::Missing;
    none.tail.offset = 23;
    ExpectWalk(RecordTree(kPlayer, 0x126, 0).bytes(), none, "no records");
    EXPECT_EQ(RecordTypeWord(0x21), "treasure pile");
    EXPECT_EQ(RecordTypeWord(0x41), "quest person");
    // A type without a word of its own gives an empty string.
    EXPECT_EQ(RecordTypeWord(0x99), "");
}

}  // namespace
}  // namespace tarnholt
