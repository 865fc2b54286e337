// The item scan, held to the plain reference reading.
#include "savegame/itemscan.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

#include "fixture.h"
#include "flakysource.h"
#include "reference.h"
#include "savegame/printable.h"
#include "scratchfile.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::SaveTree;

std::vector<std::string> Names(const Bytes& bytes, ReadOptions options = {}) {
    MemorySource file(bytes);
    auto scan = ScanItems(file, options);
    EXPECT_TRUE(scan);
    std::vector<std::string> names;
    if (scan)
        for (const auto& item : scan->items) names.push_back(item.name);
    return names;
}

TEST(ItemScan, ListsNearNamesInFileOrderWithTheirPositions) {
    SaveTree tree({1000, 2000, 30});
    const auto sword = tree.Item("Longsword", {1500, 2500, 900});
    tree.Item("Far away", {900000, 2000, 0});
    tree.Item("Long shirt", {-18000, -17000, -5000});
    tree.Item("Longsword", {1000, 2000, 30});
    MemorySource file(tree.bytes());
    const auto scan = ScanItems(file);
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->player, (MapPos{1000, 2000, 30}));
    ASSERT_EQ(scan->items.size(), 3u);
    EXPECT_EQ(scan->items[0], (FoundItem{"Longsword", static_cast<std::int64_t>(sword), {1500, 2500, 900}}));
    EXPECT_EQ(scan->items[1].name, "Long shirt");
    EXPECT_EQ(scan->items[2].name, "Longsword");
    EXPECT_EQ(scan->lastJudged, (MapPos{1000, 2000, 30}));
}

TEST(ItemScan, RunLengths) {
    // The player stands where "xxxx" groups point, so that the tail of a long
    // run, whose group lies inside the run itself, is near too; the records'
    // own groups are near without being printable runs themselves.
    SaveTree tree({0x78787878, 0x78787878, 0});
    const MapPos here{0x78788001, 0x78788001, 0};
    tree.Item("abc", here);                 // three bytes: never judged
    tree.Item("abcd", here);                // four: judged
    tree.Item(std::string(70, 'x'), here);  // 63, then the 64th belongs to no run, then 6
    tree.Item("Ring{of}", here);            // '{' ends a run
    EXPECT_EQ(Names(tree.bytes()),
              (std::vector<std::string>{"abcd", std::string(63, 'x'), std::string(6, 'x'), "Ring"}));
}

TEST(ItemScan, ARunOfExactly63IsWholeAndTheNextByteStartsAfresh) {
    const MapPos here{0x71717171, 0x71717171, 0};
    SaveTree tree(here);
    tree.Item(std::string(63, 'q') + "\x01" + "tail", here);
    EXPECT_EQ(Names(tree.bytes()), (std::vector<std::string>{std::string(63, 'q'), "tail"}));
}

// Blank and 'z' are the ends of the printable range; the bytes just outside
// it, and 0x7F and the high half, end a run. Long zeros after the names let
// the vector code, not only the byte-at-a-time tail, meet them.
TEST(ItemScan, TheEdgesOfThePrintableRange) {
    const MapPos here{5, 5, 5};
    SaveTree tree(here);
    tree.Item(" zap z ", here);
    for (const char* end : {"\x1F", "{", "~", "\x7F", "\x80", "\xFF"})
        tree.Item(std::string("Wand") + end + "Rod", here);
    tree.Raw(std::string(300, '\0'));
    for (const bool portableOnly : {false, true})
        EXPECT_EQ(Names(tree.bytes(), {1 << 18, portableOnly}),
                  (std::vector<std::string>{" zap z ", "Wand", "Wand", "Wand", "Wand", "Wand", "Wand"}))
            << (portableOnly ? "portable" : "vector");
}

TEST(ItemScan, ARunEndingAtTheEndOfTheFileIsJudged) {
    SaveTree tree;
    tree.Item("Amulet", {});
    tree.bytes().pop_back();  // drop the zero after the name
    EXPECT_EQ(Names(tree.bytes()), (std::vector<std::string>{"Amulet"}));
}

struct NearCase {
    const char* what;
    MapPos item;
    bool listed;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.what; }

class NearTest : public testing::TestWithParam<NearCase> {};

TEST_P(NearTest, StrictlyWithin20000OnBothHorizontalAxes) {
    for (const bool portableOnly : {false, true}) {
        SaveTree tree({100, -100, 50});
        tree.Item("Quest item", GetParam().item);
        EXPECT_EQ(Names(tree.bytes(), {1 << 18, portableOnly}).size(), GetParam().listed ? 1u : 0u);
    }
}

// The player stands at X 100, Y -100, U 50.
INSTANTIATE_TEST_SUITE_P(
    Boundary, NearTest,
    testing::Values(NearCase{"19999 east and north", {20099, 19899, 50}, true},
                    NearCase{"19999 west and south", {-19899, -20099, 50}, true},
                    NearCase{"19999 east and south", {20099, -20099, 50}, true},
                    NearCase{"19999 west and north", {-19899, 19899, 50}, true},
                    NearCase{"20000 east", {20100, -100, 50}, false}, NearCase{"20000 west", {-19900, -100, 50}, false},
                    NearCase{"20000 north", {100, 19900, 50}, false}, NearCase{"20000 south", {100, -20100, 50}, false},
                    NearCase{"19999 east but 20000 north", {20099, 19900, 50}, false},
                    NearCase{"20000 west but 19999 south", {-19900, -20099, 50}, false},
                    NearCase{"right there", {100, -100, 50}, true}, NearCase{"far below", {100, -100, INT32_MAX}, true},
                    NearCase{"far above", {100, -100, INT32_MIN}, true}),
    [](const auto& info) { return test::Identifier(info.param.what); });

TEST(ItemScan, FarApartExtremesAreNeverNear) {
    // INT32_MAX - INT32_MIN wraps to -1 in 32 bits, which would look near.
    SaveTree tree({INT32_MIN, INT32_MIN, 0});
    tree.Item("Wrapped", {INT32_MAX, INT32_MAX, 0});
    EXPECT_TRUE(Names(tree.bytes()).empty());
    EXPECT_FALSE(IsNear({INT32_MAX, 0, 0}, {INT32_MIN, 0, 0}));
    EXPECT_FALSE(IsNear({0, INT32_MIN, 0}, {0, INT32_MAX, 0}));
}

TEST(ItemScan, ARunStartingInTheFirst64BytesHasNoPositionAndIsNotListed) {
    for (std::size_t first : {0, 16, 63}) {
        Bytes bytes(200, 0);
        test::PutText(bytes, first, "Early");
        EXPECT_TRUE(Names(bytes).empty()) << first;
    }
    Bytes bytes(200, 0);
    test::PutText(bytes, 64, "Just in");
    EXPECT_EQ(Names(bytes), (std::vector<std::string>{"Just in"}));
}

TEST(ItemScan, AFileWithNoLongRunsListsNothing) {
    Bytes bytes(300, 0);
    test::PutText(bytes, 100, "abc");
    test::PutText(bytes, 150, "xyz");
    EXPECT_TRUE(Names(bytes).empty());
}

TEST(ItemScan, TooShortForThePlayerPositionIsAnError) {
    MemorySource file(Bytes(15, 'a'));
    EXPECT_FALSE(ScanItems(file));
}

using Fault = test::FlakySource::Fault;

// Six near names with long stretches of zeros between them, so that a scan
// takes several reads even at the full block size.
Bytes SixNearNames() {
    SaveTree tree({0, 0, 0});
    for (const char* name : {"Longsword", "Long shirt", "Iron helm", "Gold pieces", "Letter", "Amulet"}) {
        tree.Item(name, {1, 1, 1});
        tree.Raw(std::string(100000, '\0'));
    }
    return tree.bytes();
}

const std::vector<std::string> kSixNearNames = {"Longsword",   "Long shirt", "Iron helm",
                                                "Gold pieces", "Letter",     "Amulet"};

TEST(ItemScan, AFailedReadAnywhereIsAnErrorRatherThanAShortList) {
    const Bytes bytes = SixNearNames();
    for (const ReadOptions options : {ReadOptions{}, ReadOptions{1 << 16, false}, ReadOptions{1 << 16, true}}) {
        test::FlakySource clean(bytes, 0, Fault::Fails);
        const auto whole = ScanItems(clean, options);
        ASSERT_TRUE(whole);
        std::vector<std::string> names;
        for (const auto& item : whole->items) names.push_back(item.name);
        ASSERT_EQ(names, kSixNearNames);
        ASSERT_GE(clean.reads(), 3) << "too few reads to fail after the first block";
        for (int bad = 1; bad <= clean.reads(); ++bad) {
            test::FlakySource file(bytes, bad, Fault::Fails);
            const auto scan = ScanItems(file, options);
            ASSERT_FALSE(scan) << "read " << bad << " of " << clean.reads() << ", block " << options.blockSize;
            EXPECT_EQ(scan.error().path, "flaky.dat");
            EXPECT_EQ(scan.error().reason, "Input/output error");
        }
    }
}

// A short read says the file ends there: what lies before is listed as it
// would be for a file of that length, and nothing after.
TEST(ItemScan, AShortReadEndsTheFileThere) {
    const Bytes bytes = SixNearNames();
    // The first block reads all 600 kB, and reports half of them: three names.
    test::FlakySource halved(bytes, 2, Fault::ComesUpShort);
    const auto scan = ScanItems(halved, {1 << 20, false});
    ASSERT_TRUE(scan);
    std::vector<std::string> names;
    for (const auto& item : scan->items) names.push_back(item.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Longsword", "Long shirt", "Iron helm"}));

    // Cut at every read in turn, inside names and between them.
    const test::GameDir scratch;
    SaveTree small({0, 0, 0});
    for (const char* name : {"Longsword", "Long shirt", "Iron helm"}) small.Item(name, {1, 1, 1});
    for (const bool portableOnly : {false, true}) {
        for (int bad = 1;; ++bad) {
            test::FlakySource file(small.bytes(), bad, Fault::ComesUpShort);
            const auto cut = ScanItems(file, {16, portableOnly});
            if (file.cutAt() < 0) break;  // fewer reads than that
            if (bad == 1) {
                EXPECT_FALSE(cut) << "the player's position came up short";
                continue;
            }
            // The player's position was read whole before the cut, and no
            // name before byte 64 counts, so a cut inside the first 16 bytes
            // is as good as one after them.
            const auto end = static_cast<std::size_t>(std::max<std::int64_t>(file.cutAt(), 16));
            const auto expected =
                reference::ScanItems(test::ScratchFile(scratch.path(), small.bytes().data(), end).get());
            ASSERT_TRUE(cut) << "cut at " << file.cutAt();
            EXPECT_EQ(cut->items, expected->items) << "cut at " << file.cutAt();
            EXPECT_EQ(cut->lastJudged, expected->lastJudged) << "cut at " << file.cutAt();
        }
    }
}

// The vector path and the plain fallback, at block sizes from a byte to more
// than the file, so that runs straddle every kind of block edge.
std::vector<ReadOptions> EveryWayOfReading() {
    std::vector<ReadOptions> ways;
    for (bool portableOnly : {false, true})
        for (std::size_t block : {1, 2, 7, 63, 64, 127, 128, 129, 200, 256, 1000, 1 << 18})
            ways.push_back({block, portableOnly});
    return ways;
}

void ExpectScanLikePlain(const test::GameDir& scratch, const Bytes& bytes, const std::string& what) {
    const auto expected = reference::ScanItems(test::ScratchFile(scratch.path(), bytes.data(), bytes.size()).get());
    ASSERT_TRUE(expected);
    for (const ReadOptions& way : EveryWayOfReading()) {
        MemorySource file(bytes);
        const auto scan = ScanItems(file, way);
        ASSERT_TRUE(scan);
        EXPECT_EQ(scan->items, expected->items)
            << what << ", block " << way.blockSize << (way.portableOnly ? ", portable" : "");
        EXPECT_EQ(scan->lastJudged, expected->lastJudged) << what << ", block " << way.blockSize;
        EXPECT_EQ(scan->player, expected->player);
    }
}

TEST(ItemScan, MatchesThePlainReadingForAnyBlockSize) {
    const test::GameDir scratch;
    for (std::uint32_t seed = 1; seed <= 12; ++seed)
        ExpectScanLikePlain(scratch, test::RandomSaveTree(seed, 3000 + seed * 517), "seed " + std::to_string(seed));
}

// One stretch of printable bytes of each telling length, then a short run, at
// every offset within and across 16-byte lanes and 64-byte masks. With the player at "xxxx" the
// runs whose position group lies inside the stretch are near; with the player
// at zero, those whose group lies in the zeros before it.
TEST(ItemScan, StretchesAtEveryOffsetMatchThePlainReading) {
    const test::GameDir scratch;
    for (std::size_t len : {3, 4, 5, 15, 16, 17, 62, 63, 64, 65, 66, 126, 127, 128, 129, 200})
        for (std::size_t at = 256; at < 256 + 80; ++at)
            for (const std::int32_t player : {0, 0x78787878}) {
                SaveTree tree({player, player, 0}, at);
                tree.Raw(std::string(len, 'x'))
                    .Raw(
                        "\x01"
                        "abcd"
                        "\x02")
                    .Raw(std::string(150, '\0'));
                ExpectScanLikePlain(scratch, tree.bytes(), std::to_string(len) + " at " + std::to_string(at));
            }
}

TEST(PrintableBits, EveryByteValueInEveryLane) {
    std::mt19937 rng(7);
    std::uint8_t bytes[64];
    for (int round = 0; round < 256 + 1000; ++round) {
        // First each value at each lane beside its neighbours in turn, then noise.
        for (int k = 0; k < 64; ++k)
            bytes[k] = static_cast<std::uint8_t>(round < 256 ? k * 3 + round : static_cast<int>(rng()));
        std::uint64_t expected = 0;
        for (int k = 0; k < 64; ++k)
            if (bytes[k] >= 32 && bytes[k] <= 122) expected |= std::uint64_t{1} << k;
        EXPECT_EQ(portable::PrintableBits(bytes), expected) << round;
#if defined(__SSE2__)
        EXPECT_EQ(sse2::PrintableBits(bytes), expected) << round;
#endif
    }
}

}  // namespace
}  // namespace tarnholt
