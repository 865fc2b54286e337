// The status line's words as a table: each kind of line from its values.

#include "app/window/statuswords.h"

#include <QTest>
#include <utility>
#include <vector>

#include "offscreen_main.h"

using namespace tarnholt;

namespace {

using Written = std::vector<std::pair<int, QString>>;

// Default-made, so it adds no clause: rows that use it end after the refresh words, or after the
// cut note.
const ThingNote kNone{};
const ThingNote kFoundAgain{ThingNote::Kind::FoundAgain, QStringLiteral("Longsword")};
const ThingNote kGone{ThingNote::Kind::Gone, QStringLiteral("Long shirt")};
// Written in lower case because it usually follows a semicolon; startOfLine raises the first
// letter when it stands alone.
const QString kCut = QStringLiteral("showing the 20000 nearest of 25000 names");

}  // namespace

class StatusWordsTest : public QObject {
    Q_OBJECT

private slots:
    void eachLineSaysWhatTheReadingDid_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        // The line is built while the table is filled, from values alone: the time comes in as
        // text, so no clock or window is needed.
        const auto row = [](const char* name, const QString& line, const char* expected) {
            QTest::newRow(name) << line << QString::fromUtf8(expected);
        };
        row("ReRead with nothing written", reReadLine("21:14", {}, {Refresh::PositionReRead, {}, kNone}),
            "Saved games read again at 21:14; no save written since; position re-read");
        // Slots keep their given order and number, joined by commas, and Untouched adds nothing
        // after them.
        row("ReRead with two saves written",
            reReadLine("21:14", Written{{1, "Castle"}, {3, "Tower"}}, {Refresh::Untouched, {}, kNone}),
            "Saved games read again at 21:14; written since: slot 1 'Castle', slot 3 'Tower'");
        row("a cut list listed again says so", reReadLine("09:05", {}, {Refresh::ListedAgain, kCut, kNone}),
            "Saved games read again at 09:05; no save written since; position re-read and items listed again; "
            "showing the 20000 nearest of 25000 names");
        // Same kCut as the row above, but PositionReRead lists nothing, so the note is dropped. It
        // is spoken only with a refresh that lists items.
        row("a cut list not listed again says nothing of it",
            reReadLine("09:05", {}, {Refresh::PositionReRead, kCut, kNone}),
            "Saved games read again at 09:05; no save written since; position re-read");
        row("the chosen save changed and the thing was found again",
            changedLine(changedWhat({0}, true, "Scourg Barrow"), "21:14", {Refresh::SearchedAgain, {}, kFoundAgain}),
            "Save 'Scourg Barrow' changed at 21:14; position re-read and searched again; 'Longsword' found again");
        row("listed and searched, the thing gone",
            changedLine(changedWhat({0}, true, "Scourg Barrow"), "21:14", {Refresh::ListedAndSearchedAgain, {}, kGone}),
            "Save 'Scourg Barrow' changed at 21:14; position re-read, items listed and searched again; "
            "'Long shirt' is no longer where it was");
        // The empty braces leave out the refresh clause altogether, and the name in brackets does
        // not reach the line.
        row("an empty slot changed", changedLine(changedWhat({4}, false, "(empty slot 4)"), "21:14", {}),
            "Slot 4 changed at 21:14");
        // With no slot number to give, the line falls back to "Saved games" and the name "x" is
        // not used. Two slots, as in the next row, do the same.
        row("slots the watch cannot tell apart", changedLine(changedWhat({}, true, "x"), "21:14", {}),
            "Saved games changed at 21:14");
        row("the chosen save emptied",
            changedLine(changedWhat({1, 2}, true, "x"), "21:14", {Refresh::NowEmpty, {}, kNone}),
            "Saved games changed at 21:14; the chosen slot holds no saved game");
        row("followed with nothing shown", followedLine(2, "New start", "21:14", {Refresh::PositionRead, {}, kNone}),
            "Slot 2 'New start' saved at 21:14: now shown");
        // The clauses keep a fixed order: refresh, cut note, thing. Unlike changedLine,
        // followedLine leaves out "position re-read" for this same Refresh value, since "now
        // shown" comes first.
        row("followed with a list and a found thing",
            followedLine(2, "New start", "21:14", {Refresh::ListedAndSearchedAgain, kCut, kFoundAgain}),
            "Slot 2 'New start' saved at 21:14: now shown; items listed and searched again; "
            "showing the 20000 nearest of 25000 names; 'Longsword' found again");
        row("still being written", beingWrittenLine("Scourg Barrow", "cut short"),
            "Save 'Scourg Barrow' is still being written (cut short); showing the last reading until it reads whole");
        row("a note as a line of its own", startOfLine(kCut), "Showing the 20000 nearest of 25000 names");
        // Empty text has no first letter to raise and must come back empty.
        row("no words", startOfLine(QString()), "");
    }

    // Runs once for each row. QFETCH finds columns by name and type at run time, so both must
    // match the addColumn calls.
    void eachLineSaysWhatTheReadingDid() {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }
};

TARNHOLT_QTEST_MAIN(StatusWordsTest)
#include "statuswords_test.moc"
