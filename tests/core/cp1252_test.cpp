// The code page's conversions both ways.
#include "savegame/cp1252.h"

#include <gtest/gtest.h>
#include <ostream>

#include "fixture.h"

namespace tarnholt {
namespace {

struct CodePageCase {
    const char* what;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const CodePageCase& c, std::ostream* os) { *os << c.what; }

class CodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageTest, DecodesAndEncodesBack) {
    EXPECT_EQ(Cp1252ToUtf8(GetParam().bytes), GetParam().utf8);
    EXPECT_EQ(Utf8ToCp1252(GetParam().utf8), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Bytes, CodePageTest,
                         testing::Values(CodePageCase{"plain ASCII", "Longsword", "Longsword"},
                                         CodePageCase{"a Latin-1 letter",
                                                      "Ca\xEF"
                                                      "ra",
                                                      "Ca\u00EFra"},
                                         CodePageCase{"the code page's own letters", "\x80 \x8A \x9F",
                                                      "\u20AC \u0160 \u0178"},
                                         CodePageCase{"an unassigned byte and the last", "\x81\xFF", "\u0081\u00FF"},
                                         CodePageCase{"nothing", "", ""}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

// Windows-1252 from 0x80 to 0x9F, as the code page's chart gives it; the five
// bytes it leaves unassigned stand for the C1 controls of the same value.
constexpr const char* kHighHalf[32] = {
    "\u20AC", "\u0081", "\u201A", "\u0192", "\u201E", "\u2026", "\u2020", "\u2021",  // 80..87
    "\u02C6", "\u2030", "\u0160", "\u2039", "\u0152", "\u008D", "\u017D", "\u008F",  // 88..8F
    "\u0090", "\u2018", "\u2019", "\u201C", "\u201D", "\u2022", "\u2013", "\u2014",  // 90..97
    "\u02DC", "\u2122", "\u0161", "\u203A", "\u0153", "\u009D", "\u017E", "\u0178",  // 98..9F
};

TEST(CodePage, EveryByteFrom80To9FAsTheChartHasIt) {
    for (int b = 0x80; b <= 0x9F; ++b) {
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(Cp1252ToUtf8(byte), kHighHalf[b - 0x80]) << std::hex << "byte 0x" << b;
        EXPECT_EQ(Utf8ToCp1252(kHighHalf[b - 0x80]), byte) << std::hex << "byte 0x" << b;
    }
}

TEST(CodePage, EveryOtherByteIsTheCharacterOfTheSameNumber) {
    for (int b = 0; b <= 0xFF; ++b) {
        if (b >= 0x80 && b <= 0x9F) continue;
        const std::string byte(1, static_cast<char>(b));
        // U+0000..U+007F are one byte in UTF-8; U+00A0..U+00BF are C2 and the
        // byte, U+00C0..U+00FF are C3 and the byte less 0x40.
        const std::string utf8 = b < 0x80   ? byte
                                 : b < 0xC0 ? std::string("\xC2") + static_cast<char>(b)
                                            : std::string("\xC3") + static_cast<char>(b - 0x40);
        EXPECT_EQ(Cp1252ToUtf8(byte), utf8) << std::hex << "byte 0x" << b;
        EXPECT_EQ(Utf8ToCp1252(utf8), byte) << std::hex << "byte 0x" << b;
    }
}

TEST(CodePage, TextTheCodePageCannotSpellHasNoBytes) {
    EXPECT_FALSE(Utf8ToCp1252("\u4E2D"));
    EXPECT_FALSE(Utf8ToCp1252("\xF0\x9F\x97\xA1"));
    EXPECT_FALSE(Utf8ToCp1252("\xC3"));    // cut short
    EXPECT_FALSE(Utf8ToCp1252("\u0080"));  // a C1 control the code page spells as the euro sign
    EXPECT_FALSE(Utf8ToCp1252("\u009F"));
    // Characters spelt in more bytes than they need are no UTF-8.
    EXPECT_FALSE(Utf8ToCp1252("\xC1\x81"));          // "A"
    EXPECT_FALSE(Utf8ToCp1252("\xC0\x80"));          // a zero byte
    EXPECT_FALSE(Utf8ToCp1252("\xE0\x83\xA9"));      // "\xE9"
    EXPECT_FALSE(Utf8ToCp1252("\xF0\x82\x82\xAC"));  // the euro sign
}

TEST(CodePage, WellFormedUtf8) {
    for (const std::string_view good : {"", "plain", "\u00E9", "\u20AC", "\U0001F5E1", "\uFFFD"})
        EXPECT_TRUE(IsUtf8(good)) << good;
    for (const std::string_view bad : {"\xFF", "\xC3", "a\x80", "\xC1\x81", "\xE0\x83\xA9", "\xED\xA0\x80",
                                       "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"})
        EXPECT_FALSE(IsUtf8(bad)) << testing::PrintToString(bad);
}

}  // namespace
}  // namespace tarnholt
