// What a player reads and reaches: the contrast of the coordinates, the sizes
// of the texts, what a screen reader says of each control, the access keys
// and the search box's habits.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/text/accessibletext.h"
#include "app/widgets/statuslight.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;

namespace {

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: relative luminances of the linearised sRGB channels.
double Luminance(const QColor& c) {
    // Scales an 8-bit channel to 0..1 and undoes the sRGB curve: a straight line for the darkest
    // values, a power above them. Channel 128 gives 0.502 and then about 0.216, far less than half
    // the light.
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0. Navy (0, 0, 128) gives 0.0722 *
    // 0.216, about 0.0156.
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// The order of the two colours does not matter: the lighter one goes on top, so the result runs
// from 1 (equal) to 21 (black and white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 on both sides keeps the division finite for black. Lime on navy: (0.7152 + 0.05) /
    // (0.0156 + 0.05), about 11.7.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Asks Qt's accessibility layer for the widget's name, as a screen reader would, instead of
// reading the widget's own property. A widget without an interface gives an empty string, so the
// comparison fails with a message and nothing is dereferenced.
QString Spoken(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The expected directions in the tests are worked out from these positions, so a change here
// changes them too. A direction is the item's position minus the player's: plus is east, north and
// down.
void MakeGame(test::GameDir& game) {
    game.SixNames();
    test::SaveTree tree({1000, 2000, 500});
    // From the player at (1000, 2000, 500) this lies 500 east, 1000 south and 300 down. It comes
    // before the Shortsword, and the searches for "sword" rely on that order.
    tree.Item("Longsword", {1500, 1000, 800});
    // Lies 4000 west, 4000 north and 300 up from the same player.
    tree.Item("Shortsword", {-3000, 6000, 200});
    game.Tree(0, tree.bytes());
    test::SaveTree below({5, 6, 7});
    // Shares the player's first two coordinates and differs by 307 - 7 = 300 in the third, which
    // is the case where the compass has no direction to point in.
    below.Item("Bone key", {5, 6, 307});
    game.Tree(1, below.bytes());
}

// A style that draws a selected row's text in a colour of its own.
class SelectedTextMarked : public QProxyStyle {
public:
    // The test compares pixels with this colour exactly, so it has to differ from what the list
    // would otherwise paint.
    static constexpr QColor kMark{255, 0, 255};
    // A fixed base style keeps the drawing independent of the desktop the test runs on.
    // QProxyStyle takes ownership of the style it is given.
    SelectedTextMarked() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null for an option of another kind, which the test below must rule out
        // before it reads the state.
        const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        // Everything but a selected item row goes through unchanged, so a marked pixel can come
        // from nothing else in this style.
        if (element != CE_ItemViewItem || !item || !(item->state & State_Selected)) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The option is const and belongs to the caller, so the palette is changed in a copy. A
        // delegate that paints its text in a fixed colour would ignore the change, and the mark
        // would be missing from the picture.
        QStyleOptionViewItem marked = *item;
        marked.palette.setColor(QPalette::HighlightedText, kMark);
        QProxyStyle::drawControl(element, &marked, painter, widget);
    }
};

// Object names, by which the labels are found in the window. Renaming a label there means renaming
// it here.
const char* const kReadouts[] = {"playerEastWest", "playerNorthSouth", "playerUpDown",
                                 "itemEastWest",   "itemNorthSouth",   "itemUpDown"};
// Kept apart from the readouts because the headings are held to the contrast alone, without the
// search for painted ink.
const char* const kHeadings[] = {"eastWestHeading", "northSouthHeading", "upDownHeading", "playerHeading",
                                 "itemHeading"};

}  // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each run, and fills a
// test's table from the slot of the same name ending in _data. Helpers stay outside that section
// so that they are not taken for tests.
class ReadableTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<QStyle> style_;  // outlives the window that uses it
    // Members are destroyed in reverse order, so the window, declared last, goes before the style
    // it draws with and the game folder it reads.
    std::unique_ptr<MainWindow> window_;

    // The result refers to the window held in window_ and does not own it: it is good until
    // cleanup or until window_ is given another window. Tests that need another first argument or
    // no folder build the window themselves.
    test::Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        return {*window_};
    }

private slots:
    // Runs before every test and every table row, so a test may rewrite or delete saves without
    // touching the next one's.
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    // Drops the window while its game folder still exists; the next init replaces the folder.
    void cleanup() { window_.reset(); }

    // The search comes first so that the item's readouts hold numbers and have ink to look for.
    void theCoordinatesStandOnADarkPanel() {
        const test::Window w = Open();
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        // One picture serves all the checks below. Widget positions index its pixels directly,
        // which holds while one widget unit is one picture pixel.
        const QImage picture = w.w.grab().toImage();
        // The panel reaches past the headings on the left and the numbers on the right.
        const QRect player = w.placeOf(w.get<QLabel>("playerHeading"));
        // The colour is taken from what was painted, beside the heading's text, and then pinned to
        // navy. Later checks compare with this sample.
        const QColor panel = picture.pixelColor(player.left() - 4, player.center().y());
        QCOMPARE(panel, QColor(0x00, 0x00, 0x80));
        const QRect last = w.placeOf(w.get<QLabel>("itemNorthSouth"));
        QCOMPARE(picture.pixelColor(last.right() + 4, last.center().y()), panel);
        QCOMPARE(picture.pixelColor(last.right() + 4, last.bottom() + 2), panel);
        // The window face outside it, and the save list not covered.
        QCOMPARE(picture.pixelColor(w.itemList()->geometry().left() - 4, w.itemList()->geometry().top()),
                 QApplication::palette().color(QPalette::Window));
        // Here it is enough that the colour is not the panel's: the point lies inside the list,
        // where the exact colour depends on what the list draws.
        QVERIFY(picture.pixelColor(w.saveList()->geometry().left() + 2, w.saveList()->geometry().top() + 40) != panel);

        for (const char* name : kReadouts) {
            auto* label = w.get<QLabel>(name);
            const QRect place = w.placeOf(label);
            // Right-aligned: the label's left end is blank, so the panel shows there.
            QCOMPARE(picture.pixelColor(place.topLeft() + QPoint(2, 10)), panel);
            // The ink comes from the palette, as the edges of painted letters are blended with the
            // panel and would give a lower contrast than the text has.
            const QColor ink = label->palette().color(QPalette::WindowText);
            // 7:1 is the stricter of the guidelines' two levels for text of normal size. The name
            // is the failure message, so that the label at fault is known.
            QVERIFY2(Contrast(ink, panel) >= 7.0, name);
            // One pixel of the exact ink shows that the palette's colour is really what gets
            // painted; a style sheet, for one, could override it.
            bool inked = false;
            // QRect's right and bottom are the last pixels inside, hence <= in both loops.
            for (int x = place.left(); x <= place.right(); ++x)
                for (int y = place.top(); y <= place.bottom(); ++y) inked |= picture.pixelColor(x, y) == ink;
            QVERIFY2(inked, name);
        }
        // Fixes which colour belongs to which block: lime for the player, yellow for the item. The
        // loop above would accept them swapped.
        QCOMPARE(w.get<QLabel>("playerUpDown")->palette().color(QPalette::WindowText), QColor(0x00, 0xFF, 0x00));
        QCOMPARE(w.get<QLabel>("itemUpDown")->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0x00));
        for (const char* name : kHeadings) {
            const QColor ink = w.get<QLabel>(name)->palette().color(QPalette::WindowText);
            QVERIFY2(Contrast(ink, panel) >= 7.0, name);
        }
        // The reference figures: lime and yellow on navy, and on the light face as before.
        QCOMPARE(std::round(Contrast(QColor(0x00, 0xFF, 0x00), QColor(0x00, 0x00, 0x80)) * 10) / 10, 11.7);
        // Yellow adds red's 0.2126 to green's 0.7152, so (0.9278 + 0.05) / 0.0656 is about 14.9.
        // Multiplying by ten before rounding keeps one decimal.
        QCOMPARE(std::round(Contrast(QColor(0xFF, 0xFF, 0x00), QColor(0x00, 0x00, 0x80)) * 10) / 10, 14.9);
    }

    // The red and green of the status captions read on the button face as
    // painted (4.5:1), and no small text is under 12 pixels, even at 96 dpi.
    void theCaptionsContrastAndTheSmallTextsAreReadable() {
        // Built by hand because Open passes 1.0, while the small texts have to be tested at 0.8.
        window_ = std::make_unique<MainWindow>(0.8, game_->path());
        window_->show();
        const test::Window w{*window_};
        // The button is grabbed alone, so the points below count from its own corner.
        const QImage button = w.search()->grab().toImage();
        // The face beside the caption, above it and under it.
        for (const QPoint at : {QPoint(2, button.height() / 2), QPoint(6, 4), QPoint(6, button.height() - 5)}) {
            // The face is read from the picture because a style may paint it as a gradient, which
            // no single palette colour describes. Both caption colours must pass at all three
            // points, since the same button can show either.
            const QColor face = button.pixelColor(at);
            QVERIFY2(Contrast(kReady, face) >= 4.5, qPrintable(face.name()));
            QVERIFY2(Contrast(kBusyOrFailed, face) >= 4.5, qPrintable(face.name()));
        }
        // The same two colours must also hold against plain white, not just against the button's
        // face.
        QVERIFY(Contrast(kReady, Qt::white) >= 4.5);
        QVERIFY(Contrast(kBusyOrFailed, Qt::white) >= 4.5);
        for (const char* name : {"foundFacts", "statusLine", "onlyItemsBox", "itemsHeading"})
            QVERIFY2(w.get<QWidget>(name)->font().pixelSize() >= 12, name);
        // pixelSize gives -1 for a font whose size was set in points, so this also fails if the
        // list's font is no longer sized in pixels.
        QVERIFY(w.itemList()->font().pixelSize() >= 12);
    }

    void theItemListUsesTheWindowsTextSize() {
        const test::Window w = Open();
        const QFont list = w.itemList()->font();
        QCOMPARE(list.pixelSize(), w.saveList()->font().pixelSize());
        QCOMPARE(list.pixelSize(), w.searchEdit()->font().pixelSize());
        QCOMPARE(list.pixelSize(), w.get<QLabel>("foundName")->font().pixelSize());
        // The list needs an entry before its row height can be measured; the chosen slot 0 gives
        // it two.
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(test::EntryRect(w.itemList(), 0).height(), test::EntryRect(w.saveList(), 0).height());
    }

    // Checks the window as it opens: slot 0 is chosen, so the player's values are known, while
    // nothing has been searched for and the item's are not.
    void everyControlIsNamedAndEveryButtonHasATooltip() {
        const test::Window w = Open();
        QCOMPARE(Spoken(w.saveList()), QStringLiteral("Saved games"));
        QCOMPARE(Spoken(w.itemList()), QStringLiteral("Possible quest items"));
        QCOMPARE(Spoken(w.searchEdit()), QStringLiteral("Item to search for"));
        QCOMPARE(Spoken(w.help()), QStringLiteral("Help"));
        QCOMPARE(Spoken(w.search()), QStringLiteral("Search"));
        QCOMPARE(Spoken(w.gameFolder()), QStringLiteral(u"Game folder\u2026"));
        QCOMPARE(Spoken(w.compass()), QStringLiteral("Compass: no item found"));
        QCOMPARE(Spoken(w.get<QLabel>("playerEastWest")), QStringLiteral("Player east-west: 1000"));
        QCOMPARE(Spoken(w.get<QLabel>("itemUpDown")), QStringLiteral("Item up-down: unknown"));
        QCOMPARE(Spoken(w.get<QLabel>("goNorthSouth")), QStringLiteral("North- South ?"));
        QCOMPARE(Spoken(w.get<QLabel>("foundName")), QStringLiteral("Found item: ???"));
        // Direct children only, so that buttons a composite widget keeps inside itself are not
        // held to this rule.
        for (QPushButton* button : w.w.findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
            // The description must be the very tooltip text, so code that changes one has to
            // change the other.
            QCOMPARE(button->accessibleDescription(), button->toolTip());
        }
        // The casts give the braced list a single element type; without them the differing widget
        // types would not compile in this loop.
        for (QWidget* widget : {static_cast<QWidget*>(w.saveList()), static_cast<QWidget*>(w.itemList()),
                                static_cast<QWidget*>(w.searchEdit()), static_cast<QWidget*>(w.compass())})
            QVERIFY2(!widget->accessibleDescription().isEmpty(), qPrintable(widget->objectName()));
        QCOMPARE(w.searchEdit()->toolTip(),
                 QStringLiteral("The name of the item to search for, or any part of it. The search is "
                                "case-sensitive and needs at least two characters. Enter searches. (Ctrl+F)"));
    }

    // A screen reader hears the whole answer of a search.
    void theSpokenNamesFollowTheValues() {
        const test::Window w = Open();
        // From the player at (1000, 2000, 500) to the Longsword at (1500, 1000, 800): 500 east,
        // 1000 south, 300 down, which the names below must say.
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(Spoken(w.get<QLabel>("foundName")), QStringLiteral("Found item: Longsword"));
        QCOMPARE(Spoken(w.get<QLabel>("itemEastWest")), QStringLiteral("Item east-west: 1500"));
        QCOMPARE(Spoken(w.get<QLabel>("itemNorthSouth")), QStringLiteral("Item north-south: 1000"));
        QCOMPARE(Spoken(w.get<QLabel>("itemUpDown")), QStringLiteral("Item up-down: 800"));
        QCOMPARE(Spoken(w.get<QLabel>("goEastWest")), QStringLiteral("Go East 500"));
        QCOMPARE(Spoken(w.get<QLabel>("goNorthSouth")), QStringLiteral("Go South 1000"));
        QCOMPARE(Spoken(w.get<QLabel>("goUpDown")), QStringLiteral("Go Down 300"));
        QCOMPARE(Spoken(w.compass()), QStringLiteral("Compass: item to the south-east"));
        // Slot 0 holds one name with "Long", so the first press already finds nothing more. The
        // second must leave that answer standing and not start over at the Longsword.
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(Spoken(w.get<QLabel>("foundName")), QStringLiteral("Found item: Not found again"));
        QCOMPARE(Spoken(w.get<QLabel>("goEastWest")), QStringLiteral("Go East-West ?"));
        QCOMPARE(Spoken(w.compass()), QStringLiteral("Compass: no item found"));

        // Choosing another save shows its own player, here at (5, 6, 7), and drops the item, which
        // belonged to the save before.
        test::ClickEntry(w.saveList(), 1);
        QCOMPARE(Spoken(w.get<QLabel>("playerUpDown")), QStringLiteral("Player up-down: 7"));
        QCOMPARE(Spoken(w.get<QLabel>("itemEastWest")), QStringLiteral("Item east-west: unknown"));
        // The Bone key differs from the player in the third coordinate alone, so the compass says
        // "straight below" in place of a direction.
        w.searchEdit()->setText(QStringLiteral("Bone"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(Spoken(w.compass()), QStringLiteral("Compass: item straight below"));
    }

    void theCompassNamesEightDirections_data() {
        // The types here must match those in QFETCH exactly, and the values of a row must be
        // streamed in the order of the columns.
        QTest::addColumn<qint64>("dx");
        QTest::addColumn<qint64>("dy");
        QTest::addColumn<qint64>("du");
        QTest::addColumn<QString>("name");
        // Each direction covers 45 degrees, so east ends at 22.5: (1000, 300) stands at about 17
        // degrees and is still east, (1000, 500) at about 27 and is north-east. The height counts
        // only when dx and dy are both 0. The -4000000000 does not fit in 32 bits and so guards
        // the arithmetic against narrowing.
        const struct {
            qint64 dx, dy, du;
            const char* name;
        } rows[] = {
            {1, 0, 0, "Compass: item to the east"},
            {5, 5, 0, "Compass: item to the north-east"},
            {0, 9, 0, "Compass: item to the north"},
            {-2, 2, 0, "Compass: item to the north-west"},
            {-7, 0, 0, "Compass: item to the west"},
            {-1, -1, 0, "Compass: item to the south-west"},
            {0, -3, 0, "Compass: item to the south"},
            {500, -1000, 300, "Compass: item to the south-east"},
            {1000, 300, 0, "Compass: item to the east"},
            {1000, 500, 0, "Compass: item to the north-east"},
            {-4000000000, 1, 0, "Compass: item to the west"},
            {0, 0, -5, "Compass: item straight above"},
            {0, 0, 0, "Compass: item where the player stands"},
        };
        // The expected name serves as the row's tag too, so a failure shows which direction was
        // meant.
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.dx << row.dy << row.du << QString::fromLatin1(row.name);
    }

    void theCompassNamesEightDirections() {
        QFETCH(qint64, dx);
        QFETCH(qint64, dy);
        QFETCH(qint64, du);
        QFETCH(QString, name);
        // Calls the naming function directly, without a window, so offsets can be tried that no
        // save in the fixture holds.
        QCOMPARE(compassAccessibleName(Offsets{dx, dy, du}), name);
    }

    // Red and green are not all a player sees: each state has its mark in
    // the caption and its words in the tooltip and the spoken description.
    void theButtonsStateShowsWithoutColour_data() {
        // "scene" is a key the test turns into clicks, "button" an object name, "caption" the text
        // with its access key and mark, and "state" the tooltip's second line.
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("state");
        const auto row = [](const char* name, const char* scene, const char* button, const QString& caption,
                            const char* state) {
            QTest::newRow(name) << QString::fromLatin1(scene) << QString::fromLatin1(button) << caption
                                << QString::fromUtf8(state);
        };
        row("save chosen: Search", "start", "searchButton", test::ReadyCaption("&Search"), "Ready: a search may start");
        // Find Items has neither mark nor state before it fails, so the empty state here means a
        // tooltip of a single line.
        row("save chosen: Find Items", "start", "findItemsButton", QStringLiteral("&Find Items"), "");
        row("found: Again", "found", "againButton", test::ReadyCaption("&Again"), "Ready: a search may start");
        row("not found: Search", "notFound", "searchButton", test::FailedCaption("&Search"),
            "Not ready: the last search found nothing");
        row("not found: Again", "notFound", "againButton", test::FailedCaption("&Again"),
            "Not ready: the last search found nothing");
        row("no further match: Again", "notFoundAgain", "againButton", test::FailedCaption("&Again"),
            "Not ready: no further item holds the text");
        // The two buttons part ways here: Again has run out of matches, while Search may start
        // afresh and stays ready.
        row("no further match: Search", "notFoundAgain", "searchButton", test::ReadyCaption("&Search"),
            "Ready: a search may start");
        row("empty slot: Search", "emptySlot", "searchButton", test::FailedCaption("&Search"),
            "Not ready: this slot holds no saved game");
        row("unreadable save: Find Items", "unreadable", "findItemsButton", test::FailedCaption("&Find Items"),
            "Not ready: the chosen save's items could not be read");
        row("no game: Find Items", "noGame", "findItemsButton", test::FailedCaption("&Find Items"),
            "Not ready: no game folder is chosen");
        row("no game: Search", "noGame", "searchButton", test::FailedCaption("&Search"),
            "Not ready: no saved game is chosen");
    }

    void theButtonsStateShowsWithoutColour() {
        QFETCH(QString, scene);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, state);
        // Empties slot 4 before the window opens. This is done in every scene but matters only to
        // "emptySlot", the one that chooses that slot.
        std::filesystem::remove(game_->SlotDir(4) / "SAVENAME.TXT");
        // No folder at all is a different case from a folder without saves, and is passed as an
        // empty optional.
        const std::optional<std::filesystem::path> folder =
            scene == QLatin1String("noGame") ? std::nullopt : std::optional(game_->path());
        window_ = std::make_unique<MainWindow>(1.0, folder);
        window_->show();
        const test::Window w{*window_};
        const auto search = [&](const char* text) {
            w.searchEdit()->setText(QString::fromLatin1(text));
            QTest::mouseClick(w.search(), Qt::LeftButton);
        };
        if (scene == QLatin1String("found")) search("sword");
        if (scene == QLatin1String("notFound")) search("Axe");
        if (scene == QLatin1String("notFoundAgain")) {
            // The fixture has one Shortsword, so a single Again runs out of matches.
            search("Shortsword");
            QTest::mouseClick(w.again(), Qt::LeftButton);
            // Makes sure the scene was reached; otherwise a wrong caption below could be blamed on
            // the button.
            QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
        }
        if (scene == QLatin1String("emptySlot")) test::ClickEntry(w.saveList(), 4);
        if (scene == QLatin1String("unreadable")) {
            test::ClickEntry(w.saveList(), 2);  // named, but no save tree
            // Choosing the save is not enough: it is the click on Find Items that puts its failure
            // on the button.
            QTest::mouseClick(w.findItems(), Qt::LeftButton);
        }
        QPushButton* shown = w.button(qPrintable(button));
        QCOMPARE(shown->text(), caption);
        // The first line tells what the button does, the second, if there is one, its state.
        const QStringList tip = shown->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(tip.size(), state.isEmpty() ? 1 : 2);
        QCOMPARE(tip.size() > 1 ? tip.last() : QString(), state);
        QCOMPARE(shown->accessibleDescription(), shown->toolTip());
        // Heard once, without its mark.
        QCOMPARE(Spoken(shown), QString(caption).remove(QLatin1Char('&')).section(QChar(0x200A), 0, 0));
        // The hair space U+200A stands between caption and mark. A caption without one has no
        // mark, and the rest of the test is about its drawing.
        if (!caption.contains(QChar(0x200A))) return;
        // The mark is drawn in a face the system has, never as a missing
        // glyph, and is painted where the caption ends.
        QVERIFY(QFontMetrics(shown->font()).inFontUcs4(caption.back().unicode()) ||
                QFontMetrics(QFont(QStringLiteral("DejaVu Sans"))).inFontUcs4(caption.back().unicode()));
        const QFontMetrics metrics(shown->font());
        // The ampersand marks the access key and is not drawn, so it must go before the text is
        // measured.
        const QString plain = QString(caption).remove(QLatin1Char('&'));
        // Assumes a centred caption. With a button 100 wide and a text 60 wide, the text starts at
        // 20; if the mark takes the last 10, it is looked for from 70 up to 80.
        const int start = (shown->width() - metrics.horizontalAdvance(plain)) / 2;
        const int markFrom = start + metrics.horizontalAdvance(plain.chopped(1));
        const QImage picture = shown->grab().toImage();
        int inked = 0;
        // The right edge is held to the picture's width, so a caption wider than its button cannot
        // lead to a read outside the image.
        for (int x = markFrom; x < std::min(picture.width(), start + metrics.horizontalAdvance(plain)); ++x)
            for (int y = 0; y < picture.height(); ++y) inked += picture.pixelColor(x, y).lightness() < 150;
        // A few dark pixels are enough to tell a drawn mark from blank face. The count is the
        // message, to show how near a failure came.
        QVERIFY2(inked >= 6, qPrintable(QString::number(inked)));
    }

    // A red Search still answers its access key, mark and all.
    // The chosen save's name and time take the colour the style gives the
    // text of a selected row: the Windows style keeps it dark on its light
    // selection, where a fixed white could not be read.
    void theChosenSaveReadsInTheStylesOwnColours() {
        const test::Window w = Open();
        SaveList* list = w.saveList();
        // Row 0 must be the selected one, since the style marks the text of selected rows alone.
        QCOMPARE(list->currentRow(), 0);
        style_ = std::make_unique<SelectedTextMarked>();
        // setStyle does not take ownership, so the test object keeps the style alive in style_.
        list->setStyle(style_.get());
        const QRect row = test::EntryRect(list, 0);
        // Grabs the one row, so x and y below count from the row's corner and no other entry can
        // add pixels.
        const QImage picture = list->viewport()->grab(row).toImage();
        // Counts pixels of the exact mark in the columns from `from` up to but not including `to`.
        const auto marked = [&](int from, int to) {
            int n = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = from; x < to; ++x) n += picture.pixelColor(x, y) == SelectedTextMarked::kMark;
            return n;
        };
        // In a row 200 wide the name is looked for in columns 0 to 99 and the time in 150 to 199.
        // Counting them apart shows that both take the style's colour, not just one.
        QVERIFY2(marked(0, picture.width() / 2) > 10, "the name");
        QVERIFY2(marked(picture.width() * 3 / 4, picture.width()) > 10, "the time");
    }

    void aFailedSearchStillAnswersItsAccessKey() {
        const test::Window w = Open();
        // Shortcuts reach a window only while it is active, so the test waits for that before it
        // sends a key.
        w.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        w.searchEdit()->setText(QStringLiteral("Axe"));
        QTest::keyClick(&w.w, Qt::Key_S, Qt::AltModifier);
        // Polled because the access key's click comes a moment after the key itself.
        QTRY_COMPARE(w.search()->text(), test::FailedCaption("&Search"));
        w.searchEdit()->setText(QStringLiteral("Bone"));
        // Editing the text alone makes Search ready again, at once and without a search. Qt takes
        // a button's access key from its caption, so each change of caption sets the key anew.
        QCOMPARE(w.search()->text(), test::ReadyCaption("&Search"));
        w.searchEdit()->setText(QStringLiteral("Long"));
        // The second press comes after the caption has turned to failed and back, and shows that
        // the key survived both changes.
        QTest::keyClick(&w.w, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w.text("foundName"), QStringLiteral("Longsword"));
    }

    void accessKeysRunTheirButtons() {
        const test::Window w = Open();
        w.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        // An access key presses its button for a moment before it clicks.
        QTest::keyClick(&w.w, Qt::Key_F, Qt::AltModifier);
        // Slot 0's tree holds two items, so a count of 2 proves that Alt+F ran Find Items.
        QTRY_COMPARE(w.itemList()->count(), 2);
        w.searchEdit()->setText(QStringLiteral("sword"));
        QTest::keyClick(&w.w, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QTest::keyClick(&w.w, Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(w.text("foundName"), QStringLiteral("Shortsword"));
        // The name changes on disk alone, so the entry can show it only after the slots have been
        // read again.
        game_->Name(3, "Renamed");
        QTest::keyClick(&w.w, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(test::Entry(w.saveList(), 3), QStringLiteral("Renamed"));
        QTest::keyClick(&w.w, Qt::Key_F1);
        // Checked without waiting: the help window must be there as soon as F1 has been handled.
        QVERIFY(w.helpWindow()->isVisible());
        w.helpWindow()->close();
    }

    void enterInTheSearchBoxSearches() {
        const test::Window w = Open();
        w.searchEdit()->setFocus();
        w.searchEdit()->setText(QStringLiteral("Bone"));
        // The save is chosen after the text was typed, so this also shows that changing saves
        // keeps the text.
        test::ClickEntry(w.saveList(), 1);
        QTest::keyClick(w.searchEdit(), Qt::Key_Return);
        QCOMPARE(w.text("foundName"), QStringLiteral("Bone key"));
        QCOMPARE(w.text("goUpDown"), QStringLiteral("Go  Down        300"));
        // Key_Return is the main key and Key_Enter the keypad's; both must search. The single Bone
        // key is found a second time, so Enter starts from the beginning, as Search does, and does
        // not go on as Again would.
        QTest::keyClick(w.searchEdit(), Qt::Key_Enter);
        QCOMPARE(w.text("foundName"), QStringLiteral("Bone key"));
    }

    // Typing into the box at once replaces the hint "Quest Item".
    void theStartingTextIsSelectedOnFirstFocus() {
        const test::Window w = Open();
        w.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        QLineEdit* edit = w.searchEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
        // Polled, as the selection may follow the click: the click by itself would just place the
        // cursor.
        QTRY_COMPARE(edit->selectedText(), QStringLiteral("Quest Item"));
        QTest::keyClicks(edit, QStringLiteral("Long"));
        QCOMPARE(edit->text(), QStringLiteral("Long"));
        // Only the first time: a later click places the cursor.
        w.saveList()->setFocus();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, edit->height() / 2));
        // Lets pending events run, so that a selection made late would be seen by the check that
        // follows.
        QTest::qWait(0);
        QCOMPARE(edit->selectedText(), QString());
    }

    // "sword" lies inside "Longsword": the window shows the whole name and
    // its own position, in place of twelve bytes from the middle of a record.
    void aMatchInsideANameShowsTheWholeName() {
        const test::Window w = Open();
        w.searchEdit()->setText(QStringLiteral("sword"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        // The coordinates are padded on the left to ten characters, so the digits line up below
        // each other.
        QCOMPARE(w.text("itemEastWest"), QStringLiteral("      1500"));
        QCOMPARE(w.text("itemNorthSouth"), QStringLiteral("      1000"));
        QCOMPARE(w.text("itemUpDown"), QStringLiteral("       800"));
        // East gets an extra space before it to match the five letters of South, so both lines are
        // 19 characters long.
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        500"));
        QCOMPARE(w.text("goNorthSouth"), QStringLiteral("Go South       1000"));
        // Again goes on after the Longsword to the second "sword": 6000 - 2000 = 4000 north of the
        // player.
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Shortsword"));
        QCOMPARE(w.text("itemEastWest"), QStringLiteral("     -3000"));
        QCOMPARE(w.text("goNorthSouth"), QStringLiteral("Go North       4000"));
        // With both names used up the search ends here and does not wrap round to the Longsword.
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
    }
};

// The test class is declared in a .cpp file, so moc's output for it has to be included below,
// after the class; without it the program does not link.
TARNHOLT_QTEST_MAIN(ReadableTest)
#include "readable_test.moc"
