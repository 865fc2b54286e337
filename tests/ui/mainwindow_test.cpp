// The main window: its layout, the search, Again, the choice of saves and the error box.
#include "app/window/mainwindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>
#include <stdexcept>

#include "app/widgets/compasswidget.h"
#include "app/widgets/reviewtext.h"
#include "app/widgets/statuslight.h"
#include "app/window/errorbox.h"
#include "app/window/helpwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::ClickEntry;
using test::Entry;
using test::Window;

namespace {

// The player of slot 0, in the order east-west, north-south, up-down. The distances expected in
// the tests are differences from these numbers, so a change here changes them too.
const MapPos kPlayer{1000, 2000, 500};

const QColor kBlack(0x00, 0x00, 0x00);
// The red of a failed or disabled button. It differs from the needle's red, so the two can be told
// apart by exact comparison.
const QColor kRed(0xB0, 0x00, 0x00);
const QColor kNeedle(0xFF, 0x00, 0x00);
// The green of a button whose search is ready to run or has found something.
const QColor kGreen(0x00, 0x70, 0x00);
const QColor kLime(0x00, 0xFF, 0x00);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);

// Slot 0 holds the help text's own example; slot 1 an item straight below the
// player; slot 5 a save tree too short to hold a position.
void MakeGame(test::GameDir& game) {
    // Names come first, so that the list has six entries whether or not a slot also gets a save
    // tree below.
    game.SixNames();
    test::SaveTree tree(kPlayer);
    // From the player this is 1500 - 1000 = 500 east, 1000 - 2000 = 1000 south and 800 - 500 = 300
    // down, since a larger up-down value lies lower.
    tree.Item("Longsword", {1500, 1000, 800});
    // 899000 units east of the player, too far for "Find Items", which therefore lists three of
    // the four items.
    tree.Item("Far helm", {900000, 2000, 0});
    // The second name with "Long" in it, which gives Again something to go on to. It lies 4000
    // west and 4000 north of the player.
    tree.Item("Long shirt", {-3000, 6000, 200});
    // Lies exactly where the player stands. The ampersand and the tags would change or vanish if a
    // label took the name for markup or a shortcut.
    tree.Item("Salt & <b>pepper</b>", {1000, 2000, 500});
    game.Tree(0, tree.bytes());
    test::SaveTree below({5, 6, 7});
    // East-west and north-south equal the player's, and 307 - 7 = 300 down, so there is a height
    // to tell but no compass direction.
    below.Item("Bone key", {5, 6, 307});
    game.Tree(1, below.bytes());
    game.Tree(5, test::Bytes(10, 0));
}

}  // namespace

// Drives the real main window through clicks and keys and reads the result back from its widgets,
// found by object name. Before each test, and each data row, init() writes a fresh game folder;
// the test may change its files, then calls Open(), and cleanup() destroys the window. Files that
// the start-up state should reflect must be written before Open(); later changes reach the window
// through ReRead or the next read of the save. Expected texts and pixels follow from the positions
// in MakeGame(), so the two must be changed together.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    // Declared after the game folder so that it is destroyed before it: members go in reverse
    // order, and the window was opened on that folder.
    std::unique_ptr<MainWindow> window_;

    // The returned Window refers to the window held in window_ and does not own it. It is valid
    // until cleanup() or a second Open(), which would replace the window beneath it.
    Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        return {*window_};
    }

    // Checks the compass without a needle by sampling pixels. A failing QCOMPARE leaves this
    // helper but not the test that called it: the failure is recorded and the caller runs on.
    static void CheckBareCompass(const Window& window) {
        const QImage picture = window.compassPicture();
        // An odd side gives the disc a centre pixel: indices run from 0 to 168, with 84 in the
        // middle.
        QCOMPARE(picture.size(), QSize(169, 169));
        // The corners lie outside the disc, about 119 pixels from the centre against a radius of
        // about 84, so the button face shows there.
        const QColor face = QApplication::palette().color(QPalette::Button);
        QCOMPARE(picture.pixelColor(0, 0), face);
        QCOMPARE(picture.pixelColor(168, 168), face);
        QCOMPARE(picture.pixelColor(0, 168), face);
        // 44 pixels left of and above the centre is about 62 away, well inside the disc and clear
        // of its white marks.
        QCOMPARE(picture.pixelColor(40, 40), kNavy);
        QCOMPARE(picture.pixelColor(130, 130), kNavy);
        // White marks straight above and straight right of the centre.
        QCOMPARE(picture.pixelColor(84, 20), kWhite);
        QCOMPARE(picture.pixelColor(150, 84), kWhite);
        // Sampling a few points could miss a thin needle lying in an unexpected direction, so the
        // whole picture is scanned for its colour.
        for (int x = 0; x < 169; ++x)
            for (int y = 0; y < 169; ++y) QVERIFY(picture.pixelColor(x, y) != kNeedle);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so files changed by one test
    // do not reach the next.
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    // Runs after a failed test too. The window goes here, before the next init() replaces the
    // folder it was opened on.
    void cleanup() { window_.reset(); }

    void startUpState() {
        const Window window = Open();
        // The dash in the title is not ASCII, hence the UTF-16 literal.
        QCOMPARE(window.w.windowTitle(),
                 QStringLiteral(u"Tarnholt \u2014 ") + QString::fromStdString(game_->path().string()));
        QCOMPARE(window.saveList()->count(), 6);
        QCOMPARE(Entry(window.saveList(), 0), QStringLiteral("Save game 0"));
        QCOMPARE(Entry(window.saveList(), 5), QStringLiteral("Save game 5"));
        // The first save is chosen as if clicked: its position shows.
        QCOMPARE(window.saveList()->currentRow(), 0);
        // Readouts are padded on the left to ten characters: six spaces and "1000". The spaces are
        // part of the expected text.
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("      1000"));
        QCOMPARE(window.text("playerNorthSouth"), QStringLiteral("      2000"));
        QCOMPARE(window.text("playerUpDown"), QStringLiteral("       500"));
        for (const char* label : {"itemEastWest", "itemNorthSouth", "itemUpDown"})
            QCOMPARE(window.text(label), QStringLiteral("?"));
        QCOMPARE(window.text("foundName"), QStringLiteral("???"));
        // These captions without "Go" mean that no search has been made. After a failed search the
        // lines read "Go North-South ?" instead, so the exact wording tells the two states apart.
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("North- South ?"));
        QCOMPARE(window.text("statusLine"), QString());
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Quest Item"));
        // The box already holds a text and slot 0 is a save, so Search is ready at once.
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        // No tick on Again before a search: there is nothing to go on after.
        QCOMPARE(buttonTextColour(window.again()), kBlack);
        QCOMPARE(window.again()->text(), QStringLiteral("&Again"));
        QCOMPARE(buttonTextColour(window.findItems()), kBlack);
        QCOMPARE(window.get<QLabel>("playerEastWest")->palette().color(QPalette::WindowText), kLime);
        QCOMPARE(window.get<QLabel>("itemUpDown")->palette().color(QPalette::WindowText), kYellow);
        // The widgets could show slot 0 while the search still pointed elsewhere, so the state
        // behind them is checked as well.
        QCOMPARE(window.w.searchState().slot, 0);
        QCOMPARE(window.w.searchState().player, kPlayer);
        CheckBareCompass(window);
    }

    // Qt Test pairs this with the test of the same name without "_data" and runs that once per
    // row, each time with a new game folder and window.
    void layoutMatchesTheDesign_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        // A row with width 0 stands for a label that takes its size from its text; its x and y
        // alone are compared.
        const struct {
            const char* name;
            QRect geometry;
            const char* caption;
        } rows[] = {
            {"compass", {432, 184, 169, 169}, ""},
            {"saveList", {416, 8, 201, 137}, ""},
            {"reReadButton", {416, 152, 76, 25}, "&ReRead"},
            {"itemList", {12, 136, 233, 221}, ""},
            {"carriedNote", {12, 360, 233, 42}, ""},
            {"gameFolderButton", {496, 152, 128, 25}, "&Game folder\u2026"},
            {"findItemsButton", {56, 408, 145, 25}, "&Find Items"},
            {"searchButton", {254, 192, 75, 25}, "&Search\u200A\u2713"},
            {"againButton", {333, 192, 70, 25}, "&Again"},
            {"searchEdit", {251, 224, 152, 28}, "Quest Item"},
            {"helpButton", {353, 436, 50, 25}, "?"},
            {"questsButton", {254, 408, 149, 25}, "&Quests\u2026"},
            {"mapButton", {254, 436, 95, 25}, "&Map\u2026"},
            {"playerEastWest", {72, 40, 97, 20}, "      1000"},
            {"playerUpDown", {184, 40, 97, 20}, "       500"},
            {"playerNorthSouth", {296, 40, 97, 20}, "      2000"},
            {"itemEastWest", {72, 64, 97, 20}, "?"},
            {"itemUpDown", {184, 64, 97, 20}, "?"},
            {"itemNorthSouth", {296, 64, 97, 20}, "?"},
            {"itemsHeading", {20, 112, 0, 0}, "Possible Quest Items"},
            {"eastWestHeading", {88, 16, 0, 0}, "East-West"},
            {"northSouthHeading", {304, 16, 0, 0}, "North-South"},
            {"upDownHeading", {208, 16, 0, 0}, "Up-Down"},
            {"playerHeading", {24, 40, 0, 0}, "Player"},
            {"itemHeading", {24, 64, 0, 0}, "Item"},
            {"result", {254, 264, 149, 140}, ""},
            {"goEastWest", {432, 368, 0, 0}, "East-West ?"},
            {"goNorthSouth", {432, 392, 0, 0}, "North- South ?"},
            {"goUpDown", {432, 416, 0, 0}, "Up-Down ?"},
            {"statusLine", {16, 462, 608, 18}, ""},
        };
        // The widget's name doubles as the row's tag, so a failure says which widget it was.
        // Captions are read as UTF-8 because some hold an ellipsis, a hair space or a tick.
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << QString::fromUtf8(row.caption);
    }

    void layoutMatchesTheDesign() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        const Window window = Open();
        // The places in the table hold at this size alone, so a different opening size is reported
        // here first.
        QCOMPARE(window.w.size(), QSize(640, 480));
        // findChild() gives null for an unknown name. The check after it names the missing widget
        // and ends the test before the pointer is used.
        auto* widget = window.w.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // Labels that size themselves to their text are checked by their corner only.
        if (geometry.width() == 0)
            QCOMPARE(window.placeOf(widget).topLeft(), geometry.topLeft());
        else
            QCOMPARE(window.placeOf(widget), geometry);
        // qobject_cast gives null for other kinds of widget, so the two blocks below apply to
        // labels and push buttons and pass over lists and panels.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), caption);
            // Each caption fits its place whole.
            QVERIFY(label->fontMetrics().horizontalAdvance(caption) <= label->width());
        }
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // The stored caption still has its "&", which marks the shortcut letter. It is taken
            // out before measuring because it is not drawn.
            QCOMPARE(button->text(), caption);
            // The caption fits whole between the frame's margins; a status
            // mark may take most of them, leaving two pixels each side.
            const QString shown = QString(caption).remove(QLatin1Char('&'));
            // The hair space comes before a status mark, so its presence shows that the caption
            // carries one. Search, 75 wide with a mark, may hold up to 71 pixels of text; Again,
            // 70 wide without one, up to 58.
            const int margins = shown.contains(QChar(0x200A)) ? 4 : 12;
            QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + margins <= button->width(), qPrintable(shown));
        }
    }

    // Grown to 1000 by 720, the coordinates keep their designed place at the
    // top left: the player's heading and first readout do not move.
    void theCoordinatesStayAtTheTopLeftAsTheWindowGrows() {
        const Window window = Open();
        window.w.resize(640, 480);
        // Lets pending layout events run before the places are read; otherwise both readings could
        // come from an outdated layout and agree for the wrong reason.
        QCoreApplication::processEvents();
        const QRect heading = window.placeOf(window.get<QLabel>("playerHeading"));
        const QRect readout = window.placeOf(window.get<QLabel>("playerEastWest"));
        window.w.resize(1000, 720);
        QCoreApplication::processEvents();
        QCOMPARE(window.placeOf(window.get<QLabel>("playerHeading")), heading);
        QCOMPARE(window.placeOf(window.get<QLabel>("playerEastWest")), readout);
    }

    void aWindowTwiceAsLargeGrowsTheListsAndTheCompassWithoutOverlap() {
        const Window window = Open();
        // A search is made before the window grows so that the compass has a needle to draw at the
        // larger size and the direction lines hold real text.
        ClickEntry(window.saveList(), 0);
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        window.w.resize(1280, 960);
        QCOMPARE(window.w.size(), QSize(1280, 960));

        QList<QWidget*> widgets;
        // Direct children only: a label inside a panel naturally overlaps the panel that holds it.
        // Child widgets that are windows of their own are left out because they have no place in
        // this layout.
        for (QWidget* widget : window.w.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!widget->isWindow() && widget->isVisible()) widgets << widget;
        // The directions panel holds the three lines and the distance; the place line stands alone; the
        // result holds the found name and its facts.
        QCOMPARE(widgets.size(), 20);
        for (QWidget* widget : widgets) {
            QVERIFY2(window.w.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
            // Compares each widget with all the others, so a pair is met twice. The message names
            // both.
            for (QWidget* other : widgets)
                if (other != widget)
                    QVERIFY2(!widget->geometry().intersects(other->geometry()),
                             qPrintable(widget->objectName() + QLatin1String(" overlaps ") + other->objectName()));
        }
        // At the designed size this list is 201 wide, so it must have grown.
        QVERIFY(window.saveList()->width() > 201);
        // Designed 221 high; a gain of 20 pixels or less does not count as growing.
        QVERIFY(window.itemList()->height() > 241);
        const QSize compass = window.compass()->size();
        // The designed side is 169, so the compass must take a good part of the new room and not
        // just a few pixels.
        QVERIFY2(compass.width() >= 300 && compass.height() >= 300,
                 qPrintable(QStringLiteral("%1x%2").arg(compass.width()).arg(compass.height())));
        // The larger disc still shows the needle: dx = 500, dy = -1000 points
        // down and right from its centre.
        const QImage picture = window.compassPicture();
        // The disc is round and centred, so its square has the shorter side of the widget. In a
        // widget of 400 by 360 the side is 360 and the square starts at (20, 0).
        const int side = std::min(compass.width(), compass.height());
        const QPoint corner((compass.width() - side) / 2, (compass.height() - side) / 2);
        // A tenth of the side right and a fifth down keeps the 1 to 2 ratio of 500 east to 1000
        // south. With a side of 300 that is (180, 210), 30 right of and 60 below the centre.
        QCOMPARE(picture.pixelColor(corner + QPoint(side / 2 + side / 10, side / 2 + side / 5)), kNeedle);
        // A quarter in from the top left lies inside the disc on the side away from the needle, so
        // the plain face shows.
        QCOMPARE(picture.pixelColor(corner + QPoint(side / 4, side / 4)), kNavy);
        QCOMPARE(picture.pixelColor(corner + QPoint(side / 2, side / 10)), kWhite);
    }

    // A name wider than its column wraps at its words, its row as tall as
    // its lines, so that it reads whole in the list; found, it reads whole
    // in the result, left of the compass and above the buttons.
    void longNamesWrapWholeInTheirPlaces() {
        const std::string letter = "Letter from the Underking to Lady Brisienna";
        game_->Name(1, "The Mantellan Crux and the long r");
        test::SaveTree tree(kPlayer);
        tree.Item(letter, {1500, 1000, 800});
        game_->Tree(0, tree.bytes());
        const Window window = Open();
        // With no sideways scroll bar, a name that did not wrap could not be read to its end.
        QCOMPARE(window.itemList()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        ClickEntry(window.saveList(), 0);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(Entry(window.itemList(), 0), QString::fromStdString(letter));
        ItemTable* items = window.itemList();
        const QRect cell = test::EntryRect(items, 0);
        const QFontMetrics metrics(items->font());
        // Makes sure the test means something: were the name narrower than the cell, it would fit
        // on one line and the height check would prove nothing about wrapping.
        QVERIFY(metrics.horizontalAdvance(QString::fromStdString(letter)) > cell.width());
        // Works out separately how tall the wrapped name must be. The 1000 is just ample height,
        // and measuring six pixels narrower than the cell allows for some padding.
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, cell.width() - 6, 1000), Qt::TextWordWrap, QString::fromStdString(letter));
        QVERIFY2(
            wrapped.height() <= cell.height(),
            qPrintable(QStringLiteral("%1 lines of text in a row %2 high").arg(wrapped.height()).arg(cell.height())));
        // A short save name gets no tooltip.
        SaveList* saves = window.saveList();
        const QRect first = test::EntryRect(saves, 0);
        // The event goes straight to the viewport, where an item view receives its hovers, so the
        // test does not depend on the real mouse or the tooltip delay.
        QHelpEvent shortHover(QEvent::ToolTip, first.center(), saves->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(saves->viewport(), &shortHover);
        // Retries for a while, since a tooltip may take a moment to disappear.
        QTRY_VERIFY(!QToolTip::isVisible());

        window.searchEdit()->setText(QStringLiteral("Letter"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QString::fromStdString(letter));
        auto* result = window.get<ReviewText>("result");
        QCOMPARE(result->lines().first(), QString::fromStdString(letter));
        // geometry() is measured from the parent, so these comparisons hold as long as the widgets
        // share one. Moving one of them into a panel would call for mapped coordinates.
        QVERIFY(result->geometry().right() < window.compass()->geometry().left());
        QVERIFY(!result->geometry().intersects(window.help()->geometry()));
        QVERIFY(!result->geometry().intersects(window.button("questsButton")->geometry()));
        // Wrapped, not scrolled sideways: every line within the box.
        QVERIFY(result->document()->idealWidth() <= result->viewport()->width());
        // The whole text fits the visible height too, so nothing has to be scrolled to be read.
        QVERIFY(result->document()->size().height() <= result->viewport()->height());
    }

    void tabOrderFollowsTheDesign() {
        const Window window = Open();
        // The order of use: a save, its items, the search and its answer, then the rest.
        QWidget* order[] = {window.saveList(),
                            window.findItems(),
                            window.itemList(),
                            window.onlyItems(),
                            window.searchEdit(),
                            window.search(),
                            window.again(),
                            window.get<QWidget>("result"),
                            window.get<QWidget>("coordinates"),
                            window.button("questsButton"),
                            window.button("mapButton"),
                            window.reRead(),
                            window.gameFolder(),
                            window.help()};
        // The focus chain also runs through labels and panels, which Tab passes over, so it is
        // followed until a widget that accepts Tab. The chain is a ring, so the loop ends as long
        // as one such widget exists.
        const auto nextTabStop = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        // Compares neighbours, so the first wrong step is the one reported. The step from the last
        // entry back round to the first is not checked.
        for (std::size_t i = 1; i < std::size(order); ++i) QCOMPARE(nextTabStop(order[i - 1]), order[i]);
    }

    void reReadKeepsTheChosenSaveAndReadsItsPositionAgain() {
        // Written before the window opens, so that the click on slot 2 has a position to show that
        // differs from the one written later.
        game_->Tree(2, test::SaveTree({-1, -2, -3}).bytes());
        const Window window = Open();
        ClickEntry(window.saveList(), 2);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("        -1"));
        game_->Name(2, "Saved anew");
        game_->Tree(2, test::SaveTree({-100, -200, -300}).bytes());
        // Three clicks in a row show that reading again replaces the entries: if it added to them,
        // the count would no longer be 6.
        for (int i = 0; i < 3; ++i) QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QCOMPARE(window.saveList()->count(), 6);
        QCOMPARE(Entry(window.saveList(), 2), QStringLiteral("Saved anew"));
        QCOMPARE(window.saveList()->currentRow(), 2);
        // The row and the slot of the search are separate, and rebuilding the list could reset
        // either one to 0.
        QCOMPARE(window.w.searchState().slot, 2);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("      -100"));
        QCOMPARE(window.text("playerNorthSouth"), QStringLiteral("      -200"));
        QCOMPARE(window.text("playerUpDown"), QStringLiteral("      -300"));
    }

    void anEmptySlotIsListedGreyedAndHoldsNoSave() {
        // The missing name file alone makes the slot count as empty. The entry stays in the list,
        // so that a row number is still its slot number.
        std::filesystem::remove(game_->SlotDir(4) / "SAVENAME.TXT");
        const Window window = Open();
        QCOMPARE(window.saveList()->count(), 6);
        QCOMPARE(Entry(window.saveList(), 3), QStringLiteral("Save game 3"));
        QCOMPARE(Entry(window.saveList(), 4), QStringLiteral("(empty slot 4)"));
        QCOMPARE(Entry(window.saveList(), 5), QStringLiteral("Save game 5"));
        QCOMPARE(test::EntryData(window.saveList(), 4, Qt::ForegroundRole).value<QBrush>().color(),
                 QColor(0x6E, 0x6E, 0x6E));
        // No brush of its own means that the entry takes the list's usual text colour. It shows
        // that the grey belongs to the empty slot and not to the whole list.
        QCOMPARE(test::EntryData(window.saveList(), 3, Qt::ForegroundRole).value<QBrush>().style(), Qt::NoBrush);
        QCOMPARE(test::EntryData(window.saveList(), 4, Qt::ToolTipRole).toString(),
                 QStringLiteral("no SAVENAME.TXT in SAVE4"));
        // Hovering shows the reason, though the entry is not cut.
        const QRect row = test::EntryRect(window.saveList(), 4);
        QHelpEvent hover(QEvent::ToolTip, row.center(), window.saveList()->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(window.saveList()->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("no SAVENAME.TXT in SAVE4"));
        // Tooltips belong to the application and not to this window, so this one is put away
        // before the test goes on.
        QToolTip::hideText();

        // After a search in slot 0, the empty slot clears every number.
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        // Done after a successful search so that there are real numbers, a name and a needle to
        // clear; straight after start-up the item fields would be "?" anyway.
        ClickEntry(window.saveList(), 4);
        QCOMPARE(window.w.searchState().slot, 4);
        for (const char* label :
             {"playerEastWest", "playerNorthSouth", "playerUpDown", "itemEastWest", "itemNorthSouth", "itemUpDown"})
            QCOMPARE(window.text(label), QStringLiteral("?"));
        QCOMPARE(window.text("foundName"), QStringLiteral("This slot holds no saved game"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("East-West ?"));
        QVERIFY(!window.compass()->hasNeedle());
        QCOMPARE(buttonTextColour(window.search()), kRed);
        QCOMPARE(buttonTextColour(window.again()), kRed);
        // They cannot act there: disabled, their tooltips saying why.
        for (QPushButton* button : {window.search(), window.again(), window.findItems()}) {
            // This differs from a slot whose save tree is too short: there Find Items can still be
            // clicked and reports a failure.
            QVERIFY(!button->isEnabled());
            QVERIFY2(button->toolTip().contains(QStringLiteral("this slot holds no saved game")),
                     qPrintable(button->toolTip()));
        }
        // Nor does a new text make a search ready there.
        window.searchEdit()->setText(QStringLiteral("Bone"));
        QCOMPARE(buttonTextColour(window.search()), kRed);
        QVERIFY(!window.search()->isEnabled());
        QCOMPARE(window.text("foundName"), QStringLiteral("This slot holds no saved game"));
        // Another slot is a save again.
        ClickEntry(window.saveList(), 1);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("         5"));
        // The text typed while the empty slot was chosen is still in the box, so Search is ready
        // as soon as a real save is chosen.
        QCOMPARE(buttonTextColour(window.search()), kGreen);
    }

    void choosingAnotherSaveClearsTheLastSearch() {
        const Window window = Open();
        // Fills the list and then finds an item, so that the change of save has both to clear.
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.itemList()->count(), 3);
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East        500"));
        ClickEntry(window.saveList(), 1);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("         5"));
        for (const char* label : {"itemEastWest", "itemNorthSouth", "itemUpDown"})
            QCOMPARE(window.text(label), QStringLiteral("?"));
        QCOMPARE(window.itemList()->count(), 0);
        QCOMPARE(window.text("foundName"), QStringLiteral("???"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("East-West ?"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("North- South ?"));
        QCOMPARE(window.text("goUpDown"), QStringLiteral("Up-Down ?"));
        CheckBareCompass(window);
        // Back at 0, so that a search in the new save does not start from a place reached in the
        // old one.
        QCOMPARE(window.w.searchState().searchPos, 0);
    }

    void namesAreShownInTheGamesCodePage() {
        // The byte 0x80 is the telling one: it is the euro sign in Windows-1252 but a control
        // character in Latin-1. The closing 0 ends the name and is not shown.
        test::WriteFile(game_->SlotDir(3) / "SAVENAME.TXT", {'C', 0xE9, 's', 0xE0, 'r', 0x80, 0});
        const Window window = Open();
        QCOMPARE(Entry(window.saveList(), 3), QStringLiteral(u"C\u00E9s\u00E0r\u20AC"));
    }

    void helpOpensOnceAndDoesNotBlock() {
        const Window window = Open();
        HelpWindow* help = window.helpWindow();
        QVERIFY(!help->isVisible());
        QTest::mouseClick(window.help(), Qt::LeftButton);
        // The second click finds the help open already and must not make another one.
        QTest::mouseClick(window.help(), Qt::LeftButton);
        QVERIFY(help->isVisible());
        int shown = 0;
        // Counts the visible windows by name, since the pointer held above would not reveal a
        // second copy.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("helpWindow") && w->isVisible()) ++shown;
        QCOMPARE(shown, 1);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tarnholt help"));
        auto* text = help->findChild<QPlainTextEdit*>(QStringLiteral("helpText"));
        QVERIFY(text->isReadOnly());
        const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Tarnholt"));
        QCOMPARE(lines.at(1), QStringLiteral("Version 0.2.0"));
        // A paragraph is one line, so that a screen reader reads it whole.
        QCOMPARE(lines.at(3),
                 QStringLiteral("USING THIS PROGRAM IS CHEATING AND MAY RUIN A LOT OF THE FUN OF Daggerfall."));
        QCOMPARE(lines.at(4), QString());
        QCOMPARE(text->accessibleName(), QStringLiteral("Help"));
        // Read-only text could otherwise be selected with the mouse alone; this flag lets keyboard
        // users move through it and copy.
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(lines.last(), QStringLiteral("Have fun!"));
        for (const QString& line : lines) QVERIFY2(!line.endsWith(QLatin1Char(' ')), qPrintable(line));
        // Its heights agree with the directions: a larger Up-Down lies lower.
        QVERIFY(
            text->toPlainText().contains(QStringLiteral("with the player at 512, an item at 540 lies a little below")));
        // Inside the screen, beside the main window.
        const QRect room = help->screen()->availableGeometry();
        QVERIFY2(room.contains(help->geometry()), "the help lies on the screen");
        // The main window still answers while the help is open.
        ClickEntry(window.saveList(), 0);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("      1000"));

        // A marker for the check at the end: if the help were built anew when opened again, the
        // note would be gone. Being read-only stops typing, not this call.
        text->appendPlainText(QStringLiteral("my note"));
        const QPoint where = help->pos();
        help->close();
        QVERIFY(!help->isVisible());
        QTest::mouseClick(window.help(), Qt::LeftButton);
        QVERIFY(help->isVisible());
        QCOMPARE(help->pos(), where);
        QCOMPARE(text->toPlainText().split(QLatin1Char('\n')).last(), QStringLiteral("my note"));
    }

    void f1OpensTheHelpAndEscOrCloseHidesIt() {
        const Window window = Open();
        HelpWindow* help = window.helpWindow();
        window.w.activateWindow();
        // A window's shortcut answers only while that window is active, and activation may come
        // later than the request, so the test waits for it before pressing F1.
        QVERIFY(QTest::qWaitForWindowActive(&window.w));
        QTest::keyClick(&window.w, Qt::Key_F1);
        QVERIFY(help->isVisible());
        QTest::keyClick(help, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QTest::mouseClick(window.help(), Qt::LeftButton);
        QVERIFY(help->isVisible());
        auto* close = help->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!help->isVisible());
        // Both ways of closing the help must leave the main window open.
        QVERIFY(window.w.isVisible());
    }

    void onlyClosingTheMainWindowEndsTheProgram() {
        const Window window = Open();
        bool runningAfterHelpClosed = false;
        // Runs once exec() below has started the loop. The lambdas may use the locals by reference
        // because exec() does not return until the loop has ended.
        QTimer::singleShot(0, &window.w, [&] {
            QTest::mouseClick(window.help(), Qt::LeftButton);
            // Closes the help while the main window is still open, which must not count as closing
            // the last window.
            window.helpWindow()->close();
            // Queued behind anything the closing posted: it runs only if the
            // event loop goes on without the help window.
            QMetaObject::invokeMethod(
                &window.w,
                [&] {
                    runningAfterHelpClosed = true;
                    QTest::mouseClick(window.help(), Qt::LeftButton);
                    // Here a visible help window must not keep the loop running: exec() has to
                    // return although the help is open.
                    window.w.close();  // with the help window still open
                },
                Qt::QueuedConnection);
        });
        // Only a safety net for a loop that never ends; ctest's limit is another.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
        // Ending normally gives 0, while the timer above ends the loop with 1, so a loop that did
        // not stop fails this line instead of hanging.
        QCOMPARE(QApplication::exec(), 0);
        // Without this the test would pass if closing the help had already ended the loop, since
        // exec() would return 0 in that case too.
        QVERIFY(runningAfterHelpClosed);
    }

    void clickingTheAlreadySelectedFirstSaveShowsThePlayer() {
        const Window window = Open();
        QCOMPARE(window.saveList()->currentRow(), 0);
        // The row is already current, so the list has no change of row to report; the click must
        // still leave the save's numbers showing.
        ClickEntry(window.saveList(), 0);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("      1000"));
        QCOMPARE(window.text("playerNorthSouth"), QStringLiteral("      2000"));
        QCOMPARE(window.text("playerUpDown"), QStringLiteral("       500"));
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        QCOMPARE(buttonTextColour(window.again()), kBlack);
    }

    void keyboardSelectsASaveAndAShortSaveTreeShowsNothing() {
        const Window window = Open();
        window.saveList()->setFocus();
        // Slot 0 is current at start-up, so one step down is slot 1. No click takes part, so the
        // keyboard alone must choose the save.
        QTest::keyClick(window.saveList(), Qt::Key_Down);
        QCOMPARE(window.w.searchState().slot, 1);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("         5"));
        // Slot 5's save tree is ten bytes: it has no position to show.
        QTest::keyClick(window.saveList(), Qt::Key_End);
        QCOMPARE(window.w.searchState().slot, 5);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("?"));
        QCOMPARE(window.text("foundName"), QStringLiteral("???"));
        // Nor does "Find Items" list anything from it; the button stays red.
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.itemList()->count(), 0);
        // The button could be clicked and the reading failed, so the caption carries the failure
        // mark as well as the colour.
        QCOMPARE(window.findItems()->text(), test::FailedCaption("&Find Items"));
        QCOMPARE(buttonTextColour(window.findItems()), kRed);
    }

    void wholeRoadOfASearch() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        // Success brings back the plain caption in black. Unlike Search, this button gets no tick.
        QCOMPARE(window.findItems()->text(), QStringLiteral("&Find Items"));
        QCOMPARE(buttonTextColour(window.findItems()), kBlack);
        QCOMPARE(window.itemList()->count(), 3);
        // Items come in the order of the save tree, with the far helm between these two left out.
        QCOMPARE(Entry(window.itemList(), 0), QStringLiteral("Longsword"));
        QCOMPARE(Entry(window.itemList(), 1), QStringLiteral("Long shirt"));

        ClickEntry(window.itemList(), 0);
        // Choosing an item copies its full name into the search box. The test then shortens it to
        // "Long", which fits two items, so that Again has a second one to find.
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Longsword"));
        window.searchEdit()->setText(QStringLiteral("Long"));

        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        // The item row shows the item's own position; the lines below show how far it lies from
        // the player.
        QCOMPARE(window.text("itemEastWest"), QStringLiteral("      1500"));
        QCOMPARE(window.text("itemNorthSouth"), QStringLiteral("      1000"));
        QCOMPARE(window.text("itemUpDown"), QStringLiteral("       800"));
        // 1500 - 1000 = 500, so East. The direction is right-aligned in five characters and the
        // number in eleven, which keeps the lines in column: "Go  East" and "Go South" are equally
        // long.
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East        500"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("Go South       1000"));
        QCOMPARE(window.text("goUpDown"), QStringLiteral("Go  Down        300"));
        QCOMPARE(window.search()->text(), test::ReadyCaption("&Search"));
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        QCOMPARE(buttonTextColour(window.again()), kGreen);
        // dx = 500, dy = -1000: the needle ends at (121, 159).
        const QImage needle = window.compassPicture();
        // Both points lie on the line from the centre (84, 84): 16 right and 33 down, then 36
        // right and 72 down, close to 1 to 2 as in 500 to 1000. South is drawn downwards.
        QCOMPARE(needle.pixelColor(100, 117), kNeedle);
        QCOMPARE(needle.pixelColor(120, 156), kNeedle);
        QCOMPARE(needle.pixelColor(60, 60), kNavy);

        QTest::mouseClick(window.again(), Qt::LeftButton);
        // Again goes on after the item last found: the shirt's 6000 - 2000 gives 4000 north.
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("Go North       4000"));
        QCOMPARE(window.again()->text(), test::ReadyCaption("&Again"));

        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        QCOMPARE(buttonTextColour(window.again()), kRed);
        // Search stays green because a search from the top would still find the sword; what failed
        // is going further.
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go East-West ?"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("Go North-South ?"));
        QCOMPARE(window.text("goUpDown"), QStringLiteral("Go Up-Down ?"));
        QCOMPARE(window.text("itemEastWest"), QStringLiteral("     -3000"));  // the last found position stays
        CheckBareCompass(window);

        // Any edit of the text starts the next search from the top.
        QTest::keyClick(window.searchEdit(), Qt::Key_End);
        // Leaves "Lon", which still fits the sword. Real key presses are used here, where other
        // tests set the text directly.
        QTest::keyClick(window.searchEdit(), Qt::Key_Backspace);
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        QCOMPARE(buttonTextColour(window.again()), kBlack);
        QCOMPARE(window.text("foundName"), QStringLiteral("???"));
        // With no search to go on from, Again acts as a first search and finds the sword, not the
        // shirt.
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
    }

    void searchAfterAgainStartsFromTheTop() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East        500"));
        // And again after a failed "Again".
        QTest::mouseClick(window.again(), Qt::LeftButton);
        // Two items match, so after Search has found the first, the first Again finds the shirt
        // and the second finds nothing.
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
    }

    void findItemsThenSearchWithoutChoosingASave() {
        // Slot 0 is chosen at start-up; "Find Items" lists what lies near its
        // player, and the directions are measured from there.
        const Window window = Open();
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.itemList()->count(), 3);
        QCOMPARE(window.w.searchState().player, (MapPos{1000, 2000, 500}));
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("      1000"));
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East        500"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("Go South       1000"));
        QCOMPARE(window.text("goUpDown"), QStringLiteral("Go  Down        300"));
    }

    void findItemsShowsThePositionItScannedAround() {
        // The game saves slot 0 anew, 20000 units further east, before the
        // watch has read it: the list belongs to the new position, and so
        // does the player row.
        const Window window = Open();
        // An hour's quiet keeps the watch from reading the changed file during the test, so the
        // new position can only come from the click on "Find Items".
        window.w.setQuietPeriod(std::chrono::hours(1));
        test::SaveTree moved({21000, 2000, 500});
        // The sword is again 500 east of the moved player, while the helm is still 879000 away, so
        // exactly one item is listed.
        moved.Item("Longsword", {21500, 1000, 800});
        moved.Item("Far helm", {900000, 2000, 0});
        game_->Tree(0, moved.bytes());
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.itemList()->count(), 1);
        QCOMPARE(window.text("playerEastWest"), QStringLiteral("     21000"));
        // Later directions are measured from this position, so it must move along with the
        // readout.
        QCOMPARE(window.w.searchState().player, (MapPos{21000, 2000, 500}));
    }

    void aNameFromTheFileIsShownAsItStands() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        window.searchEdit()->setText(QStringLiteral("Salt"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Salt & <b>pepper</b>"));
        // With automatic format detection a label could take the tags for rich text and show the
        // word in bold without them.
        QCOMPARE(window.get<QLabel>("foundName")->textFormat(), Qt::PlainText);
    }

    void notFoundOnceLeavesBothButtonsRed() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        // The items are spelt with a capital "L", so this lower-case text finds nothing: the
        // search minds case.
        window.searchEdit()->setText(QStringLiteral("long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        QCOMPARE(buttonTextColour(window.search()), kRed);
        // With no first item found, there is nothing to go on after, so Again turns red too. When
        // Again fails after a success, Search stays green.
        QCOMPARE(buttonTextColour(window.again()), kRed);
        QCOMPARE(window.search()->text(), test::FailedCaption("&Search"));
        QCOMPARE(window.again()->text(), test::FailedCaption("&Again"));
    }

    void aSearchThatCannotRunIsAFailureNotTheLastResult() {
        const Window window = Open();
        ClickEntry(window.saveList(), 0);
        window.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        // The letter stands in "Longsword", yet a text this short is refused. The point is that
        // the sword found before does not stay on show.
        window.searchEdit()->setText(QStringLiteral("L"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        // The old "Go  East        500" must go as well, or it would point to an item the failed
        // search did not find.
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go East-West ?"));
        // A slot with no save tree at all.
        window.searchEdit()->setText(QStringLiteral("Long"));
        std::filesystem::remove(game_->SlotDir(0) / "SAVETREE.DAT");
        // The text has just been changed, so this is a search from the top, but the message
        // follows the button pressed: "Not found again".
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
    }

    void theSearchBoxTakes63Characters() {
        const Window window = Open();
        // The limit applies to text set by the program as well as to typed text, so setting 80
        // characters is enough to show the cut.
        window.searchEdit()->setText(QString(80, QLatin1Char('a')));
        QCOMPARE(window.searchEdit()->text().size(), 63);
    }

    void anItemStraightBelowGivesLinesButNoNeedle() {
        const Window window = Open();
        int boxes = 0;
        // Counts error boxes. With no east-west or north-south distance the needle has no
        // direction, and working one out must not end in an error.
        window.w.setErrorBox([&](const QString&, const QString&) { ++boxes; });
        ClickEntry(window.saveList(), 1);
        window.searchEdit()->setText(QStringLiteral("Bone"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(boxes, 0);
        QCOMPARE(window.text("foundName"), QStringLiteral("Bone key"));
        // A distance of 0 is told as West: East is used for distances above 0.
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  West          0"));
        QCOMPARE(window.text("goUpDown"), QStringLiteral("Go  Down        300"));
        QCOMPARE(window.search()->text(), test::ReadyCaption("&Search"));
        QCOMPARE(window.again()->text(), test::ReadyCaption("&Again"));
        QCOMPARE(buttonTextColour(window.search()), kGreen);
        // Finding an item and having a needle are separate: both buttons show success while the
        // compass stays bare.
        QVERIFY(!window.compass()->hasNeedle());
        CheckBareCompass(window);
    }

    void anExceptionInAHandlerIsShownAndTheLoopGoesOn() {
        QString title, text;
        // The box receives the title first and the message second; storing them here avoids a real
        // dialog, which would wait for a click.
        const ErrorBox box = [&](const QString& t, const QString& m) {
            title = t;
            text = m;
        };
        bool after = false;
        // The exception must not leave runGuarded(). The message reaches the box with a full stop
        // added, as the comparison below expects.
        runGuarded(box, [] { throw std::runtime_error("Floating point division by zero"); });
        // Runs normally and must not call the box; the text compared below is still the one from
        // the first call.
        runGuarded(box, [&] { after = true; });
        QCOMPARE(text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(title, QStringLiteral("Tarnholt"));
        QVERIFY(after);
    }

    void anExceptionInARealButtonsClickReachesTheErrorBox() {
        const Window window = Open();
        QStringList boxes;
        // Stands in for the modal box, which would hold up the test, and keeps title and text as
        // one string so that a single comparison covers both and their number.
        window.w.setErrorBox(
            [&](const QString& title, const QString& text) { boxes << title + QLatin1Char('|') + text; });
        ClickEntry(window.saveList(), 0);
        window.searchEdit()->setText(QStringLiteral("Long"));
        // Thrown in the middle of the Search button's own work.
        auto thrower = connect(&window.w, &MainWindow::itemFound, &window.w,
                               [](const QString& name) { throw std::runtime_error(name.toStdString() + " broke"); });
        // The signal comes from within the click's own handler, so the exception travels back
        // through it to the guard. The box must get it once, with the thrown text and a full stop.
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(boxes, QStringList{QStringLiteral("Tarnholt|Longsword broke.")});
        // The click ended where it failed; the window goes on answering.
        QCOMPARE(window.search()->text(), QStringLiteral("Wait"));
        // Without this the second click would throw as well. It also shows that a button left at
        // "Wait" can still be clicked and recovers its usual caption.
        disconnect(thrower);
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(window.search()->text(), test::ReadyCaption("&Search"));
        // The second search succeeded, so the one box from the first click is still the only one.
        QCOMPARE(boxes.size(), 1);
    }

    void theErrorBoxIsTitledWithTheProgramsName() { QCOMPARE(applicationTitle(), QStringLiteral("Tarnholt")); }
};

// Supplies main() for the test class. Since the class with Q_OBJECT is defined in a source file,
// its generated moc code is included after it, where the class is complete.
TARNHOLT_QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
