// The window says the truth as a player drives it: the row of the thing
// shown, the last found position after a failed Again, a thing that comes
// back, buttons that cannot act, the status line, the place of each save,
// the windows beside the main one, the shortcuts and the order of the keys.

#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/items/itemtable.h"
#include "app/window/besideplace.h"
#include "app/window/mainwindow.h"
#include "app/window/questswindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Window;

namespace {

constexpr MapPos kPlayer{100000, -200000, 512};

MapPos Off(std::int32_t east, std::int32_t north) { return {kPlayer.X + east, kPlayer.Y + north, kPlayer.U}; }

// Two "Ruby Amulet"s, one block east and two north; a "Bone key" west. Without
// `amulets` the amulets are gone.
test::Bytes Tree(bool amulets = true) {
    test::RecordTree tree(kPlayer);
    if (amulets) {
        tree.Item("Ruby Amulet", Off(1024, 0), 11);
        tree.Item("Ruby Amulet", Off(0, 2048), 12);
    }
    tree.Item("Bone key", Off(-1024, 0), 13);
    return tree.bytes();
}

// The header of a save in a dungeon of region 5, Dwynnen.
test::Bytes InADungeon(test::Bytes tree) {
    tree[16] = 0xFF;
    tree[17] = 0xFF;
    tree[18] = 3;
    return tree;
}

test::Bytes SaveVars(int region) {
    test::Bytes vars(6096, 0);
    vars[0x173A] = static_cast<std::uint8_t>(region);
    return vars;
}

int CurrentRow(ItemTable* table) {
    const QModelIndex current = table->currentIndex();
    return current.isValid() && table->selectionModel()->isSelected(current) ? current.row() : -1;
}

}  // namespace

class WindowTruthTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->setQuietPeriod(std::chrono::hours(1));
        window_->show();
        return {*window_};
    }

    static void Search(const Window& window, const char* text) {
        window.searchEdit()->setText(QString::fromUtf8(text));
        QTest::mouseClick(window.search(), Qt::LeftButton);
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        game_->SixNames();
        game_->Tree(0, Tree());
        game_->Tree(1, Tree());
    }
    void cleanup() {
        window_.reset();
        game_.reset();
    }

    // Search, Again and a lead from the quests window all leave the row of
    // the thing shown current; a thing not listed leaves no row chosen.
    void theHighlightedRowFollowsWhatIsShown() {
        const Window window = Open();
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        ItemTable* table = window.itemList();
        QCOMPARE(table->count(), 3);
        test::ClickEntry(table, 0);
        QCOMPARE(table->currentName(), QStringLiteral("Ruby Amulet"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(CurrentRow(table), 0);
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Ruby Amulet"));
        QCOMPARE(CurrentRow(table), 1);
        QCOMPARE(table->currentItem()->offset, table->items()[1].offset);
        // A typed search leads the row too.
        Search(window, "Bone");
        QCOMPARE(CurrentRow(table), 2);
        // Nothing found: no row looks chosen.
        Search(window, "Dragon");
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        QCOMPARE(CurrentRow(table), -1);
        // A lead to the first amulet's name makes its row current.
        window.w.leadTo(table->items()[0].offset);
        QCOMPARE(CurrentRow(table), 0);
    }

    // After "Not found again" the last found position stays, dimmed, and a
    // screen reader hears that it is the last found; a new find lights it again.
    void aFailedAgainShowsTheLastFoundPositionAsSuch() {
        const Window window = Open();
        Search(window, "Bone");
        QLabel* east = window.get<QLabel>("itemEastWest");
        const QColor lit = east->palette().color(QPalette::WindowText);
        const QString shown = east->text();
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        QCOMPARE(east->text(), shown);
        QVERIFY(east->palette().color(QPalette::WindowText) != lit);
        QVERIFY2(east->accessibleName().contains(QStringLiteral("last found")), qPrintable(east->accessibleName()));
        Search(window, "Bone");
        QCOMPARE(east->palette().color(QPalette::WindowText), lit);
        QVERIFY(!east->accessibleName().contains(QStringLiteral("last found")));
    }

    // Gone at one reading, back at the next: found again and said so.
    void aThingThatComesBackIsFoundAgain() {
        const Window window = Open();
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        test::ClickEntry(window.itemList(), 1);
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Ruby Amulet"));
        game_->Tree(0, Tree(false));
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QTRY_VERIFY(window.text("foundName").startsWith(QStringLiteral("Gone from this save")));
        QVERIFY(window.text("statusLine").contains(QStringLiteral("'Ruby Amulet' is no longer where it was")));
        game_->Tree(0, Tree());
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Ruby Amulet"));
        QVERIFY2(window.text("statusLine").contains(QStringLiteral("'Ruby Amulet' is back")),
                 qPrintable(window.text("statusLine")));
        QVERIFY(window.text("foundFacts").startsWith(QStringLiteral("Back in this save")));
        QVERIFY(window.w.searchState().itemShown);
        QCOMPARE(window.text("goNorthSouth").simplified(), QStringLiteral("Go North 2048"));
        QCOMPARE(window.itemList()->currentItem()->offset, window.itemList()->items()[1].offset);
    }

    // The words of the three direction lines start in one column and their
    // numbers end in another, whatever the words' widths; their texts stay.
    void theDirectionLinesLineUp() {
        game_->Tree(0, [] {
            test::RecordTree tree(kPlayer);
            tree.Item("Far helm", {kPlayer.X + 1800, kPlayer.Y - 24000, kPlayer.U + 300}, 11);
            return tree.bytes();
        }());
        const Window window = Open();
        Search(window, "Far helm");
        const char* lines[] = {"goEastWest", "goNorthSouth", "goUpDown"};
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East       1800"));
        QCOMPARE(window.text("goNorthSouth"), QStringLiteral("Go South      24000"));
        const auto ink = [&](const char* name) {
            const QImage picture = window.get<QLabel>(name)->grab().toImage();
            const QColor paper = picture.pixelColor(picture.width() - 1, 0);
            int left = picture.width(), right = -1;
            // The word's first ink, past the space after "Go".
            const int afterGo = window.get<QLabel>(name)->fontMetrics().horizontalAdvance(QStringLiteral("Go")) + 2;
            for (int x = 0; x < picture.width(); ++x)
                for (int y = 0; y < picture.height(); ++y)
                    if (picture.pixelColor(x, y) != paper) {
                        if (x > afterGo && x < left) left = x;
                        right = std::max(right, x);
                    }
            return std::pair{left, right};
        };
        const auto first = ink(lines[0]);
        for (const char* line : lines) {
            QCOMPARE(ink(line).second, first.second);
            QVERIFY(std::abs(ink(line).first - first.first) <= 2);  // the letters' own side bearings
        }
    }

    // The disc's rim is smoothed, north is marked and the compass says what its marks mean.
    void theCompassIsSmoothMarksNorthAndHasALegend() {
        const Window window = Open();
        const QImage picture = window.compassPicture();
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor navy(0x00, 0x00, 0x80);
        // Along the rim's diagonal some pixel lies between the face and the navy.
        bool blended = false;
        for (int i = 0; i < picture.width() / 2; ++i) {
            const QColor c = picture.pixelColor(i, i);
            if (c != face && c != navy) blended = true;
        }
        QVERIFY(blended);
        // White ink right of the cross near the top: the N.
        int white = 0;
        for (int x = picture.width() / 2 + 3; x < picture.width() / 2 + 20; ++x)
            for (int y = picture.height() / 14; y < picture.height() / 14 + 20; ++y)
                if (picture.pixelColor(x, y).lightness() > 200) ++white;
        QVERIFY(white > 5);
        QVERIFY(window.compass()->toolTip().contains(QStringLiteral("North")));
        QVERIFY(window.compass()->toolTip().contains(QStringLiteral("quest")));
    }

    // A click on a heading sorts the rows and moves nothing else.
    void sortingMovesNothingButRows() {
        const Window window = Open();
        window.w.resize(1000, 600);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QWidget* steady[] = {window.compass(),  window.saveList(), window.search(),    window.again(),
                             window.itemList(), window.reRead(),   window.gameFolder()};
        QList<QRect> before;
        for (QWidget* widget : steady) before << window.placeOf(widget);
        QHeaderView* header = window.itemList()->header();
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
            for (std::size_t i = 0; i < std::size(steady); ++i)
                QCOMPARE(window.placeOf(steady[i]), before[static_cast<qsizetype>(i)]);
        }
    }

    // However small the window is laid out, no text is smaller than the platform's own.
    void noTextIsSmallerThanThePlatformsFont() {
        const int platform = QFontInfo(QApplication::font()).pixelSize();
        MainWindow window(0.5, game_->path());
        window.show();
        for (QWidget* widget : window.findChildren<QWidget*>())
            QVERIFY2(QFontInfo(widget->font()).pixelSize() >= platform,
                     qPrintable(widget->objectName() +
                                QStringLiteral(": %1 px").arg(QFontInfo(widget->font()).pixelSize())));
    }

    // The rows speak the player's words: no record numbers, no offsets.
    void theRowsSayNoRecordsNorOffsets() {
        const Window window = Open();
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        ItemTable* table = window.itemList();
        QVERIFY(table->count() > 0);
        for (int row = 0; row < table->count(); ++row) {
            const QString tip = table->model()->index(row, 0).data(Qt::ToolTipRole).toString();
            QVERIFY2(!tip.contains(QStringLiteral("offset")) && !tip.contains(QStringLiteral("record ")),
                     qPrintable(tip));
        }
    }

    // Choosing another save drops what the line said of the one before.
    void theStatusLineDropsAMessageAboutAnotherSave() {
        const Window window = Open();
        window.w.showStatus(QStringLiteral("Save 'One' written at 10:00"));
        test::ClickEntry(window.saveList(), 1);
        QCOMPARE(window.text("statusLine"), QString());
    }

    // The chosen save's place under the coordinates, and every save's in its tooltip.
    void thePlaceOfEachSaveIsShown() {
        game_->Tree(1, InADungeon(Tree()));
        test::WriteFile(game_->SlotDir(1) / "SAVEVARS.DAT", SaveVars(5));
        const Window window = Open();
        QTRY_COMPARE(window.text("placeLine"), QStringLiteral("In a dungeon"));
        QTRY_VERIFY(test::EntryData(window.saveList(), 1, Qt::ToolTipRole)
                        .toString()
                        .endsWith(QStringLiteral("\nIn a dungeon, Dwynnen")));
        test::ClickEntry(window.saveList(), 1);
        QCOMPARE(window.text("placeLine"), QStringLiteral("In a dungeon, Dwynnen"));
        QCOMPARE(window.get<QLabel>("placeLine")->accessibleName(), QStringLiteral("In a dungeon, Dwynnen"));
    }

    // Ctrl+F goes to the search box, F5 reads the saves again, Ctrl+Q quits.
    void theShortcutsPeopleExpect() {
        const Window window = Open();
        QApplication::setActiveWindow(&window.w);
        window.saveList()->setFocus();
        QTest::keyClick(&window.w, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(window.searchEdit()->hasFocus());
        QCOMPARE(window.searchEdit()->selectedText(), window.searchEdit()->text());
        QTest::keyClick(&window.w, Qt::Key_F5);
        QTRY_VERIFY(!window.text("statusLine").isEmpty());
        QTest::keyClick(&window.w, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.w.isVisible());
    }

    // Beside the main window where the screen has room, else on the side with
    // more; never outside the screen, smaller where the screen is.
    void aWindowOpensBesideTheMainOneWithinTheScreen_data() {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1080);
        QTest::newRow("right") << QRect(100, 100, 800, 600) << QSize(500, 400) << QRect(900, 100, 500, 400);
        QTest::newRow("left") << QRect(1000, 100, 800, 600) << QSize(500, 400) << QRect(500, 100, 500, 400);
        QTest::newRow("over, more room right") << QRect(0, 0, 1600, 700) << QSize(500, 400) << QRect(1420, 0, 500, 400);
        QTest::newRow("low main window") << QRect(100, 900, 800, 600) << QSize(500, 400) << QRect(900, 680, 500, 400);
        QTest::newRow("too large") << QRect(0, 0, 640, 480) << QSize(3000, 2000) << QRect(0, 0, 1920, 1080);
    }
    void aWindowOpensBesideTheMainOneWithinTheScreen() {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        QCOMPARE(PlaceBeside(main, size, QRect(0, 0, 1920, 1080)), placed);
    }

    // The quests window opens beside the main one, not over it, and the next
    // start opens it where the player left it.
    void theQuestsWindowOpensBesideAndRemembersItsPlace() {
        QTemporaryDir scratch;
        QSettings settings(scratch.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        auto first = std::make_unique<MainWindow>(1.0, game_->path());
        first->setSettings(&settings);
        first->resize(640, 480);
        first->move(0, 0);
        first->show();
        first->findChild<QPushButton*>(QStringLiteral("questsButton"))->click();
        auto* quests = first->findChild<QuestsWindow*>(QStringLiteral("questsWindow"));
        QVERIFY(quests->isVisible());
        const QRect room = first->screen()->availableGeometry();
        QVERIFY2(room.contains(quests->geometry()), "inside the screen");
        QVERIFY2(!first->frameGeometry().intersects(quests->geometry()) || room.width() < 640 + quests->width() + 40,
                 "beside the main window");
        quests->resize(500, 300);
        quests->move(300, 200);
        first->close();
        first.reset();
        MainWindow second(1.0, game_->path());
        second.setSettings(&settings);
        second.show();
        second.findChild<QPushButton*>(QStringLiteral("questsButton"))->click();
        auto* again = second.findChild<QuestsWindow*>(QStringLiteral("questsWindow"));
        QCOMPARE(again->size(), QSize(500, 300));
    }
};

TARNHOLT_QTEST_MAIN(WindowTruthTest)

#include "window_truth_test.moc"
