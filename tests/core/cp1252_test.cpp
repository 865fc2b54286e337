#include <gtest/gtest.h>

#include "savegame/cp1252.h"

namespace tarnholt {
namespace {

struct CodePageCase {
    std::string bytes;
    std::string utf8;
};

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, DecodesAndEncodesBack) {
    EXPECT_EQ(Cp1252ToUtf8(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Bytes, CodePageTest,
                         testing::Values(CodePageCase{"Longsword", "Longsword"},
                                         CodePageCase{"Ca\xEF" "ra", "Ca\u00EFra"},
                                         CodePageCase{"\x80 \x8A \x9F", "\u20AC \u0160 \u0178"},
                                         CodePageCase{"\x81\xFF", "\u0081\u00FF"}, CodePageCase{"", ""}));

TEST(CodePage, TextTheCodePageCannotSpellHasNoBytes) {
    EXPECT_FALSE(Utf8ToCp1252("\u4E2D"));
    EXPECT_FALSE(Utf8ToCp1252("\xF0\x9F\x97\xA1"));
    EXPECT_FALSE(Utf8ToCp1252("\xC3"));  // cut short
}

}  // namespace
}  // namespace tarnholt
