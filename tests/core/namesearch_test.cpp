// The search for a name in the save tree, held to the plain reference reading.
#include "savegame/namesearch.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>

#include "fixture.h"
#include "flakysource.h"
#include "reference.h"
#include "scratchfile.h"

namespace tarnholt {
namespace {

using test::Bytes;
using test::SaveTree;

std::optional<NameMatch> Find(const Bytes& bytes, std::string_view pattern, std::int64_t from = 0,
                              ReadOptions options = {}) {
    MemorySource file(bytes);
    auto result = SearchSaveTree(file, pattern, from, options);
    EXPECT_TRUE(result);
    return result ? *result : std::nullopt;
}

TEST(NameSearch, SearchThenAgainWalksThroughTheMatches) {
    SaveTree tree;
    const auto sword = tree.Item("Longsword", {10, 20, 30});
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

TEST(NameSearch, IsCaseSensitive) {
    SaveTree tree;
    tree.Item("Longsword", {});
    EXPECT_FALSE(Find(tree.bytes(), "long"));
    EXPECT_TRUE(Find(tree.bytes(), "Long"));
}

struct FoundCase {
    const char* what;
    std::string file;
    const char* pattern;
    const char* name;
};

void PrintTo(const FoundCase& c, std::ostream* os) { *os << c.what; }

class FoundTest : public testing::TestWithParam<FoundCase> {};

TEST_P(FoundTest, FindsEveryOccurrenceAndExtendsThroughPrintableBytes) {
    SaveTree tree;
    tree.Raw(GetParam().file);
    for (const bool portableOnly : {false, true}) {
        const auto match = Find(tree.bytes(), GetParam().pattern, 0, {1 << 18, portableOnly});
        ASSERT_TRUE(match);
        EXPECT_EQ(match->name, GetParam().name);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FoundTest,
                         testing::Values(
                             // A partial match that breaks does not hide one that begins inside it;
                             // the name is the whole run that the match lies in.
                             FoundCase{"inside a broken match", "aab", "ab", "aab"},
                             FoundCase{"inside a longer broken match", "aaab", "aab", "aaab"},
                             FoundCase{"after a false start", "LoLongsword", "Long", "LoLongsword"},
                             FoundCase{"two characters are enough", "Ax", "Ax", "Ax"},
                             FoundCase{"a zero byte ends the name", std::string("Dagger\0rest", 11), "Dag", "Dagger"},
                             FoundCase{"so does an opening brace", "Mace{x}", "Ma", "Mace"},
                             FoundCase{"and a control byte", "Wand of zeal\x1Fx", "Wand", "Wand of zeal"},
                             FoundCase{"and the delete byte", "Orb\x7Fx", "Or", "Orb"},
                             FoundCase{"and a byte of the high half", "Ring\xE9x", "Ri", "Ring"},
                             FoundCase{"blanks and marks are printable", "Salt & <b>pepper</b>", "Salt",
                                       "Salt & <b>pepper</b>"}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

// A match inside a run of at most 63 printable bytes takes that whole run and
// its position; where the stretch is longer, the run has no position group
// before it, or the text is not all printable, the match starts the name.
struct MidNameCase {
    std::string what;
    std::size_t at;  // where the printable bytes start, zero bytes around them
    std::string text;
    std::string pattern;
    std::string name;  // what the search shows
    bool wholeName;    // the position is the run's, not 64 bytes before the match
};

void PrintTo(const MidNameCase& c, std::ostream* os) { *os << c.what; }

class MidNameTest : public testing::TestWithParam<MidNameCase> {};

TEST_P(MidNameTest, AMatchBelongsToTheListedNameItLiesIn) {
    const MidNameCase& c = GetParam();
    const std::size_t match = c.at + c.text.find(c.pattern);
    Bytes bytes(c.at + c.text.size() + 100, 0);
    test::PutText(bytes, c.at, c.text);
    const MapPos runPos{1, 2, 3};
    // Bytes "AAAABBBBCCCC": printable, so this group may lie inside the run
    // without ending it.
    const MapPos matchPos{0x41414141, 0x43434343, 0x42424242};
    if (c.wholeName)
        test::PutGroup(bytes, c.at - 64, runPos);
    else
        test::PutGroup(bytes, match - 64, matchPos);

    const auto found = Find(bytes, c.pattern);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, c.name);
    EXPECT_EQ(found->first, static_cast<std::int64_t>(match));
    EXPECT_EQ(found->searchPos, static_cast<std::int64_t>(match + c.pattern.size() - 1));
    EXPECT_EQ(found->nameStart, static_cast<std::int64_t>(c.wholeName ? c.at : match));
    EXPECT_EQ(found->pos, c.wholeName ? runPos : matchPos);
}

const std::string k63 = std::string(20, 'A') + "Longsword" + std::string(34, 'B');
const std::string k64 = std::string(15, 'A') + "Longsword" + std::string(40, 'B');

INSTANTIATE_TEST_SUITE_P(
    Runs, MidNameTest,
    testing::Values(MidNameCase{"inside a name", 200, "Longsword", "sword", "Longsword", true},
                    MidNameCase{"at the name's start", 200, "Longsword", "Long", "Longsword", true},
                    MidNameCase{"a name of four", 200, "Gems", "em", "Gems", true},
                    MidNameCase{"a name ended by a brace", 200, "Longsword{x}", "sword", "Longsword", true},
                    MidNameCase{"a name of 63", 200, k63, "Longsword", k63, true},
                    MidNameCase{"a name of 63 searched whole", 200, k63, k63, k63, true},
                    // A stretch longer than a name can be is no name: the match starts
                    // the name, as between names.
                    MidNameCase{"a stretch of 64", 200, k64, "Longsword", "Longsword" + std::string(40, 'B'), false},
                    MidNameCase{"a stretch of 64 matched at its start", 200, k64, k64.substr(0, 20), k64.substr(0, 59),
                                false},
                    MidNameCase{"a stretch of 70 matched at its end", 200, std::string(61, 'B') + "Longsword", "sword",
                                "sword", false},
                    MidNameCase{"a stretch of 400", 200, std::string(300, 'B') + "Longsword" + std::string(91, 'C'),
                                "sword", "sword" + std::string(54, 'C'), false},
                    // Shorter than the scan's names, the run is still the name.
                    MidNameCase{"a run of three", 200, "Map", "ap", "Map", true},
                    MidNameCase{"a run of three at its end", 200, "2Lo", "Lo", "2Lo", true},
                    MidNameCase{"a run of two", 200, "Lo", "Lo", "Lo", true},
                    MidNameCase{"spanning two names", 200, std::string("Longsword\0Long shirt", 20),
                                std::string("sword\0Long", 10), std::string("sword\0Long shirt", 16), false},
                    // A run that starts within the first 64 bytes has no position group.
                    MidNameCase{"in a run that starts at 60", 60, "Longsword", "sword", "sword", false},
                    MidNameCase{"in a name that starts at 64", 64, "Longsword", "sword", "Longsword", true}),
    [](const auto& info) { return test::Identifier(info.param.what); });

TEST(NameSearch, AgainGoesOnAfterAMidNameMatch) {
    SaveTree tree;
    const auto sword = tree.Item("Longsword", {10, 20, 30});
    const auto shortSword = tree.Item("Short sword", {-1, -2, -3});
    const auto first = Find(tree.bytes(), "sword");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Longsword");
    EXPECT_EQ(first->searchPos, static_cast<std::int64_t>(sword + 8));
    const auto second = Find(tree.bytes(), "sword", first->searchPos);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Short sword");
    EXPECT_EQ(second->nameStart, static_cast<std::int64_t>(shortSword));
    EXPECT_EQ(second->pos, (MapPos{-1, -2, -3}));
    EXPECT_FALSE(Find(tree.bytes(), "sword", second->searchPos));
}

TEST(NameSearch, ConsecutiveMatchesMayShareOneByte) {
    SaveTree tree;
    tree.Raw("aaa");
    const auto first = Find(tree.bytes(), "aa");
    ASSERT_TRUE(first);
    const auto second = Find(tree.bytes(), "aa", first->searchPos);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->first, first->first + 1);
    EXPECT_FALSE(Find(tree.bytes(), "aa", second->searchPos));
}

// Where the run starts too early to have a position group before it.
TEST(NameSearch, FoundNameIsCutAt59) {
    SaveTree tree({}, 16);
    tree.bytes().resize(40, 0);
    tree.Raw(std::string(120, 'z'));
    EXPECT_EQ(Find(tree.bytes(), "zz")->name, std::string(59, 'z'));
    EXPECT_EQ(Find(tree.bytes(), std::string(58, 'z'))->name, std::string(59, 'z'));
    // A text of 59 or more is taken whole, and past 63 it is cut to 63.
    EXPECT_EQ(Find(tree.bytes(), std::string(61, 'z'))->name, std::string(61, 'z'));
    EXPECT_EQ(Find(tree.bytes(), std::string(70, 'z'))->name, std::string(63, 'z'));
}

TEST(NameSearch, ATextShorterThanTwoIsNotSearched) {
    SaveTree tree;
    tree.Raw("xxxx");
    EXPECT_FALSE(Find(tree.bytes(), ""));
    EXPECT_FALSE(Find(tree.bytes(), "x"));
}

TEST(NameSearch, AMatchInTheFirst64BytesIsPassedOverToTheNext) {
    Bytes bytes(200, 0);
    test::PutText(bytes, 10, "Gem");
    test::PutText(bytes, 62, "Gem");  // begins before 64, ends after it
    EXPECT_FALSE(Find(bytes, "Gem"));
    test::PutText(bytes, 150, "Gem of light");
    test::PutGroup(bytes, 150 - 64, {7, 8, 9});
    const auto match = Find(bytes, "Gem");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->first, 150);
    EXPECT_EQ(match->pos, (MapPos{7, 8, 9}));
}

TEST(NameSearch, AMatchAtTheVeryEndOfTheFile) {
    SaveTree tree;
    tree.Raw("Skull");
    const auto match = Find(tree.bytes(), "Skull");
    ASSERT_TRUE(match);
    EXPECT_EQ(match->name, "Skull");
    EXPECT_EQ(match->searchPos, static_cast<std::int64_t>(tree.bytes().size() - 1));
    EXPECT_FALSE(Find(tree.bytes(), "Skulls"));
}

using Fault = test::FlakySource::Fault;

// "Long shirt" at 300172, so that at the block size used here the search
// reads many times before it finds it, then reads its position and the rest
// of its name.
Bytes FarShirt() {
    SaveTree tree({}, 300100);
    tree.Item("Long shirt", {7, 8, 9});
    return tree.bytes();
}

TEST(NameSearch, AFailedReadAnywhereIsAnErrorRatherThanNotFound) {
    const Bytes bytes = FarShirt();
    for (const ReadOptions options : {ReadOptions{}, ReadOptions{1 << 15, true}}) {
        test::FlakySource clean(bytes, 0, Fault::Fails);
        const auto found = SearchSaveTree(clean, "Long", 0, options);
        ASSERT_TRUE(found);
        ASSERT_TRUE(*found);
        EXPECT_EQ(**found, (NameMatch{"Long shirt", 300172, 300175, {7, 8, 9}, 300172}));
        ASSERT_GE(clean.reads(), 4) << "too few reads to fail after the first";
        for (int bad = 1; bad <= clean.reads(); ++bad) {
            test::FlakySource file(bytes, bad, Fault::Fails);
            const auto failed = SearchSaveTree(file, "Long", 0, options);
            ASSERT_FALSE(failed) << "read " << bad << " of " << clean.reads() << ", block " << options.blockSize;
            EXPECT_EQ(failed.error().path, "flaky.dat");
            EXPECT_EQ(failed.error().reason, "Input/output error");
        }
    }
}

TEST(NameSearch, AShortReadEndsTheFileThere) {
    SaveTree tree({}, 100);
    tree.Item("Long shirt", {7, 8, 9});  // the name at 172 to 181, a zero at 182
    // The first read brings bytes 64 to 182 and reports half: the file ends
    // at 123, before the name.
    test::FlakySource early(tree.bytes(), 1, Fault::ComesUpShort);
    EXPECT_EQ(*SearchSaveTree(early, "Long", 0), std::nullopt);
    // The position group comes up short: the file changed under the search.
    test::FlakySource group(tree.bytes(), 2, Fault::ComesUpShort);
    const auto changed = SearchSaveTree(group, "Long", 0);
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error().reason, "changed while it was being read");
    // The group and the whole name come in that one read: nothing is read after it.
    test::FlakySource after(tree.bytes(), 3, Fault::ComesUpShort);
    EXPECT_EQ(*SearchSaveTree(after, "Long", 0), (NameMatch{"Long shirt", 172, 175, {7, 8, 9}, 172}));
    EXPECT_EQ(after.reads(), 2);
}

TEST(NameSearch, MatchesThePlainReadingForAnyBlockSize) {
    test::GameDir scratch;
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        // The larger trees take several reads even at the full block size.
        const Bytes bytes = test::RandomSaveTree(seed, seed % 3 == 0 ? 40000 : 4000);
        const test::ScratchFile file(scratch.path(), bytes.data(), bytes.size());
        std::FILE* f = file.get();
        for (const std::string pattern : {"ab", "xyz", "a a", "{|", "qq", "aba", "zzab"}) {
            for (bool portableOnly : {false, true}) {
                for (std::size_t block : {1, 2, 5, 64, 4096, 1 << 18}) {
                    std::int64_t from = 0;
                    for (int round = 0; round < 50; ++round) {
                        const auto expected = reference::Search(f, pattern, from);
                        const auto got = Find(bytes, pattern, from, {block, portableOnly});
                        ASSERT_EQ(got, expected) << "seed " << seed << " '" << pattern << "' block " << block
                                                 << (portableOnly ? ", portable" : "");
                        if (!got) break;
                        from = got->searchPos;
                    }
                }
            }
        }
    }
}

// Each text at every offset across 16-byte lanes, 8-byte words and block
// edges, after near misses that share the bytes the search looks at first.
TEST(NameSearch, FindsTheTextAtEveryOffsetPastNearMisses) {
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
        for (std::size_t at = 200; at < 200 + 40; ++at) {
            Bytes bytes(at, 0);
            test::PutText(bytes, 66, c.miss);
            test::PutText(bytes, at - c.miss.size() - 1, c.miss);
            test::PutText(bytes, at, c.text);
            bytes.resize(bytes.size() + at % 3, 0);  // the match at or near the very end
            for (bool portableOnly : {false, true}) {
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
