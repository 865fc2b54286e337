// Readings off the window's thread: a long one goes on in the background, a newer action supersedes it, Esc cancels it.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>
#include <thread>

#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using namespace std::chrono_literals;
using test::Window;

namespace {

// Slot 0 with two swords near the player, slot 1 with a ring.
void MakeGame(test::GameDir& game) {
    game.SixNames();
    test::SaveTree dungeon({1000, 2000, 500});
    dungeon.Item("Longsword", {1000, 4048, 500});
    dungeon.Item("Longsword", {5000, 2000, 500});
    game.Tree(0, dungeon.bytes());
    test::SaveTree town({90000, 90000, 0});
    town.Item("Gold ring", {90000, 91000, 0});
    game.Tree(1, town.bytes());
}

const QString kReading = QStringLiteral("Reading the save\u2026 (Esc cancels)");

}  // namespace

class BackgroundReadTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    // Every reading takes a good while, so that each goes on in the background.
    Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->setReadPatience(0ms);
        window_->setBeforeEachRead([] { std::this_thread::sleep_for(300ms); });
        window_->show();
        return Window{*window_};
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    void cleanup() { window_.reset(); }

    void aLongReadingGoesOnInTheBackgroundAndAnswersWhenItComes() {
        const Window w = Open();
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.findItems()->text(), QStringLiteral("Wait"));
        QCOMPARE(w.text("statusLine"), kReading);
        QCOMPARE(w.w.cursor().shape(), Qt::BusyCursor);
        QTRY_COMPARE_WITH_TIMEOUT(w.itemList()->count(), 2, 10000);
        QCOMPARE(w.findItems()->text(), QStringLiteral("&Find Items"));
        QCOMPARE(w.text("statusLine"), QString());
        QCOMPARE(w.w.cursor().shape(), Qt::ArrowCursor);

        w.searchEdit()->setText(QStringLiteral("Longsword"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.search()->text(), QStringLiteral("Wait"));
        QTRY_COMPARE_WITH_TIMEOUT(w.text("foundName"), QStringLiteral("Longsword"), 10000);
        QCOMPARE(w.search()->text(), test::ReadyCaption("&Search"));
        QCOMPARE(w.text("goNorthSouth").simplified(), QStringLiteral("Go North 2048"));
    }

    // Another slot chosen, another search, a new text: the answer of the
    // reading under way never reaches the screen.
    void aNewerActionSupersedesTheReadingUnderWay() {
        const Window w = Open();
        QSignalSpy found(&w.w, &MainWindow::itemFound);
        w.searchEdit()->setText(QStringLiteral("Longsword"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        test::ClickEntry(w.saveList(), 1);
        QTest::qWait(900);
        QCOMPARE(found.count(), 0);
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        QCOMPARE(w.search()->text(), test::ReadyCaption("&Search"));
        QCOMPARE(w.w.searchState().slot, 1);

        // Search, then Again before it answers: only Again's answer is shown.
        test::ClickEntry(w.saveList(), 0);
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
        QTest::qWait(500);
        QCOMPARE(found.count(), 1);
        // Again began where nothing was found yet: the first sword.
        QCOMPARE(w.text("goNorthSouth").simplified(), QStringLiteral("Go North 2048"));
        QCOMPARE(w.again()->text(), test::ReadyCaption("&Again"));
    }

    // ReRead goes on in the background too, and a click on a save drops it.
    void aReadingOfTheSavesAgainIsSupersededByAClick() {
        const Window w = Open();
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(w.text("statusLine"), kReading);
        test::ClickEntry(w.saveList(), 1);
        QTest::qWait(900);
        QVERIFY2(!w.text("statusLine").startsWith(QStringLiteral("Saved games read again")),
                 qPrintable(w.text("statusLine")));
        QCOMPARE(w.w.searchState().slot, 1);
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w.text("statusLine").startsWith(QStringLiteral("Saved games read again at ")), 10000);
        QCOMPARE(w.w.searchState().slot, 1);
        QCOMPARE(test::Entry(w.saveList(), 1), QStringLiteral("Save game 1"));
    }

    // The game saved while a click supersedes the watch's reading: the save
    // is still read and shown, as the watch tries again.
    void aSaveWhoseReadingWasSupersededIsReadAgain() {
        const Window w = Open();
        w.w.setQuietPeriod(20ms);
        test::SaveTree moved({3000, 2000, 500});
        moved.Item("Longsword", {1000, 4048, 500});
        game_->Tree(0, moved.bytes());
        QTRY_COMPARE_WITH_TIMEOUT(w.text("statusLine"), kReading, 10000);
        w.searchEdit()->setText(QStringLiteral("Longsword"));
        QTRY_VERIFY_WITH_TIMEOUT(w.text("statusLine").startsWith(QStringLiteral("Save 'Save game 0' changed at ")),
                                 20000);
        QCOMPARE(w.w.searchState().player, (MapPos{3000, 2000, 500}));
    }

    void escCancelsTheReadingUnderWay() {
        const Window w = Open();
        w.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QTest::keyClick(&w.w, Qt::Key_Escape);
        QVERIFY(w.text("statusLine").startsWith(QStringLiteral("Reading cancelled at ")));
        QCOMPARE(w.findItems()->text(), QStringLiteral("&Find Items"));
        QTest::qWait(900);
        QCOMPARE(w.itemList()->count(), 0);
        QVERIFY(w.text("statusLine").startsWith(QStringLiteral("Reading cancelled at ")));
        // A search cancelled leaves no answer of the one before on screen.
        w.searchEdit()->setText(QStringLiteral("Longsword"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(w.text("foundName"), QStringLiteral("Longsword"), 10000);
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::keyClick(&w.w, Qt::Key_Escape);
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        QVERIFY(!w.compass()->hasNeedle());
        QCOMPARE(w.search()->text(), test::ReadyCaption("&Search"));
        QTest::qWait(900);
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        // Without a reading in the background, Esc is nobody's.
        QTest::keyClick(&w.w, Qt::Key_Escape);
        QVERIFY(w.text("statusLine").startsWith(QStringLiteral("Reading cancelled at ")));
    }
};

TARNHOLT_QTEST_MAIN(BackgroundReadTest)
#include "background_read_test.moc"
