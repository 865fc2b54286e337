/*
 * Builds small save files in memory, searches them for a text through Find, and checks the name,
 * offsets and position that each match reports. Searches are chained by handing one match's
 * searchPos to the next call as its start, until nothing is found. The earlier tests use hand-made
 * bytes and the default read options. The last two vary the block size and portableOnly, neither
 * of which may change a result: one compares against reference::Search on random trees, the other
 * plants a text at known offsets.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "reference.h"
#include "savegame/questsearch.h"
#include "scratchfile.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::SaveTree;

// A failed search is recorded as a test failure and then returned as no match, so a caller that
// expects no match still fails on a read error. Each call opens its own source, so from is all
// that carries over from an earlier search.
std::optional<QuestMatch> Find(const Bytes& bytes, std::string_view pattern, std::int64_t from = 0,
                               ReadOptions options = {}) {
    MemorySource file(bytes);
    auto result = SearchSaveTree(file, pattern, from, options);
    EXPECT_TRUE(result);
    return result ? *result : std::nullopt;
}

TEST(QuestSearch, SearchThenAgainWalksThroughTheMatches) {
    SaveTree tree;
    const auto sword = tree.Item("Longsword", {10, 20, 30});
    // The two positions differ, and this one is negative, so a match that took its neighbour's
    // group or lost the sign would show.
    const auto shirt = tree.Item("Long shirt", {-1, -2, -3});
    tree.Item("Short sword", {});

    auto first = Find(tree.bytes(), "Long");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Longsword");
    EXPECT_EQ(first->first, static_cast<std::int64_t>(sword));
    EXPECT_EQ(first->searchPos, static_cast<std::int64_t>(sword + 3));  // the match's last byte
    EXPECT_EQ(first->pos, (MapPos{10, 20, 30}));

    auto second = Find(tree.bytes(), "Long", first->searchPos);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Long shirt");
    EXPECT_EQ(second->first, static_cast<std::int64_t>(shirt));
    EXPECT_EQ(second->pos, (MapPos{-1, -2, -3}));

    EXPECT_FALSE(Find(tree.bytes(), "Long", second->searchPos));
}

TEST(QuestSearch, IsCaseSensitive) {
    SaveTree tree;
    tree.Item("Longsword", {});
    EXPECT_FALSE(Find(tree.bytes(), "long"));
    EXPECT_TRUE(Find(tree.bytes(), "Long"));
}

struct FoundCase {
    // A std::string because the bytes may include a zero, as in "Dagger\0rest", whose length of 11
    // is given explicitly. The pattern and name are C strings and end at their first zero.
    std::string file;
    const char* pattern;
    const char* name;
};

class FoundTest : public testing::TestWithParam<FoundCase> {};

TEST_P(FoundTest, FindsEveryOccurrenceAndExtendsThroughPrintableBytes) {
    SaveTree tree;
    tree.Raw(GetParam().file);
    const auto match = Find(tree.bytes(), GetParam().pattern);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->name, GetParam().name);
}

// The name starts at the match, so bytes before it are left out: in "aab" the try at offset 0
// breaks on the second 'a', which must itself be tried as a start, and gives "ab".
INSTANTIATE_TEST_SUITE_P(
    Files, FoundTest,
    testing::Values(
        // A partial match that breaks does not hide one that begins inside it.
        FoundCase{"aab", "ab", "ab"}, FoundCase{"aaab", "aab", "aab"}, FoundCase{"LoLongsword", "Long", "Longsword"},
        FoundCase{"Ax", "Ax", "Ax"},                        // two characters is enough
        FoundCase{std::string("Dagger\0rest", 11), "Dag", "Dagger"},  // a zero byte ends the name
        FoundCase{"Mace{x}", "Ma", "Mace"},                 // so does '{'
        FoundCase{"Salt & <b>pepper</b>", "Salt", "Salt & <b>pepper</b>"}));

TEST(QuestSearch, ConsecutiveMatchesMayShareOneByte) {
    SaveTree tree;
    tree.Raw("aaa");
    const auto first = Find(tree.bytes(), "aa");
    ASSERT_TRUE(first);
    const auto second = Find(tree.bytes(), "aa", first->searchPos);
    ASSERT_TRUE(second);
    // The first match covers bytes 0 and 1 of the three and the next search starts on byte 1, so
    // it finds bytes 1 and 2. From byte 2 only one 'a' is left, too few for a third.
    EXPECT_EQ(second->first, first->first + 1);
    EXPECT_FALSE(Find(tree.bytes(), "aa", second->searchPos));
}

TEST(QuestSearch, FoundNameIsCutAt59) {
    SaveTree tree;
    tree.Raw(std::string(80, 'z'));
    // The limit of 59 counts the matched text too: "zz" gains 57 more characters, a text of 58
    // just one. The run of 80 is longer than every limit tested here, so the cut never comes from
    // the run ending.
    EXPECT_EQ(Find(tree.bytes(), "zz")->name, std::string(59, 'z'));
    EXPECT_EQ(Find(tree.bytes(), std::string(58, 'z'))->name, std::string(59, 'z'));
    // A text of 59 or more is taken whole, and past 63 it is cut to 63.
    EXPECT_EQ(Find(tree.bytes(), std::string(61, 'z'))->name, std::string(61, 'z'));
    EXPECT_EQ(Find(tree.bytes(), std::string(70, 'z'))->name, std::string(63, 'z'));
}

TEST(QuestSearch, ATextShorterThanTwoIsNotSearched) {
    SaveTree tree;
    tree.Raw("xxxx");
    EXPECT_FALSE(Find(tree.bytes(), ""));
    EXPECT_FALSE(Find(tree.bytes(), "x"));
}

TEST(QuestSearch, AMatchInTheFirst64BytesIsPassedOverToTheNext) {
    Bytes bytes(200, 0);
    test::PutText(bytes, 10, "Gem");
    test::PutText(bytes, 62, "Gem");  // begins before 64, ends after it
    // Checked before the third "Gem" is written, so that neither early one can be hidden by a
    // later match. A position group sits 64 bytes before its name, and a match at 10 or 62 has no
    // room for one.
    EXPECT_FALSE(Find(bytes, "Gem"));
    test::PutText(bytes, 150, "Gem of light");
    test::PutGroup(bytes, 150 - 64, {7, 8, 9});
    const auto match = Find(bytes, "Gem");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->first, 150);
    EXPECT_EQ(match->pos, (MapPos{7, 8, 9}));
}

TEST(QuestSearch, AMatchAtTheVeryEndOfTheFile) {
    SaveTree tree;
    tree.Raw("Skull");
    const auto match = Find(tree.bytes(), "Skull");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->name, "Skull");
    EXPECT_EQ(match->searchPos, static_cast<std::int64_t>(tree.bytes().size() - 1));
    // One character longer than what the file holds: the search must not match past the last byte.
    EXPECT_FALSE(Find(tree.bytes(), "Skulls"));
}

TEST(QuestSearch, MatchesThePlainReadingForAnyBlockSize) {
    test::GameDir scratch;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // The larger trees take several reads even at the full block size.
        const Bytes bytes = test::RandomSaveTree(seed, seed % 3 == 0 ? 40000 : 4000);
        // The reference reads through a FILE*, so the same bytes are also put on disk.
        const test::ScratchFile file(scratch.path(), bytes.data(), bytes.size());
        std::FILE* f = file.get();
        for (const std::string pattern : {"ab", "xyz", "a a", "{|", "qq", "aba", "zzab"}) {
            for (bool portableOnly : {false, true}) {
                // A block of 1 is shorter than every pattern, so matches spread over several
                // blocks are covered as well.
                for (std::size_t block : {1, 2, 5, 64, 4096, 1 << 18}) {
                    std::int64_t from = 0;
                    // Follows at most 50 matches per pattern, which also ends the loop if a search
                    // stops moving forward.
                    for (int round = 0; round < 50; ++round) {
                        const auto expected = reference::Search(f, pattern, from);
                        const auto got = Find(bytes, pattern, from, {block, portableOnly});
                        ASSERT_EQ(got, expected) << "seed " << seed << " '" << pattern << "' block " << block
                                                 << (portableOnly ? ", portable" : "");
                        if (!got) break;
                        // Both searches agreed on this match, so they go on from the same place.
                        from = got->searchPos;
                    }
                }
            }
        }
    }
}

// Each text at every offset across 16-byte lanes, 8-byte words and block
// edges, after near misses that share the bytes the search looks at first.
TEST(QuestSearch, FindsTheTextAtEveryOffsetPastNearMisses) {
    struct Case {
        std::string text, miss;
    };
    const Case cases[] = {
        {"ab", "bba"},                                 // two bytes
        {"aba", "abba"},                               // ends as it begins
        {"Longsword", "Longswork"},                    // differs at the end
        {"Longsword", "Lxngsword"},                    // differs inside
        {std::string(63, 'q'), std::string(62, 'q')},  // one byte throughout, full length
    };
    for (const Case& c : cases) {
        // Forty offsets in a row reach each alignment to 16 bytes, and so to 8, at least twice.
        for (std::size_t at = 200; at < 200 + 40; ++at) {
            Bytes bytes(at, 0);
            // At 66 the near miss lies beyond the first 64 bytes, where matches are passed over
            // anyway.
            test::PutText(bytes, 66, c.miss);
            // The 1 leaves a zero byte between the near miss and the text. With 62 and 63 'q's and
            // at 200, the miss fills 137 to 198; without the gap the two runs would join and match
            // before 200.
            test::PutText(bytes, at - c.miss.size() - 1, c.miss);
            test::PutText(bytes, at, c.text);
            bytes.resize(bytes.size() + at % 3, 0);  // the match at or near the very end
            for (bool portableOnly : {false, true}) {
                // 15, 16 and 17 put block edges just under, on and just over a 16-byte lane.
                for (std::size_t block : {1, 15, 16, 17, 100, 1 << 18}) {
                    const auto match = Find(bytes, c.text, 0, {block, portableOnly});
                    ASSERT_TRUE(match) << c.text << " at " << at << ", block " << block;
                    EXPECT_EQ(match->first, static_cast<std::int64_t>(at)) << c.text << ", block " << block;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tarnholt
