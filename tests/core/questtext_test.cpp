// A quest's .QRC texts as lines, damaged files, the symbols and the game's date.

#include "gamedata/questtext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "questtextfixture.h"

namespace tarnholt {
namespace {

using test::Bytes;
using Lines = std::vector<std::string>;

TEST(QuestText, ControlBytesBecomeLinesAndOnlyTheFirstVariantShows) {
    struct Case {
        const char* what;
        std::string text;
        Lines want;
    };
    const Case cases[] = {
        {"one line to its end byte", "The lantern is lit.", {"The lantern is lit."}},
        {"left and centred line ends",
         "First\xFC"
         "Second\xFD"
         "Third",
         {"First", "Second", "Third"}},
        {"a line end before the end byte leaves no blank line", "Only\xFC", {"Only"}},
        {"an empty line between two stays",
         "Top\xFC\xFC"
         "Bottom",
         {"Top", "", "Bottom"}},
        {"variants: the first only", "Go north.\xFFGo south.\xFFGo west.", {"Go north."}},
        // Position, colour and font take one argument byte, which may look like text.
        {"arguments are no text",
         "\xFB"
         "A"
         "Left\xFA"
         "B"
         "Red\xF9"
         "C"
         "Big",
         {"LeftRedBig"}},
        {"other control bytes are dropped",
         std::string("A\x01\x7F"
                     "B\xF8",
                     5) +
             "C",
         {"ABC"}},
        {"an empty text is one empty line", "", {""}},
    };
    for (const Case& c : cases) {
        Bytes file = test::QuestTextFile({{1011, c.text}});
        std::string why;
        const auto texts = QuestTexts::Parse(file, why);
        ASSERT_TRUE(texts) << c.what << ": " << why;
        const QuestTextLines got = texts->Text(1011);
        EXPECT_FALSE(got.problem) << c.what << ": " << got.problem.value_or("");
        EXPECT_EQ(got.lines, c.want) << c.what;
    }
}

TEST(QuestText, ADamagedFileSaysWhatIsWrongAndTheRestReads) {
    const Bytes good = test::QuestTextFile({{1000, "Kept."}, {1001, "Also kept."}});
    std::string why;
    // The whole index fails only when it does not fit the file.
    {
        Bytes huge = good;
        huge[0] = 0xF0;
        huge[1] = 0xFF;  // 65520 bytes of index in a small file
        EXPECT_FALSE(QuestTexts::Parse(huge, why));
        EXPECT_EQ(why, "its index (65520 bytes) runs past the end of the file");
        EXPECT_FALSE(QuestTexts::Parse(Bytes{0x06}, why));
        EXPECT_EQ(why, "too short for its index");
        EXPECT_FALSE(QuestTexts::Parse(Bytes{}, why));
    }
    // One text's fault costs that text only.
    Bytes outside = good;
    test::PutLong(outside, 2 + 2, 100000);  // text 1000's offset
    auto texts = QuestTexts::Parse(outside, why);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Text(1000).problem, "text 1000 starts at offset 100000, past the file's end");
    EXPECT_EQ(texts->Text(1001).lines, Lines{"Also kept."});
    EXPECT_EQ(texts->Text(1234).problem, "the text file has no text 1234");

    Bytes unended = good;
    unended.pop_back();  // the last text's end byte
    texts = QuestTexts::Parse(unended, why);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->Text(1001).problem, "text 1001 has no end byte");
    EXPECT_EQ(texts->Text(1000).lines, Lines{"Kept."});
    // The sentinel is no text of its own.
    EXPECT_EQ(texts->size(), 2u);
}

TEST(QuestText, SymbolsAreFilledOrSaidPlainlyNeverRaw) {
    const SymbolFill fill = [](const TextSymbol& s) -> std::optional<std::string> {
        if (s.kind == TextSymbol::Kind::Macro && s.word == "pcn") return "Aldric";
        if (s.kind == TextSymbol::Kind::Name && s.word == "lamp" && s.underscores == 1) return "Brass lamp";
        return std::nullopt;
    };
    struct Case {
        std::string line, want;
    };
    const Case cases[] = {
        {"Bring the _lamp_, %pcn.", "Bring the Brass lamp, Aldric."},
        {"It lies in ___lamp_ near ____lamp_.", "It lies in [the town] near [the region]."},
        {"Ask at __lamp_ for =lamp_.", "Ask at [the building] for [lamp]."},
        {"On %qdt at %cn, %xyz said so.", "On [the date] at [the place], [a detail] said so."},
        // Underscores inside a word, a lone percent sign and an unclosed
        // symbol are plain text.
        {"snake_case_ 50% _open", "snake_case_ 50% _open"},
    };
    for (const Case& c : cases) EXPECT_EQ(FillSymbols(c.line, fill), c.want) << c.line;
}

TEST(QuestText, TheDateIsTheDayAndMonthOfTheGameMinute) {
    struct Case {
        std::uint32_t minute;
        const char* want;
    };
    const Case cases[] = {
        {0, "1st of Morning Star"},
        {1439, "1st of Morning Star"},
        {1440 * 1, "2nd of Morning Star"},
        {1440 * 2, "3rd of Morning Star"},
        {1440 * 3 + 600, "4th of Morning Star"},
        // The game writes "th" from the 4th on, the 21st included.
        {1440 * 20, "21th of Morning Star"},
        {1440 * 30, "1st of Sun's Dawn"},
        {1440 * 359, "30th of Evening Star"},
        {1440 * 360 + 1440 * 5, "6th of Morning Star"},  // a year on
        {4294967295u, "17th of Morning Star"},           // the largest minute wraps by whole years
    };
    for (const Case& c : cases) EXPECT_EQ(GameDateText(c.minute), c.want) << c.minute;
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

// The quest's name comes from the save: it never leads out of ARENA2.
TEST(QuestText, AQuestNameThatWouldLeaveArena2OpensNothing) {
    test::GameDir game;
    std::filesystem::create_directories(game.path() / "ARENA2");
    test::WriteFile(game.path() / "SECRET.QRC", test::QuestTextFile({{1, "Not a quest's."}}));
    for (const std::string name : {"../SECRET", "..\\SECRE", "/etc/pas", "C:SECRET", ""}) {
        const QuestTextFile read = ReadQuestTexts(game.path(), name);
        EXPECT_FALSE(read.texts) << name;
        EXPECT_EQ(read.problem, "the quest's name makes no file name") << name;
    }
    test::WriteFile(game.path() / "ARENA2" / "SECRET.QRC", test::QuestTextFile({{1, "A quest's."}}));
    EXPECT_TRUE(ReadQuestTexts(game.path(), "SECRET").texts);
}

}  // namespace
}  // namespace tarnholt
