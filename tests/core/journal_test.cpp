// Each quest's journal: the logbook's entries joined with the quest's texts
// from ARENA2, the symbols filled from the save, and the quest's name.

#include "savegame/journal.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "fixture.h"
#include "questfixture.h"
#include "questtextfixture.h"
#include "savegame/quests.h"

namespace tarnholt {
namespace {

using test::Bytes;
using Lines = std::vector<std::string>;

constexpr MapPos kPlayer{100000, 200000, 512};
// Minutes in a day. The logbook's times count whole days from zero, so minute 5 * 1440 = 7200 is
// day 5, shown as the 6th of the month.
constexpr std::uint32_t kDay = 1440;

// A dungeon with the player, Aldric Vane; a brass lamp (21) on the floor; a
// quest place (50) in Castle Wayrest; a quest person (60) of faction 41 who
// keeps no name; the logbook; and quest 7, "K0C00Y06" of faction 42, whose
// texts call the lamp "lamp", the person "guide" and the place "keep".
Bytes JournalTree(bool inLogbook = true) {
    test::RecordTree tree(kPlayer);
    tree.Character({0x03, kPlayer, 1}, "Aldric Vane");
    tree.Item("Brass lamp", {101000, 200000, 512}, 21);
    // The data must reach past the name, which starts 71 + 26 bytes in; the 4 added when writing
    // it steps over what comes before the data at the returned offset. That leaves 32 + 4 = 36
    // bytes for the 14 letters of "Castle Wayrest".
    const std::size_t place = tree.Record({0x28, {}, 50}, {}, 71 + 26 + 32 + 4);
    test::PutText(tree.bytes(), place + 4 + 71 + 26, "Castle Wayrest");
    const std::size_t person = tree.Record({0x41, {101000, 201000, 512}, 60});
    // Faction 41 fits in one byte, so setting this byte alone is enough. The record gets no name,
    // which is what makes the journal fall back to "[the person]".
    tree.bytes()[person + 4 + 25] = 41;
    tree.EndTree();
    tree.Record({0x27, {}, 700});
    // Without the quest in it the logbook is still there and well formed: the same entries belong
    // to quest 9, so a lookup for quest 7 finds none.
    const Bytes book = test::LogbookData(
        {{inLogbook ? std::int16_t{7} : std::int16_t{9}, {{1000, 3 * kDay + 10}, {1001, 5 * kDay}}, "Castle Wayrest"}});
    // Sized for the whole book up front, because the copy below overwrites bytes in place and does
    // not make the tree grow.
    const std::size_t logbook = tree.Record({0x18, {}, 710, 0, 700, 0x27}, {}, 71 + book.size());
    std::copy(book.begin(), book.end(), tree.bytes().begin() + static_cast<std::ptrdiff_t>(logbook + 4 + 71));
    // The ids 21, 60 and 50 must be those of the lamp, person and place records above, or the
    // quest's things would have no record to take names from.
    Bytes quest = test::QuestData("K0C00Y06", 42, false, {21}, {60}, {50});
    // These names must match the words between underscores in kTexts, whatever the number of
    // underscores before them: both _lamp_ and ___keep_ are filled.
    test::AddTextVars(quest, {{"lamp", 0, 0}, {"guide", 3, 0}, {"keep", 4, 0}});
    tree.Quest({0x0E, {}, 800, 0, 700, 0x27}, quest);
    tree.Close();
    return tree.bytes();
}

// 0xFC ends a line and 0xFF parts one wording from the next, of which the journal is expected to
// show the first. The literal is broken after \xFC because the A of "Ask" is a hex digit and would
// otherwise be read as part of the escape.
const Bytes kTexts = test::QuestTextFile({
    {1000,
     "Fetch the _lamp_ for %pcn.\xFC"
     "Ask _guide_ in ___keep_.\xFC"},
    {1001, "On %qdt you reached %cn.\xFFOn %qdt you came to %cn."},
});

// A game folder whose slot 3 holds the tree and the faction names. It starts without quest texts,
// so a test that wants them calls Texts before Read.
struct Game {
    test::GameDir dir;
    explicit Game(bool inLogbook = true) {
        dir.SixNames();
        dir.Tree(3, JournalTree(inLogbook));
        test::WriteFile(dir.SlotDir(3) / "SAVEVARS.DAT",
                        test::SaveVars({{41, "The Knights of the Owl"}, {42, "The Mages Guild"}}));
    }
    void Texts(const std::string& path, const Bytes& bytes) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        test::WriteFile(dir.path() / path, bytes);
    }
    // The expectations here only record a failure and go on, so each caller asserts the number of
    // quests again before it indexes the list.
    QuestList Read() {
        auto list = ReadQuests(dir.path(), 3);
        EXPECT_TRUE(list);
        EXPECT_EQ(list->quests.size(), 1u);
        return list ? std::move(*list) : QuestList{};
    }
};

TEST(Journal, EntriesNewestFirstDatedPlacedAndFilledFromTheSave) {
    Game game;
    game.Texts("ARENA2/K0C00Y06.QRC", kTexts);
    const QuestList list = game.Read();
    ASSERT_EQ(list.quests.size(), 1u);
    const Quest& quest = list.quests[0];
    // The title joins the name of faction 42, from SAVEVARS.DAT, with the place of the logbook's
    // latest entry.
    EXPECT_EQ(QuestTitle(quest, list), "The Mages Guild, in Castle Wayrest");
    EXPECT_EQ(QuestCode(quest), "K0C00Y06");

    const QuestJournal& j = quest.journal;
    EXPECT_TRUE(j.inLogbook);
    EXPECT_FALSE(j.textsMissing) << j.textsMissing.value_or("");
    ASSERT_EQ(j.entries.size(), 2u);
    // The book stores message 1000 before 1001; the journal turns them round.
    EXPECT_EQ(j.entries[0].messageId, 1001);
    EXPECT_EQ(j.entries[0].minute, 5 * kDay);
    EXPECT_EQ(j.entries[0].date, "6th of Morning Star");
    EXPECT_EQ(j.entries[0].place, "Castle Wayrest");
    EXPECT_EQ(j.entries[0].lines, Lines{"On 6th of Morning Star you reached Castle Wayrest."});
    // The logbook keeps the latest entry's place only; the person keeps no
    // name, so the text says what they are.
    EXPECT_EQ(j.entries[1].date, "4th of Morning Star");
    EXPECT_EQ(j.entries[1].place, std::nullopt);
    EXPECT_EQ(j.entries[1].lines,
              (Lines{"Fetch the Brass lamp for Aldric Vane.", "Ask [the person] in Castle Wayrest."}));

    // The person is named by their faction, the place by its town.
    ASSERT_EQ(quest.things.size(), 3u);
    // Things follow the order of QuestData's lists: the lamp is 0, the person 1 and the place 2.
    EXPECT_EQ(quest.things[1].record->factionName(), "The Knights of the Owl");
    EXPECT_EQ(quest.things[2].record->placeName(), "Castle Wayrest");
}

TEST(Journal, WithoutItsTextsAQuestKeepsEverythingElseAndSaysWhereTheyWouldBe) {
    struct Case {
        const char* what;
        std::string path;  // where a file is written, empty: none
        Bytes bytes;
        std::string missing;
    };
    Bytes damaged = kTexts;
    // The index length is a little-endian 16-bit number at the start of the file, so 0x40 in its
    // high byte makes it 0x4000 plus the untouched low byte, at least 16384. The expected message
    // below is built from the same sum.
    damaged[1] = 0x40;  // an index longer than the file
    // The last row is one byte over the limit, the smallest size that must be refused.
    const Case cases[] = {
        {"no ARENA2 folder", "", {}, "no ARENA2 folder beside the saves"},
        {"no such file", "ARENA2/OTHER.QRC", kTexts, ""},  // the system's own words
        {"a damaged index", "ARENA2/K0C00Y06.QRC", damaged,
         "damaged: its index (" + std::to_string(0x4000 + kTexts[0]) + " bytes) runs past the end of the file"},
        {"too large", "ARENA2/K0C00Y06.QRC", Bytes(kMaxQuestTextSize + 1, 0), "larger than a quest's texts can be"},
    };
    for (const Case& c : cases) {
        // A new folder for each row, so that a text file written for one cannot be found by the
        // next.
        Game game;
        if (!c.path.empty()) game.Texts(c.path, c.bytes);
        const QuestList list = game.Read();
        ASSERT_EQ(list.quests.size(), 1u) << c.what;
        const QuestJournal& j = list.quests[0].journal;
        ASSERT_TRUE(j.textsMissing) << c.what;
        // Only the beginning is compared, so a row need not know the full wording of the reason.
        EXPECT_TRUE(j.textsMissing->starts_with(c.missing)) << c.what << ": " << *j.textsMissing;
        // The file would be ARENA2/<name>.QRC below the game folder.
        EXPECT_TRUE(j.textFile.ends_with("K0C00Y06.QRC")) << j.textFile;
        ASSERT_EQ(j.entries.size(), 2u) << c.what;
        EXPECT_EQ(j.entries[0].date, "6th of Morning Star");
        EXPECT_EQ(j.entries[0].place, "Castle Wayrest");
        // Dates and places come from the logbook and survive; only the lines need the text file.
        EXPECT_TRUE(j.entries[0].lines.empty());
        EXPECT_EQ(list.quests[0].things.size(), 3u);
    }
}

TEST(Journal, TheTextFileIsFoundWhateverItsLetterCase) {
    Game game;
    // Both the folder and the file are in small letters while the quest's own name is in capitals,
    // so on a file system that tells case apart an exact path would miss them.
    game.Texts("arena2/k0c00y06.qrc", kTexts);
    const QuestList list = game.Read();
    ASSERT_EQ(list.quests.size(), 1u);
    EXPECT_FALSE(list.quests[0].journal.textsMissing) << list.quests[0].journal.textsMissing.value_or("");
    ASSERT_EQ(list.quests[0].journal.entries.size(), 2u);
    EXPECT_EQ(list.quests[0].journal.entries[1].lines.size(), 2u);
}

TEST(Journal, AQuestOutsideTheLogbookIsNamedByItsFactionOrItsCode) {
    Game game(false);
    game.Texts("ARENA2/K0C00Y06.QRC", kTexts);
    QuestList list = game.Read();
    ASSERT_EQ(list.quests.size(), 1u);
    EXPECT_FALSE(list.quests[0].journal.inLogbook);
    EXPECT_TRUE(list.quests[0].journal.entries.empty());
    EXPECT_EQ(QuestTitle(list.quests[0], list), "The Mages Guild");
    // Taking the name out of the list already read reaches the last fallback, the quest's code,
    // without building a second save.
    list.quests[0].factionName.reset();
    EXPECT_EQ(QuestTitle(list.quests[0], list), "Quest K0C00Y06");
}

TEST(Logbook, ReadsEachSlotInUseAndNothingFromAShortRecord) {
    // The second slot's id is negative, so ids have to be read as signed numbers.
    const Bytes book = test::LogbookData({{7, {{1000, 60}, {1001, 120}}, "Daggerfall"}, {-3, {{1200, 5}}, ""}});
    const auto read = ParseLogbook(book);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->questSlots.size(), 2u);
    EXPECT_EQ(read->questSlots[0].questId, 7);
    // Messages and minutes run in parallel: index 1 in both is the entry {1001, 120}.
    EXPECT_EQ(read->questSlots[0].messages[1], 1001);
    EXPECT_EQ(read->questSlots[0].minutes[1], 120u);
    EXPECT_EQ(read->questSlots[0].place, "Daggerfall");
    // Compares addresses: the lookup points into questSlots and makes no copy, so its result is
    // good only as long as the logbook is.
    EXPECT_EQ(read->ForQuest(-3), &read->questSlots[1]);
    EXPECT_EQ(read->ForQuest(0), nullptr);
    // A record cut short gives no logbook at all, not the slots that would still fit. The book
    // itself must have at least 3007 bytes for first() to be defined.
    EXPECT_FALSE(ParseLogbook(std::span(book).first(3007)));
}

}  // namespace
}  // namespace tarnholt

namespace tarnholt {
namespace {

TEST(Journal, AnItemsNameNeverShowsTheGamesMacroRaw) {
    EXPECT_EQ(ShownItemName("%it of Fire"), "[item] of Fire");
    // Each occurrence is replaced, not just the first.
    EXPECT_EQ(ShownItemName("Ring of %it and %it"), "Ring of [item] and [item]");
    // A percent sign that does not start the macro stays as it is.
    EXPECT_EQ(ShownItemName("50% off"), "50% off");
    EXPECT_EQ(ShownItemName("Caf\xE9"), "Caf\u00E9");  // the code page's letters as UTF-8
}

}  // namespace
}  // namespace tarnholt
