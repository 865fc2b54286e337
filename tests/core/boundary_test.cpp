// Every reader at every boundary: files cut at each length, names and matches
// starting at each offset near the start, a full-length run at the very end.
// The plain byte-at-a-time reading is the judge throughout.

#include <gtest/gtest.h>

#include "fixture.h"
#include "reference.h"
#include "savegame/bytesource.h"
#include "savegame/itemscan.h"
#include "savegame/namesearch.h"
#include "savegame/savenames.h"
#include "savegame/savetree.h"
#include "scratchfile.h"

namespace tarnholt {
namespace {

using test::Bytes;

// Each test's C streams for the plain reading lie in its own scratch folder.
class Boundaries : public testing::Test {
protected:
    void ExpectScanLikePlain(const Bytes& bytes, const std::string& what);
    void ExpectSearchLikePlain(const Bytes& bytes, const std::string& pattern, const std::string& what);
    test::GameDir scratch_;
};

void Boundaries::ExpectScanLikePlain(const Bytes& bytes, const std::string& what) {
    const test::ScratchFile file(scratch_.path(), bytes.data(), bytes.size());
    const auto plain = reference::ScanItems(file.get());
    for (const ReadOptions options :
         {ReadOptions{1, false}, ReadOptions{13, true}, ReadOptions{1 << 18, false}, ReadOptions{1 << 18, true}}) {
        const std::size_t block = options.blockSize;
        MemorySource memory(bytes);
        const auto scan = ScanItems(memory, options);
        ASSERT_EQ(scan.ok(), plain.has_value()) << what;
        if (!scan) continue;
        EXPECT_EQ(scan->items, plain->items) << what << ", block " << block;
        EXPECT_EQ(scan->lastJudged, plain->lastJudged) << what;
    }
}

void Boundaries::ExpectSearchLikePlain(const Bytes& bytes, const std::string& pattern, const std::string& what) {
    const test::ScratchFile file(scratch_.path(), bytes.data(), bytes.size());
    for (const ReadOptions options :
         {ReadOptions{1, false}, ReadOptions{13, true}, ReadOptions{1 << 18, false}, ReadOptions{1 << 18, true}}) {
        const std::size_t block = options.blockSize;
        MemorySource memory(bytes);
        std::int64_t from = 0;
        for (int round = 0; round < 200; ++round) {
            const auto plain = reference::Search(file.get(), pattern, from);
            const auto found = SearchSaveTree(memory, pattern, from, options);
            ASSERT_TRUE(found) << what;
            ASSERT_EQ(*found, plain) << what << ", block " << block << ", from " << from;
            if (!plain) break;
            from = plain->searchPos;
        }
    }
}

// A save tree with a record of each kind: a name at the very end of the file
// comes last, so cutting it exercises every field boundary in turn.
Bytes EveryKindOfRecord() {
    test::SaveTree tree({100, 200, 300});
    tree.Item("Longsword", {110, 190, 0});
    tree.Item(std::string(63, 'R'), {100, 200, 0});
    tree.Item("Long shirt", {-100, 250, 9});
    tree.bytes().pop_back();
    return tree.bytes();
}

TEST_F(Boundaries, EveryTruncationOfASaveTree) {
    const Bytes whole = EveryKindOfRecord();
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size));
        const std::string what = std::to_string(size) + " bytes";
        ExpectScanLikePlain(cut, what);
        ExpectSearchLikePlain(cut, "Long", what);
        ExpectSearchLikePlain(cut, "sword", what);
        ExpectSearchLikePlain(cut, std::string(63, 'R'), what);
        MemorySource memory(cut);
        EXPECT_EQ(ReadPlayerPos(memory).ok(), size >= 16) << what;
    }
}

TEST_F(Boundaries, NamesAndMatchesStartingAtEachOffsetNearTheStart) {
    for (std::size_t first = 0; first <= 70; ++first) {
        Bytes bytes(first + 80, 0);
        test::PutText(bytes, first, "Ebony dagger");
        const std::string what = "name at " + std::to_string(first);
        ExpectScanLikePlain(bytes, what);
        ExpectSearchLikePlain(bytes, "Ebony", what);
        ExpectSearchLikePlain(bytes, "dagger", what);
    }
}

TEST_F(Boundaries, AFullLengthRunAtTheVeryEnd) {
    Bytes bytes(200, 0);
    test::PutText(bytes, 200 - 63, std::string(63, 'Z'));
    ExpectScanLikePlain(bytes, "63 at the end");
    bytes.push_back('Z');  // one more printable byte: the 64th belongs to no run
    ExpectScanLikePlain(bytes, "64 at the end");
    ExpectSearchLikePlain(bytes, "ZZ", "ZZ at the end");
}

TEST_F(Boundaries, TinyAndEmptyFiles) {
    for (const Bytes& bytes : {Bytes{}, Bytes{'a'}, Bytes(15, 'a'), Bytes(16, 'a'), Bytes(64, 'a'), Bytes(65, 'a')}) {
        const std::string what = std::to_string(bytes.size()) + " bytes";
        ExpectScanLikePlain(bytes, what);
        ExpectSearchLikePlain(bytes, "aa", what);
        MemorySource memory(bytes);
        const auto name = ReadSaveName(memory);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->size(), std::min<std::size_t>(bytes.size(), 33));
    }
}

}  // namespace
}  // namespace tarnholt
