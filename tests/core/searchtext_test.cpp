// The search text made from what the user typed, for both front ends.

#include "savegame/searchtext.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

#include "fixture.h"

namespace tarnholt {
namespace {

struct SearchTextCase {
    const char* what;
    std::string typed;  // UTF-8
    std::optional<std::string> searched;
};

void PrintTo(const SearchTextCase& c, std::ostream* os) { *os << c.what; }

class SearchTextTest : public testing::TestWithParam<SearchTextCase> {};

TEST_P(SearchTextTest, IsTheCodePageBytesOfAtMostSixtyThreeCharacters) {
    EXPECT_EQ(SearchTextFromUtf8(GetParam().typed), GetParam().searched);
}

const std::string k63(63, 'a');

INSTANTIATE_TEST_SUITE_P(
    Typed, SearchTextTest,
    testing::Values(SearchTextCase{"plain text as it is", "Long", "Long"},
                    SearchTextCase{"two characters are enough", "Lo", "Lo"},
                    SearchTextCase{"one character is too short", "L", std::nullopt},
                    SearchTextCase{"nothing is too short", "", std::nullopt},
                    // Two bytes in UTF-8 but one character, and one byte in the code page.
                    SearchTextCase{"one accented letter is too short", "\xC3\xAF", std::nullopt},
                    SearchTextCase{"accented letters become code-page bytes", "Ca\xC3\xAFra", "Ca\xEFra"},
                    SearchTextCase{"a character the code page cannot spell", "Long \xE2\x98\x83", std::nullopt},
                    SearchTextCase{"sixty-three characters stay", k63, k63},
                    SearchTextCase{"the sixty-fourth character is cut", k63 + "b", k63},
                    // Sixty-three letters of two UTF-8 bytes each: cut by
                    // characters, never in the middle of one.
                    SearchTextCase{"cut by characters, not bytes",
                                   [] {
                                       std::string s;
                                       for (int i = 0; i < 64; ++i) s += "\xC3\xA9";
                                       return s;
                                   }(),
                                   std::string(63, '\xE9')},
                    // The cut comes first: what lies beyond it is never read.
                    SearchTextCase{"an unspellable character after the cut", k63 + "\xE2\x98\x83", k63}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// Every control character is refused with the reason, wherever it lies in
// the text: C0, DEL and C1 (U+0080 to U+009F, two bytes in UTF-8); their
// neighbours are letters like any other.
TEST(SearchText, RefusesEveryControlCharacterAndNoneElse) {
    const std::pair<std::string, bool> texts[] = {
        {"Lo\x01ng", true},      {"Lo\tng", true},        {"Lo\nng", true},        {"Lo\x1B[2J", true},
        {"Long\x1F", true},      {"\x7FLong", true},      {"Lo\x7Fng", true},      {"Lo\xC2\x80ng", true},
        {"Lo\xC2\x85ng", true},  {"Lo\xC2\x9Fng", true},  {"Lo ng", false},        {"Lo~ng", false},
        {"Lo\xC2\xA0ng", false}, {"Lo\xC3\x80ng", false}, {"Lo\xC3\x9Fng", false},
    };
    for (const auto& [text, refused] : texts) {
        EXPECT_EQ(SearchTextRefusal(text).has_value(), refused) << test::Identifier(text);
        if (refused) {
            EXPECT_EQ(SearchTextFromUtf8(text), std::nullopt) << test::Identifier(text);
            EXPECT_EQ(SearchTextRefusal(text), std::optional<std::string>("the search text holds a control character, "
                                                                          "which no item's name has; type the name's "
                                                                          "letters"));
        } else {
            EXPECT_TRUE(SearchTextFromUtf8(text)) << test::Identifier(text);
        }
    }
}

}  // namespace
}  // namespace tarnholt
