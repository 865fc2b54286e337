// The window follows the game: a save written while the window is open is
// read again on its own once its files have been quiet, and every search
// measures from the position read with the item.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <memory>

#include "app/buttonstatus.h"
#include "app/mainwindow.h"
#include "fixture.h"

#ifdef Q_OS_WIN
#include <windows.h>

// Wine, which reports itself through an export of its ntdll that Windows lacks.
static bool runningUnderWine() {
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}
#endif
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const QColor kGreen(0x00, 0x80, 0x00);

// Slot 0 as the sample game has it; slot 4 an empty slot folder.
test::Bytes ScourgBarrow(std::int32_t playerX) {
    test::SaveTree tree({playerX, -654321, 768});
    tree.Item("Longsword", {125256, -656721, 540});
    tree.Item("Long shirt", {118256, -647021, 1052});
    return tree.bytes();
}

void MakeGame(test::GameDir& game) {
    game.Name(0, "Scourg Barrow");
    game.Tree(0, ScourgBarrow(123456));
    game.Name(1, "Castle Daggerfall");
    game.Tree(1, test::SaveTree({1, 2, 3}).bytes());
    fs::create_directories(game.SlotDir(4));
}

// As the game writes a file: a new file renamed over the old one.
void Replace(const fs::path& path, const test::Bytes& bytes) {
    const fs::path fresh = path.parent_path() / "TARNHOLT.TMP";
    test::WriteFile(fresh, bytes);
    fs::rename(fresh, path);
}

}  // namespace

class SaveWatchTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;
    QTime now_{21, 14};

    test::Window Open(std::chrono::milliseconds quiet) {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->setQuietPeriod(quiet);
        window_->setClock([this] { return now_; });
        window_->show();
        return {*window_};
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
        now_ = QTime(21, 14);
    }
    void cleanup() { window_.reset(); }

    // The player saves 1000 units further east: the next "Search" measures
    // from there, though no watch has told the window yet.
    void aSlotSavedAnewBetweenTwoClicks() {
        const test::Window w = Open(1h);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East       1800"));
        game_->Tree(0, ScourgBarrow(124456));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
        QCOMPARE(w.w.searchState().player, (MapPos{124456, -654321, 768}));
        // "Again" reads the position anew too.
        game_->Tree(0, ScourgBarrow(118256));
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    118256"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  West          0"));
        QCOMPARE(w.text("statusLine"), QString());
    }

    void theGameSavingTheChosenSlotIsReadAgain() {
        const test::Window w = Open(20ms);
        QSignalSpy reads(&w.w, &MainWindow::savesReRead);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        game_->Tree(0, ScourgBarrow(-5));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        -5"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.get<QLabel>("statusLine")->accessibleName(), w.text("statusLine"));
        // The window's own reading is no change that it would read again for.
        QTest::qWait(300);
        QCOMPARE(reads.count(), 1);
    }

    // The installers' six empty slot folders, then the first save.
    void theFirstSaveIntoAnEmptyGameIsChosen() {
#ifdef Q_OS_WIN
        // Under wine the removal of a watched slot folder reaches no watch
        // (docs/platforms.md); real Windows is untested here.
        if (runningUnderWine()) QSKIP("wine reports no removal of a watched slot folder");
#endif
        test::GameDir empty;
        for (int slot = 0; slot < 6; ++slot) fs::create_directories(empty.SlotDir(slot));
        window_ = std::make_unique<MainWindow>(1.0, empty.path());
        window_->setQuietPeriod(20ms);
        window_->setClock([this] { return now_; });
        window_->show();
        const test::Window w{*window_};
        QVERIFY(!w.saveList()->currentItem() || !w.saveList()->currentItem()->isSelected());
        // A new slot folder with its files at once, before any watch is on it.
        fs::remove_all(empty.SlotDir(3));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Saved games changed at 21:14"));
        const fs::path made = empty.path() / "SAVE3.TMP";
        test::WriteFile(made / "SAVENAME.TXT", test::NameFile("First steps"));
        test::WriteFile(made / "SAVETREE.DAT", test::SaveTree({3, 3, 3}).bytes());
        fs::rename(made, empty.SlotDir(3));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Saved games changed at 21:14; position read"));
        QCOMPARE(w.saveList()->currentRow(), 3);
        QCOMPARE(test::Entry(w.saveList(), 3), QStringLiteral("First steps"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("         3"));
        QCOMPARE(buttonTextColour(w.search()), kGreen);
    }

    // The game replaces its files, which ends the watch on the old file:
    // the second save must be seen as well as the first.
    void filesReplacedOneAfterAnotherAreEachSeen() {
        const test::Window w = Open(20ms);
        Replace(game_->SlotDir(0) / "SAVETREE.DAT", ScourgBarrow(1));
        QTRY_COMPARE(w.text("playerEastWest"), QStringLiteral("         1"));
        now_ = QTime(21, 15);
        Replace(game_->SlotDir(0) / "SAVETREE.DAT", ScourgBarrow(2));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Scourg Barrow' changed at 21:15; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("         2"));
        now_ = QTime(21, 16);
        Replace(game_->SlotDir(0) / "SAVENAME.TXT", test::NameFile("Scourg Barrow, later"));
        QTRY_COMPARE(w.text("statusLine"),
                     QStringLiteral("Save 'Scourg Barrow, later' changed at 21:16; position re-read"));
        QCOMPARE(test::Entry(w.saveList(), 0), QStringLiteral("Scourg Barrow, later"));
    }

    void aSearchOnScreenIsRunAgainFromTheStart() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE(w.text("statusLine"),
                     QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read and searched again"));
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
        QCOMPARE(w.text("goNorthSouth"), QStringLiteral("Go South       2400"));
        QVERIFY(w.compass()->hasNeedle());
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
    }

    // The listed names belong to the position they were scanned around:
    // after the player has walked 16544 units east, the shirt is out of reach.
    void aListOnScreenIsListedAgainAroundTheNewPosition() {
        const test::Window w = Open(20ms);
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.itemList()->count(), 2);
        game_->Tree(0, ScourgBarrow(140000));
        QTRY_COMPARE(w.text("statusLine"),
                     QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read and items listed again"));
        QCOMPARE(w.itemList()->count(), 1);
        QCOMPARE(test::Entry(w.itemList(), 0), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    140000"));
        // And with a search on screen too, both are done again.
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read, "
                                                          "items listed and searched again"));
        QCOMPARE(w.itemList()->count(), 2);
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
    }

    // Without a result on screen the directions go, so that none compares
    // the new position with an item of the old save.
    void withoutASearchOnScreenTheOldDirectionsGo() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        w.searchEdit()->setText(QStringLiteral("Longs"));
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("East-West ?"));
        QVERIFY(!w.compass()->hasNeedle());
        QCOMPARE(w.searchEdit()->text(), QStringLiteral("Longs"));
    }

    void anotherSlotSavedRenamesItsEntryAndLeavesTheSearch() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        game_->Name(1, "Castle Daggerfall, later");
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Castle Daggerfall, later' changed at 21:14"));
        QCOMPARE(test::Entry(w.saveList(), 1), QStringLiteral("Castle Daggerfall, later"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
    }

    void theGameSavingIntoTheChosenEmptySlot() {
        const test::Window w = Open(20ms);
        test::ClickEntry(w.saveList(), 4);
        QCOMPARE(w.text("foundName"), QStringLiteral("This slot holds no saved game"));
        game_->Tree(4, test::SaveTree({40, 41, 42}).bytes());
        game_->Name(4, "Fresh start");
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Save 'Fresh start' changed at 21:14; position read"));
        QCOMPARE(test::Entry(w.saveList(), 4), QStringLiteral("Fresh start"));
        QCOMPARE(w.saveList()->currentRow(), 4);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        40"));
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        QCOMPARE(buttonTextColour(w.search()), kGreen);
        // And a slot emptied under the window.
        now_ = QTime(7, 5);
        fs::remove(game_->SlotDir(4) / "SAVENAME.TXT");
        QTRY_COMPARE(w.text("statusLine"), QStringLiteral("Slot 4 changed at 07:05; the chosen slot holds no saved game"));
        QCOMPARE(test::Entry(w.saveList(), 4), QStringLiteral("(empty slot 4)"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("?"));
        QCOMPARE(w.text("foundName"), QStringLiteral("This slot holds no saved game"));
    }

    // The game writes for a while; every change starts the quiet period
    // afresh, so the window reads once, after the last change, and never a
    // state between. The writes are paced as the game's would be; the read
    // is waited for.
    void aChangeDuringTheQuietPeriodPostponesTheRead() {
        const test::Window w = Open(800ms);
        QSignalSpy reads(&w.w, &MainWindow::savesReRead);
        for (std::int32_t x = 1; x <= 6; ++x) {
            game_->Tree(0, ScourgBarrow(x));
            QTest::qWait(100);
            QCOMPARE(reads.count(), 0);
            QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 1, 10000);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("         6"));
        QTest::qWait(100);
        QCOMPARE(reads.count(), 1);
    }

    void aNewGameFolderIsWatchedAndTheOldOneNoLonger() {
        const test::Window w = Open(20ms);
        test::GameDir other;
        other.Name(2, "Elsewhere");
        other.Tree(2, test::SaveTree({9, 9, 9}).bytes());
        QVERIFY(!w.w.openGameFolder(other.path()));
        QCOMPARE(w.saveList()->currentRow(), 2);
        QSignalSpy reads(&w.w, &MainWindow::savesReRead);
        game_->Tree(0, ScourgBarrow(-1));
        other.Tree(2, test::SaveTree({10, 9, 9}).bytes());
        QTRY_COMPARE(w.text("playerEastWest"), QStringLiteral("        10"));
        QCOMPARE(reads.count(), 1);
        QCOMPARE(w.text("statusLine"), QStringLiteral("Save 'Elsewhere' changed at 21:14; position re-read"));
    }
};

TARNHOLT_QTEST_MAIN(SaveWatchTest)
#include "savewatch_test.moc"
