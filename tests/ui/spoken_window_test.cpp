// The main window by ear: the phrases its announcer speaks after each action,
// the roles and names a screen reader finds, and the focus staying put.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <utility>

#include "app/widgets/announcer.h"
#include "app/widgets/reviewtext.h"
#include "app/window/mainwindow.h"
#include "app/window/spokenwords.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::ClickEntry;
using test::Window;

namespace {

const MapPos kPlayer{1000, 2000, 500};

void MakeGame(test::GameDir& game) {
    game.SixNames();
    test::SaveTree tree(kPlayer);
    tree.Item("Longsword", {1500, 1000, 500});
    tree.Item("Long shirt", {-3000, 6000, 500});
    game.Tree(0, tree.bytes());
    game.Tree(5, test::Bytes(10, 0));
}

// What the announcer says at the end of this turn.
QString Said(const Window& window) {
    QCoreApplication::processEvents();
    return window.w.announcer().lastPhrase();
}

}  // namespace

class SpokenWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        QCoreApplication::processEvents();
        return {*window_};
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    void cleanup() { window_.reset(); }

    void eachPhraseFromItsValues_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const QString& phrase, const char* expected) {
            QTest::newRow(name) << phrase << QString::fromUtf8(expected);
        };
        row("found with facts and way",
            foundPhrase("Ruby Amulet", "quest item", "East 900, North 1300, Up 256; about 0.8 blocks away"),
            "Ruby Amulet, quest item. East 900, North 1300, Up 256; about 0.8 blocks away");
        row("facts on two lines, two sentences",
            foundPhrase("Silver key", "item in a container\nDirections to its holder", "East 1500, North 1100, Up 0"),
            "Silver key, item in a container. Directions to its holder. East 1500, North 1100, Up 0");
        row("found without facts", foundPhrase("Bone key", " ", "straight below you"), "Bone key. straight below you");
        row("not found with its hint", notFoundPhrase("Not found once", "Did you mean \"Longsword\"?"),
            "Not found once. Did you mean \"Longsword\"?");
        row("not found again, no hint", notFoundPhrase("Not found again", ""), "Not found again");
        row("a sentence's own stop is kept", notFoundPhrase("Not searched.", "Too short"), "Not searched. Too short");
        row("position, each axis once", positionPhrase("Player", MapPos{200000, -300, 64}),
            "Player at east-west 200000, north-south -300, up-down 64");
        row("position unknown", positionPhrase("Player", std::nullopt), "Player's position unknown");
        row("a chosen save", chosenSavePhrase("Deep in Castle Wayrest", MapPos{1, 2, 3}),
            "Deep in Castle Wayrest. Player at east-west 1, north-south 2, up-down 3");
        row("a button's state without its marks",
            buttonStatePhrase(QString::fromUtf8("&Search\u200A\u2717"), "the last search found nothing"),
            "Search: the last search found nothing");
        row("the way with its distance", wayPhrase({900, 1300, -256}, QStringLiteral("about 0.8 blocks away")),
            "East 900, North 1300, Up 256; about 0.8 blocks away");
    }
    void eachPhraseFromItsValues() {
        QFETCH(QString, phrase);
        QFETCH(QString, expected);
        QCOMPARE(phrase, expected);
    }

    // The window is a frame and its foot a status bar named by its text.
    void theWindowIsAFrameWithAStatusBar() {
        const Window window = Open();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window.w);
        QCOMPARE(frame->role(), QAccessible::Window);
        QAccessibleInterface* status = QAccessible::queryAccessibleInterface(window.get<QLabel>("statusLine"));
        QCOMPARE(status->role(), QAccessible::StatusBar);
        window.w.showStatus(QStringLiteral("Slot 1 'Outside Daggerfall' saved at 05:51: now shown"));
        QCOMPARE(status->text(QAccessible::Name),
                 QStringLiteral("Slot 1 'Outside Daggerfall' saved at 05:51: now shown"));
        QCOMPARE(Said(window), QStringLiteral("Slot 1 'Outside Daggerfall' saved at 05:51: now shown"));
    }

    // Choosing a save says its name and the player's position.
    void aChosenSaveSaysThePosition() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        QCOMPARE(Said(window), QStringLiteral("Save game 0. Player at east-west 1000, north-south 2000, up-down 500"));
        ClickEntry(window.saveList(), 5);
        QVERIFY2(Said(window).startsWith(QStringLiteral("Save game 5. Player's position unknown")),
                 qPrintable(Said(window)));
    }

    // After the search and its buttons Tab reaches the result, whose lines
    // the arrow keys review one by one, then the readouts, one Tab stop,
    // each axis said once.
    void theResultAndThePositionsAreTabStops() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        auto* result = window.get<ReviewText>("result");
        QWidget* positions = window.get<QWidget>("coordinates");
        window.again()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.again(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), result);
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Name), QStringLiteral("Result"));
        QTest::keyClick(result, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), positions);
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(positions);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Positions"));
        QCOMPARE(panel->text(QAccessible::Description),
                 QStringLiteral("Player at east-west 1000, north-south 2000, up-down 500. Item's position unknown"));

        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        // A save without records: no facts under the name.
        QCOMPARE(result->lines(),
                 QStringList({"Longsword", "Go East 500", "Go South 1000", "Go Up 0", "about 0.5 blocks away"}));
        result->setFocus(Qt::TabFocusReason);
        QTest::keyClick(result, Qt::Key_Down);
        QTest::keyClick(result, Qt::Key_Down);
        QCOMPARE(result->textCursor().block().text(), QStringLiteral("Go South 1000"));
        // Not found: the result says so.
        window.searchEdit()->setText(QStringLiteral("Axe"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(result->lines().first(), QStringLiteral("Not found once"));
    }

    // Reviewing the screen, a screen reader reads each readout once with its
    // row and axis; the headings above and beside them are left out.
    void theReviewSaysEachAxisOnce() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        for (const char* heading :
             {"eastWestHeading", "upDownHeading", "northSouthHeading", "playerHeading", "itemHeading"}) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window.get<QLabel>(heading));
            QVERIFY2(read->state().invisible, heading);
            QVERIFY(!read->text(QAccessible::Name).isEmpty());
        }
        QAccessibleInterface* readout = QAccessible::queryAccessibleInterface(window.get<QLabel>("playerEastWest"));
        QVERIFY(!readout->state().invisible);
        QCOMPARE(readout->text(QAccessible::Name), QStringLiteral("Player east-west: 1000"));
    }

    // Search from the box, Again from the keyboard and a failed search: the
    // outcome is said once each, and the focus stays where the player left it.
    void eachSearchIsSaidOnceAndTheFocusStays() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        Said(window);
        QLineEdit* edit = window.searchEdit();
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(QStringLiteral("Long"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        // 1118 units across the map, to a tenth of a 2048-unit block.
        QCOMPARE(Said(window), QStringLiteral("Longsword. East 500, South 1000, Up 0; about 0.5 blocks away"));
        QCOMPARE(QApplication::focusWidget(), edit);

        window.again()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window.again(), Qt::Key_Space);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QVERIFY2(Said(window).startsWith(QStringLiteral("Long shirt. West 4000, North 4000, Up 0; about ")),
                 qPrintable(Said(window)));
        QCOMPARE(QApplication::focusWidget(), window.again());
        QTest::keyClick(window.again(), Qt::Key_Space);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        // The result, then the focused button's new state, in one phrase.
        QCOMPARE(Said(window), QStringLiteral("Not found again. Again: no further item holds the text"));

        edit->setFocus(Qt::TabFocusReason);
        edit->setText(QStringLiteral("L"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        // With the hint under the name.
        QCOMPARE(Said(window), QStringLiteral("Not found once. The search needs at least 2 characters."));
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // The table's cells say their column, the quest mark and the row's place.
    void theItemTableIsReadByEar() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        Said(window);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QTRY_COMPARE(window.itemList()->count(), 2);
        QCOMPARE(Said(window), QStringLiteral("2 names listed"));
        const QAbstractItemModel* model = window.itemList()->model();
        QVERIFY2(model->index(0, 0).data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral("row 1 of 2")),
                 qPrintable(model->index(0, 0).data(Qt::AccessibleTextRole).toString()));
        QVERIFY2(model->index(1, 2).data(Qt::AccessibleTextRole).toString().endsWith(QStringLiteral(" blocks")),
                 qPrintable(model->index(1, 2).data(Qt::AccessibleTextRole).toString()));
    }
    // Tabbing into the search box, a screen reader reads its line whole: one
    // attribute run over all the text, and the line at the caret (at the end,
    // after the select-all) all of it. The focus is told before the text is
    // selected, so that the name is read once, as the focused box's.
    void theSearchBoxIsReadWholeAndOnce() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        QLineEdit* edit = window.searchEdit();
        edit->setText(QStringLiteral("Longsword"));
        window.search()->setFocus(Qt::TabFocusReason);
        QStringList order;
        const QMetaObject::Connection selected =
            connect(edit, &QLineEdit::selectionChanged, edit, [&] { order << QStringLiteral("selected"); });
        edit->setFocus(Qt::TabFocusReason);
        order << QStringLiteral("focus told");
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("Longsword"));
        disconnect(selected);
        QCOMPARE(order, QStringList({"focus told", "selected"}));

        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 9);
        int start = -1;
        int end = -1;
        for (int offset : {0, 4, 8}) {
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, 9));
        }
        QCOMPARE(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), QStringLiteral("Longsword"));
        QCOMPARE(std::pair(start, end), std::pair(0, 9));
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 9));
        // Typing is told as ever: the box's own text, caret and selection.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Longswordx"));
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 10));
        QCOMPARE(text->cursorPosition(), 0);
    }
};

TARNHOLT_QTEST_MAIN(SpokenWindowTest)
#include "spoken_window_test.moc"
