// The window follows the game: a save written while the window is open is
// read again on its own once its files have been quiet, and every search
// measures from the position read with the item.

#include "app/watch/savewatch.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "app/saves/saveentrydelegate.h"
#include "app/watch/retrypause.h"
#include "app/widgets/statuslight.h"
#include "app/window/gamefolderchoice.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const QColor kGreen(0x00, 0x70, 0x00);

// Slot 0 as the sample game has it; slot 4 an empty slot folder.
test::Bytes ScourgBarrow(std::int32_t playerX) {
    test::SaveTree tree({playerX, -654321, 768});
    tree.Item("Longsword", {125256, -656721, 540});
    tree.Item("Long shirt", {118256, -647021, 1052});
    return tree.bytes();
}

// Sets a file's time to a local date and time.
void SetFileTime(const fs::path& path, const QDateTime& when) {
    const std::chrono::system_clock::time_point at{std::chrono::milliseconds(when.toMSecsSinceEpoch())};
    fs::last_write_time(
        path, std::chrono::time_point_cast<fs::file_time_type::duration>(std::chrono::file_clock::from_sys(at)));
}

// The two saves written an hour before the test, so that the game's next
// save is newer however coarse the file system's clock.
void MakeGame(test::GameDir& game) {
    game.Name(0, "Scourg Barrow");
    game.Tree(0, ScourgBarrow(123456));
    game.Name(1, "Castle Daggerfall");
    game.Tree(1, test::SaveTree({1, 2, 3}).bytes());
    fs::create_directories(game.SlotDir(4));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    for (int slot : {0, 1}) SetFileTime(game.SlotDir(slot) / "SAVETREE.DAT", hourAgo);
}

// As the game writes a file: a new file renamed over the old one.
void Replace(const fs::path& path, const test::Bytes& bytes) {
    const fs::path fresh = path.parent_path() / "TARNHOLT.TMP";
    test::WriteFile(fresh, bytes);
    fs::rename(fresh, path);
}

// Every wait for the watch: far beyond its slowest on a busy machine under
// the sanitizers, well inside the test's own limit.
constexpr int kPatience = 20000;
#define QTRY_COMPARE_PATIENTLY(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, kPatience)
#define QTRY_VERIFY_PATIENTLY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, kPatience)

// How the game or a copy tool may put a new save tree in place.
enum class Change { InPlace, TempAndRename, DeleteAndCreate, FolderRemade, FolderSwapped, RenameThenInPlace };

// How the whole game folder may go away and come back.
enum class Away { RenamedAndBack, DeletedAndRestored, ReplacedByACopy, FolderAboveRemade };

// Whether a settle from `from` on covers `slot`: names it, or any slot.
bool settledFor(const QSignalSpy& spy, qsizetype from, int slot) {
    for (qsizetype i = from; i < spy.count(); ++i) {
        const auto named = spy.at(i).at(0).value<QList<int>>();
        if (named.isEmpty() || named.contains(slot)) return true;
    }
    return false;
}

// Waits for a settle from `from` on that covers `slot`.
bool waitForSettle(QSignalSpy& spy, qsizetype from, int slot) {
    while (!settledFor(spy, from, slot))
        if (!spy.wait(kPatience)) return false;
    return true;
}

// A folder whose name is no UTF-8, below a fresh temporary folder.
fs::path NotUtf8Folder(const fs::path& parent) { return parent / "bad\xff\xfe name"; }

// The working directory for a while.
class WorkingDir {
public:
    explicit WorkingDir(const fs::path& dir) : old_(fs::current_path()) { fs::current_path(dir); }
    ~WorkingDir() { fs::current_path(old_); }

private:
    fs::path old_;
};

}  // namespace

Q_DECLARE_METATYPE(SaveWatch::Mechanism)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Away)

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
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        -5"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.get<QLabel>("statusLine")->accessibleName(), w.text("statusLine"));
        // The window's own reading is no change that it would read again for.
        QTest::qWait(300);
        QCOMPARE(reads.count(), 1);
    }

    // The installers' six empty slot folders, then the first save.
    void theFirstSaveIntoAnEmptyGameIsChosen() {
        test::GameDir empty;
        for (int slot = 0; slot < 6; ++slot) fs::create_directories(empty.SlotDir(slot));
        window_ = std::make_unique<MainWindow>(1.0, empty.path());
        window_->setQuietPeriod(20ms);
        window_->setClock([this] { return now_; });
        window_->show();
        const test::Window w{*window_};
        QVERIFY(!w.saveList()->currentIndex().isValid() ||
                !w.saveList()->selectionModel()->isSelected(w.saveList()->currentIndex()));
        // A new slot folder with its files at once, before any watch is on it.
        fs::remove_all(empty.SlotDir(3));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"), QStringLiteral("Saved games changed at 21:14"));
        const fs::path made = empty.path() / "SAVE3.TMP";
        test::WriteFile(made / "SAVENAME.TXT", test::NameFile("First steps"));
        test::WriteFile(made / "SAVETREE.DAT", test::SaveTree({3, 3, 3}).bytes());
        fs::rename(made, empty.SlotDir(3));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"), QStringLiteral("Slot 3 'First steps' saved at 21:14: now shown"));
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
        QTRY_COMPARE_PATIENTLY(w.text("playerEastWest"), QStringLiteral("         1"));
        now_ = QTime(21, 15);
        Replace(game_->SlotDir(0) / "SAVETREE.DAT", ScourgBarrow(2));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:15; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("         2"));
        now_ = QTime(21, 16);
        Replace(game_->SlotDir(0) / "SAVENAME.TXT", test::NameFile("Scourg Barrow, later"));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow, later' changed at 21:16; position re-read"));
        QCOMPARE(test::Entry(w.saveList(), 0), QStringLiteral("Scourg Barrow, later"));
    }

    // The same thing is found again in the new save, and Again goes on after it.
    void theThingOnScreenIsFoundAgain() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE_PATIENTLY(
            w.text("statusLine"),
            QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read and searched again; "
                           "'Long shirt' found again"));
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  West       6200"));
        QCOMPARE(w.text("goNorthSouth"), QStringLiteral("Go North       7300"));
        QVERIFY(w.compass()->hasNeedle());
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
    }

    // The listed names belong to the position they were scanned around:
    // after the player has walked 16544 units east, the shirt is out of reach.
    void aListOnScreenIsListedAgainAroundTheNewPosition() {
        const test::Window w = Open(20ms);
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.itemList()->count(), 2);
        game_->Tree(0, ScourgBarrow(140000));
        QTRY_COMPARE_PATIENTLY(
            w.text("statusLine"),
            QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read and items listed again"));
        QCOMPARE(w.itemList()->count(), 1);
        QCOMPARE(test::Entry(w.itemList(), 0), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    140000"));
        // And with a search on screen too, both are done again.
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read, "
                                              "items listed and searched again; 'Longsword' found again"));
        QCOMPARE(w.itemList()->count(), 2);
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
    }

    // The game holds the file at 10 bytes for longer than the quiet period,
    // then finishes it: meanwhile the last answer stays whole and marked,
    // and the finished file's answer comes once it reads.
    void aSaveCutShortForLongStaysOnItsLastAnswerUntilWhole() {
        const test::Window w = Open(20ms);
        auto* watch = w.w.findChild<SaveWatch*>();
        QVERIFY(watch);
        QSignalSpy settled(watch, &SaveWatch::settled);
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        w.searchEdit()->setText(QStringLiteral("Longs"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        const QString eastWest = w.text("playerEastWest");
        const QString going = w.text("goEastWest");

        game_->Tree(0, test::Bytes(10, 0x26));
        // The first reading finds it cut, and at least one retry does too.
        QTRY_VERIFY_PATIENTLY(settled.count() >= 2);
        QTRY_VERIFY_PATIENTLY(
            w.text("statusLine").startsWith(QStringLiteral("Save 'Scourg Barrow' is still being written")));
        QVERIFY(watch->waitingForGoodRead());
        QVERIFY(w.get<QWidget>("coordinates")->toolTip().contains(QStringLiteral("still being written")));
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), eastWest);
        QCOMPARE(w.text("goEastWest"), going);
        QCOMPARE(w.itemList()->count(), 2);
        QCOMPARE(buttonTextColour(w.search()), kGreen);

        game_->Tree(0, ScourgBarrow(124456));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read, "
                                              "items listed and searched again; 'Longsword' found again"));
        QVERIFY(!watch->waitingForGoodRead());
        QVERIFY(w.get<QWidget>("coordinates")->toolTip().isEmpty());
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
        QCOMPARE(w.itemList()->count(), 2);
    }

    // A save tree that is no regular file stays so: the window says what it
    // found, and does not wait for the game for ever.
    void aSaveTreeThatIsNoFileIsNotWaitedFor() {
#ifdef Q_OS_WIN
        QSKIP("no /dev/zero");
#else
        const test::Window w = Open(20ms);
        auto* watch = w.w.findChild<SaveWatch*>();
        QVERIFY(watch);
        const fs::path tree = game_->SlotDir(0) / "SAVETREE.DAT";
        fs::remove(tree);
        fs::create_symlink("/dev/zero", tree);
        QTRY_VERIFY_PATIENTLY(w.text("statusLine").startsWith(QStringLiteral("Save 'Scourg Barrow' changed at 21:14")));
        QVERIFY(!watch->waitingForGoodRead());
        QVERIFY(!watch->pendingRetryPause());
#endif
    }

    // The game has written the records so far and not yet the trees' ends
    // and the links: though every record in it reads, the save is not whole.
    void aSaveCutAtARecordsEndIsStillBeingWritten() {
        const test::Window w = Open(20ms);
        test::RecordTree tree({-70, 80, 90});
        tree.Item("Ring", {}, 1);
        game_->Tree(0, tree.bytes());
        QTRY_VERIFY_PATIENTLY(w.text("statusLine")
                                  .startsWith(QStringLiteral("Save 'Scourg Barrow' is still being written (the save is "
                                                             "incomplete: the file ends at offset 164")));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        tree.Close();
        game_->Tree(0, tree.bytes());
        QTRY_COMPARE_PATIENTLY(w.text("playerEastWest"), QStringLiteral("       -70"));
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
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("East-West ?"));
        QVERIFY(!w.compass()->hasNeedle());
        QCOMPARE(w.searchEdit()->text(), QStringLiteral("Longs"));
    }

    // A name rewritten alone is no save the player made: the choice stays.
    void anotherSlotRenamedRenamesItsEntryAndLeavesTheSearch() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        game_->Name(1, "Castle Daggerfall, later");
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Castle Daggerfall, later' changed at 21:14"));
        QCOMPARE(test::Entry(w.saveList(), 1), QStringLiteral("Castle Daggerfall, later"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
    }

    // The game saves into slot 1 while slot 0 is shown: the player is
    // playing slot 1 now, so it is shown, and the thing searched for is
    // found in it with the same text in the box.
    void anotherSlotSavedIsShownWithTheSearchCarriedOn() {
        const test::Window w = Open(20ms);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        game_->Name(1, "Castle Daggerfall, later");
        game_->Tree(1, ScourgBarrow(124456));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Slot 1 'Castle Daggerfall, later' saved at 21:14: now shown; "
                                              "searched again; 'Long shirt' found again"));
        QCOMPARE(w.saveList()->currentRow(), 1);
        QCOMPARE(w.searchEdit()->text(), QStringLiteral("Long"));
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    124456"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  West       6200"));
        QVERIFY(w.compass()->hasNeedle());
        QTest::mouseClick(w.again(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
        // Search starts the text's search afresh in the save now shown.
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(w.text("goEastWest"), QStringLiteral("Go  East        800"));
    }

    // With a list and nothing found on screen, the followed save is listed.
    void anotherSlotSavedIsListedWhenAListWasShown() {
        game_->Tree(1, ScourgBarrow(123456));
        SetFileTime(game_->SlotDir(1) / "SAVETREE.DAT", QDateTime::currentDateTime().addSecs(-3600));
        const test::Window w = Open(20ms);
        test::ClickEntry(w.saveList(), 1);
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.itemList()->count(), 2);
        w.searchEdit()->setText(QStringLiteral("Longs"));
        game_->Tree(0, ScourgBarrow(140000));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Slot 0 'Scourg Barrow' saved at 21:14: now shown; items listed again"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.itemList()->count(), 1);
        QCOMPARE(test::Entry(w.itemList(), 0), QStringLiteral("Longsword"));
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        QCOMPARE(w.searchEdit()->text(), QStringLiteral("Longs"));
    }

    // ReRead reads what the player chose; its line names the saves written
    // since the last reading, and the choice stays.
    void reReadNamesTheSavesWrittenSince() {
        const test::Window w = Open(1h);
        game_->Tree(1, ScourgBarrow(5));
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(w.text("statusLine"), QStringLiteral("Saved games read again at 21:14; written since: slot 1 "
                                                      "'Castle Daggerfall'; position re-read"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(w.text("statusLine"),
                 QStringLiteral("Saved games read again at 21:14; no save written since; position re-read"));
    }

    // Each entry says when its save was written: the time today, the day
    // before, and the whole date and time in its tooltip.
    void theEntriesTellWhenEachSaveWasWritten() {
        SetFileTime(game_->SlotDir(0) / "SAVETREE.DAT", QDateTime(QDate(2026, 3, 14), QTime(21, 14, 5)));
        SetFileTime(game_->SlotDir(1) / "SAVETREE.DAT", QDateTime(QDate(2025, 12, 1), QTime(8, 0)));
        const test::Window w = Open(1h);
        QDateTime now(QDate(2026, 3, 14), QTime(23, 0));
        w.w.setNow([&now] { return now; });
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        SaveList* list = w.saveList();
        QCOMPARE(test::EntryData(list, 0, kSavedAtRole).toString(), QStringLiteral("21:14"));
        QCOMPARE(test::EntryData(list, 0, Qt::ToolTipRole).toString(),
                 QStringLiteral("Scourg Barrow\nSaved 14 Mar 2026 at 21:14:05"));
        QCOMPARE(test::EntryData(list, 0, Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Scourg Barrow, saved 21:14"));
        QCOMPARE(test::EntryData(list, 1, kSavedAtRole).toString(), QStringLiteral("1 Dec 2025"));
        QCOMPARE(test::Entry(list, 0), QStringLiteral("Scourg Barrow"));
        // An empty slot tells no time.
        QVERIFY(test::EntryData(list, 4, kSavedAtRole).toString().isEmpty());
        now = QDateTime(QDate(2026, 3, 15), QTime(0, 5));
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(test::EntryData(list, 0, kSavedAtRole).toString(), QStringLiteral("14 Mar"));
        // The time is drawn beside the name, never over it: the entry's
        // picture differs from one without a time.
        const QRect entry = test::EntryRect(list, 0);
        const QImage withTime = list->viewport()->grab(entry).toImage();
        QAbstractItemDelegate* timed = list->itemDelegate();
        ElidedTextDelegate plain(entry.height(), nullptr);
        list->setItemDelegate(&plain);
        QCoreApplication::processEvents();
        QVERIFY(withTime != list->viewport()->grab(entry).toImage());
        list->setItemDelegate(timed);
    }

    void theGameSavingIntoTheChosenEmptySlot() {
        const test::Window w = Open(20ms);
        test::ClickEntry(w.saveList(), 4);
        QCOMPARE(w.text("foundName"), QStringLiteral("This slot holds no saved game"));
        game_->Tree(4, test::SaveTree({40, 41, 42}).bytes());
        game_->Name(4, "Fresh start");
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Fresh start' changed at 21:14; position read"));
        QCOMPARE(test::Entry(w.saveList(), 4), QStringLiteral("Fresh start"));
        QCOMPARE(w.saveList()->currentRow(), 4);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        40"));
        QCOMPARE(w.text("foundName"), QStringLiteral("???"));
        QCOMPARE(buttonTextColour(w.search()), kGreen);
        // And a slot emptied under the window.
        now_ = QTime(7, 5);
        fs::remove(game_->SlotDir(4) / "SAVENAME.TXT");
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Slot 4 changed at 07:05; the chosen slot holds no saved game"));
        QCOMPARE(test::Entry(w.saveList(), 4), QStringLiteral("(empty slot 4)"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("?"));
        QCOMPARE(w.text("foundName"), QStringLiteral("This slot holds no saved game"));
    }

    // The game writes for a while, longer than the quiet period; every change
    // starts the quiet period afresh, so the window never reads sooner than
    // the quiet period after a write, and reads the last state once the
    // writes end. The writes are paced as the game's would be; a slow machine
    // may stretch the pauses and so let a read in between, never sooner.
    void aChangeDuringTheQuietPeriodPostponesTheRead() {
        constexpr auto quiet = 400ms;
        const test::Window w = Open(quiet);
        QElapsedTimer clock;
        clock.start();
        qint64 lastWrite = 0;
        QList<qint64> readsAfterWrite;
        connect(&w.w, &MainWindow::savesReRead, this, [&] { readsAfterWrite << clock.nsecsElapsed() - lastWrite; });
        for (std::int32_t x = 1; x <= 12; ++x) {
            lastWrite = clock.nsecsElapsed();
            game_->Tree(0, ScourgBarrow(x));
            QTest::qWait(static_cast<int>(quiet.count() / 4));
        }
        QTRY_COMPARE_WITH_TIMEOUT(w.text("playerEastWest"), QStringLiteral("        12"), kPatience);
        for (const qint64 gap : readsAfterWrite)
            QVERIFY2(gap >= std::chrono::nanoseconds(quiet - 2ms).count(), qPrintable(QString::number(gap)));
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
        QTRY_COMPARE_PATIENTLY(w.text("playerEastWest"), QStringLiteral("        10"));
        QCOMPARE(reads.count(), 1);
        QCOMPARE(w.text("statusLine"), QStringLiteral("Save 'Elsewhere' changed at 21:14; position re-read"));
    }

    // --- The watch alone ---------------------------------------------------

    void everyWayOfReplacingASaveIsSeen_data() {
        QTest::addColumn<SaveWatch::Mechanism>("mechanism");
        QTest::addColumn<Change>("change");
        const std::pair<const char*, SaveWatch::Mechanism> mechanisms[] = {{"native", SaveWatch::Mechanism::Native},
                                                                           {"Qt's", SaveWatch::Mechanism::Portable}};
        const std::pair<const char*, Change> changes[] = {
            {"written in place", Change::InPlace},
            {"a temporary file renamed over it", Change::TempAndRename},
            {"deleted and made again", Change::DeleteAndCreate},
            {"its slot folder removed and made again", Change::FolderRemade},
            {"its slot folder swapped by renames", Change::FolderSwapped},
            {"renamed over, then written in place", Change::RenameThenInPlace},
        };
        for (const auto& [mechanismName, mechanism] : mechanisms)
            for (const auto& [changeName, change] : changes)
                QTest::addRow("%s: %s", mechanismName, changeName) << mechanism << change;
    }
    // Each change three times over, each seen, and the slot still watched
    // after them for a plain write.
    void everyWayOfReplacingASaveIsSeen() {
        QFETCH(SaveWatch::Mechanism, mechanism);
        QFETCH(Change, change);
#ifdef Q_OS_WIN
        // Qt's watcher holds each watched folder open, and the rename of a
        // folder held so is refused: why Windows watches natively.
        if (mechanism == SaveWatch::Mechanism::Portable && change == Change::FolderSwapped)
            QSKIP("Qt's watcher on Windows stops a watched folder's rename");
#endif
        SaveWatch watch(nullptr, mechanism);
        watch.setQuietPeriod(20ms);
        watch.watch(game_->path());
        QSignalSpy settled(&watch, &SaveWatch::settled);
        const fs::path folder = game_->SlotDir(0);
        const fs::path tree = folder / "SAVETREE.DAT";
        const auto seen = [&](const std::function<void()>& write) {
            const qsizetype before = settled.count();
            write();
            QVERIFY(waitForSettle(settled, before, 0));
        };
        for (std::int32_t x = 1; x <= 3; ++x) {
            const test::Bytes bytes = ScourgBarrow(x);
            switch (change) {
            case Change::InPlace: seen([&] { test::WriteFile(tree, bytes); }); break;
            case Change::TempAndRename: seen([&] { Replace(tree, bytes); }); break;
            case Change::DeleteAndCreate:
                seen([&] {
                    fs::remove(tree);
                    test::WriteFile(tree, bytes);
                });
                break;
            case Change::FolderRemade:
                seen([&] {
                    fs::remove_all(folder);
                    game_->Name(0, "Scourg Barrow");
                    game_->Tree(0, bytes);
                });
                break;
            case Change::FolderSwapped:
                seen([&] {
                    const fs::path fresh = game_->path() / "SAVE0.NEW";
                    test::WriteFile(fresh / "SAVENAME.TXT", test::NameFile("Scourg Barrow"));
                    test::WriteFile(fresh / "SAVETREE.DAT", bytes);
                    fs::rename(folder, game_->path() / "SAVE0.OLD");
                    fs::rename(fresh, folder);
                    fs::remove_all(game_->path() / "SAVE0.OLD");
                });
                break;
            case Change::RenameThenInPlace:
                seen([&] { Replace(tree, bytes); });
                seen([&] { test::WriteFile(tree, ScourgBarrow(-x)); });
                break;
            }
            if (QTest::currentTestFailed()) return;
        }
        seen([&] { test::WriteFile(tree, ScourgBarrow(0)); });
    }

    // The game folder goes away and comes back: its coming back is told, and
    // a save after it is seen, as before it went.
    void theGameFolderComingBackIsFollowedAgain_data() {
        QTest::addColumn<SaveWatch::Mechanism>("mechanism");
        QTest::addColumn<Away>("away");
        const std::pair<const char*, SaveWatch::Mechanism> mechanisms[] = {{"native", SaveWatch::Mechanism::Native},
                                                                           {"Qt's", SaveWatch::Mechanism::Portable}};
        const std::pair<const char*, Away> ways[] = {
            {"renamed away and back", Away::RenamedAndBack},
            {"deleted and restored from a copy", Away::DeletedAndRestored},
            {"replaced by a copy", Away::ReplacedByACopy},
            {"the folder above it deleted and made again", Away::FolderAboveRemade},
        };
        for (const auto& [mechanismName, mechanism] : mechanisms)
            for (const auto& [wayName, way] : ways) QTest::addRow("%s: %s", mechanismName, wayName) << mechanism << way;
    }
    void theGameFolderComingBackIsFollowedAgain() {
        QFETCH(SaveWatch::Mechanism, mechanism);
        QFETCH(Away, away);
#ifdef Q_OS_WIN
        if (mechanism == SaveWatch::Mechanism::Portable)
            QSKIP("Qt's watcher on Windows stops a watched folder's rename");
#endif
        const fs::path above = game_->path() / "Games";
        const fs::path folder = above / "DAGGER";
        const fs::path copy = game_->path() / "copy";
        // Copied to folders not there yet: a recursive copy onto a folder that
        // is there fails with mingw-w64's library.
        fs::create_directories(folder);
        fs::copy(game_->SlotDir(0), folder / "SAVE0", fs::copy_options::recursive);
        fs::copy(folder, copy, fs::copy_options::recursive);
        SaveWatch watch(nullptr, mechanism);
        watch.setQuietPeriod(20ms);
        watch.watch(folder);
        QSignalSpy settled(&watch, &SaveWatch::settled);
        const fs::path tree = folder / "SAVE0" / "SAVETREE.DAT";
        for (int round = 1; round <= 2; ++round) {
            qsizetype before = settled.count();
            switch (away) {
            case Away::RenamedAndBack: fs::rename(folder, game_->path() / "DAGGER.OLD"); break;
            case Away::DeletedAndRestored: fs::remove_all(folder); break;
            case Away::ReplacedByACopy:
                fs::rename(folder, game_->path() / "DAGGER.OLD");
                fs::remove_all(game_->path() / "DAGGER.OLD");
                break;
            case Away::FolderAboveRemade: {
                std::error_code refused;
                fs::remove_all(above, refused);
                // Windows may refuse to remove a folder a watch holds open (wine does): then
                // it stays, and there is nothing to follow.
                if (refused) QSKIP(qPrintable(QString::fromStdString("the folder above stays: " + refused.message())));
                break;
            }
            }
            QVERIFY2(waitForSettle(settled, before, 0), "gone");
            before = settled.count();
            switch (away) {
            case Away::RenamedAndBack: fs::rename(game_->path() / "DAGGER.OLD", folder); break;
            case Away::DeletedAndRestored: fs::copy(copy, folder, fs::copy_options::recursive); break;
            case Away::ReplacedByACopy:
                fs::copy(copy, game_->path() / "DAGGER.NEW", fs::copy_options::recursive);
                fs::rename(game_->path() / "DAGGER.NEW", folder);
                break;
            case Away::FolderAboveRemade:
                fs::create_directories(above);
                fs::copy(copy, folder, fs::copy_options::recursive);
                break;
            }
            QVERIFY2(waitForSettle(settled, before, 0), "back");
            // Settled and quiet, then a save of the game.
            QTest::qWait(100);
            before = settled.count();
            test::WriteFile(tree, ScourgBarrow(round));
            QVERIFY2(waitForSettle(settled, before, 0), qPrintable(QStringLiteral("saved after round %1").arg(round)));
        }
    }

    // The game folder is a link the user points elsewhere, which no watch
    // can tell: "ReRead" reads the other folder and watches it from then on.
    void reReadWatchesWhatTheGameFolderIsNow() {
#ifdef Q_OS_WIN
        QSKIP("a folder link needs rights the tests do not have");
#else
        const fs::path link = game_->path() / "game";
        const fs::path there = game_->path() / "there";
        fs::create_directories(there / "SAVE0");
        fs::copy(game_->SlotDir(0), there / "SAVE0", fs::copy_options::recursive);
        test::WriteFile(there / "SAVE0" / "SAVETREE.DAT", ScourgBarrow(77));
        fs::create_directory_symlink(game_->path(), link);
        window_ = std::make_unique<MainWindow>(1.0, link);
        window_->setQuietPeriod(20ms);
        window_->setClock([this] { return now_; });
        const test::Window w{*window_};
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        fs::create_directory_symlink(there, game_->path() / "game.new");
        fs::rename(game_->path() / "game.new", link);
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        77"));
        test::WriteFile(there / "SAVE0" / "SAVETREE.DAT", ScourgBarrow(-5));
        QTRY_COMPARE_PATIENTLY(w.text("playerEastWest"), QStringLiteral("        -5"));
#endif
    }

    // The game removes a slot's folder and makes it again with its files at
    // once: the new folder is watched every time, so that the next save into
    // it is seen too. Many times over, as a gap shows only now and then.
    void aSlotFolderMadeAgainIsAlwaysWatched_data() {
        QTest::addColumn<SaveWatch::Mechanism>("mechanism");
        QTest::newRow("native") << SaveWatch::Mechanism::Native;
        QTest::newRow("Qt's") << SaveWatch::Mechanism::Portable;
    }
    void aSlotFolderMadeAgainIsAlwaysWatched() {
        QFETCH(SaveWatch::Mechanism, mechanism);
        SaveWatch watch(nullptr, mechanism);
        watch.setQuietPeriod(10ms);
        watch.watch(game_->path());
        QSignalSpy settled(&watch, &SaveWatch::settled);
        for (int round = 1; round <= 30; ++round) {
            qsizetype before = settled.count();
            // The game runs beside the watch, as it does.
            std::thread game([&] {
                fs::remove_all(game_->SlotDir(0));
                game_->Tree(0, ScourgBarrow(round));
                game_->Name(0, "Scourg Barrow");
            });
            const bool seen = waitForSettle(settled, before, 0);
            game.join();
            QVERIFY2(seen, qPrintable(QStringLiteral("made again %1").arg(round)));
            before = settled.count();
            game_->Tree(0, ScourgBarrow(-round));
            QVERIFY2(waitForSettle(settled, before, 0), qPrintable(QStringLiteral("saved into %1").arg(round)));
        }
    }

    void theRetryPausesGrowToTheirLongest_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QList<int>>("pauses");
        QTest::newRow("the window's") << 500 << 8000 << QList<int>{500, 1000, 2000, 4000, 8000, 8000, 8000};
        QTest::newRow("a longest between doublings") << 300 << 1000 << QList<int>{300, 600, 1000, 1000};
        QTest::newRow("a first beyond the longest") << 900 << 400 << QList<int>{400, 400};
        QTest::newRow("no pause is no pause at all") << 0 << 0 << QList<int>{1, 1};
    }
    void theRetryPausesGrowToTheirLongest() {
        QFETCH(int, first);
        QFETCH(int, longest);
        QFETCH(QList<int>, pauses);
        for (int tries = 1; tries <= pauses.size(); ++tries)
            QCOMPARE(retryPause(tries, std::chrono::milliseconds(first), std::chrono::milliseconds(longest)).count(),
                     pauses[tries - 1]);
        // However many tries, no overflow and no longer pause.
        QCOMPARE(retryPause(std::numeric_limits<int>::max(), std::chrono::milliseconds(first),
                            std::chrono::milliseconds(longest))
                     .count(),
                 pauses.back());
    }

    // The game holds its save tree cut short for longer than the quiet period,
    // then completes it. Every read of the cut file fails, and the watch asks
    // again after a growing pause though nothing changes, until a good read.
    void aSaveCutShortIsReadAgainUntilItIsWhole() {
        SaveWatch watch;
        watch.setQuietPeriod(20ms);
        watch.setRetryPauses(20ms, 80ms);
        watch.watch(game_->path());
        const fs::path tree = game_->SlotDir(0) / "SAVETREE.DAT";
        const test::Bytes whole = ScourgBarrow(7);
        int goodReads = 0;
        QList<int> pauses;
        connect(&watch, &SaveWatch::settled, this, [&](const QList<int>& changed) {
            QCOMPARE(changed, QList<int>{0});
            if (fs::file_size(tree) == whole.size()) {
                ++goodReads;
                watch.readSucceeded();
            } else {
                watch.readFailed();
                pauses << static_cast<int>(watch.pendingRetryPause().value_or(0ms).count());
            }
        });
        test::WriteFile(tree, test::Bytes(whole.begin(), whole.begin() + 10));
        QTRY_VERIFY_PATIENTLY(pauses.size() >= 5);
        QCOMPARE(pauses.mid(0, 5), (QList<int>{20, 40, 80, 80, 80}));
        QVERIFY(watch.waitingForGoodRead());
        QCOMPARE(goodReads, 0);
        test::WriteFile(tree, whole);
        QTRY_COMPARE_PATIENTLY(goodReads, 1);
        QVERIFY(!watch.waitingForGoodRead());
        QVERIFY(!watch.pendingRetryPause());
    }

    // A change while a retry waits is read at once after its quiet period,
    // with the slot that failed beside the one that changed.
    void aChangeOvertakesARetryAndKeepsItsSlot() {
        SaveWatch watch;
        watch.setQuietPeriod(20ms);
        watch.setRetryPauses(1h, 1h);
        watch.watch(game_->path());
        QSignalSpy settled(&watch, &SaveWatch::settled);
        game_->Tree(0, ScourgBarrow(1));
        QTRY_COMPARE_PATIENTLY(settled.count(), 1);
        watch.readFailed();
        QCOMPARE(watch.pendingRetryPause(), std::optional<std::chrono::milliseconds>(1h));
        game_->Name(1, "Castle Daggerfall, later");
        QTRY_COMPARE_PATIENTLY(settled.count(), 2);
        QCOMPARE(settled.at(1).at(0).value<QList<int>>(), (QList<int>{0, 1}));
        QVERIFY(!watch.pendingRetryPause());
        QVERIFY(watch.waitingForGoodRead());
    }

    // Files beside the slots come and go without a word from the watch.
    void otherFilesInTheGameFolderAreNoChange() {
        SaveWatch watch;
        watch.setQuietPeriod(20ms);
        watch.watch(game_->path());
        QSignalSpy settled(&watch, &SaveWatch::settled);
        for (const char* name : {"dosbox-0.74.conf", "SAVE6", "SAVE0.BAK", "arena2"})
            test::WriteFile(game_->path() / name, {1, 2, 3});
        // Told after the others, so that their silence is known once this is.
        game_->Tree(1, ScourgBarrow(1));
        QTRY_COMPARE_PATIENTLY(settled.count(), 1);
        QCOMPARE(settled.at(0).at(0).value<QList<int>>(), QList<int>{1});
    }

    // --- Names the system holds as bytes -------------------------------------

    void pathsAreShownWithTheirOddBytesEscaped_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/games/DAGGER") << QStringLiteral("/games/DAGGER");
        QTest::newRow("UTF-8") << QByteArray("/spiele/M\xC3\xBCnze \xF0\x9F\x97\xA1")
                               << QStringLiteral("/spiele/M\u00FCnze \U0001F5E1");
        QTest::newRow("no UTF-8") << QByteArray("/bad\xFF\xFE") << QStringLiteral("/bad\\xFF\\xFE");
        QTest::newRow("Latin-1") << QByteArray("/M\xFCnze") << QStringLiteral("/M\\xFCnze");
        QTest::newRow("control characters")
            << QByteArray("/a\tb\nc\x1B[31m\x7F") << QStringLiteral("/a\\x09b\\x0Ac\\x1B[31m\\x7F");
        QTest::newRow("a C1 control") << QByteArray("/a\xC2\x85z") << QStringLiteral("/a\\xC2\\x85z");
        QTest::newRow("overlong slash") << QByteArray("/a\xC0\xAFz") << QStringLiteral("/a\\xC0\\xAFz");
        QTest::newRow("a surrogate") << QByteArray("/\xED\xA0\x80") << QStringLiteral("/\\xED\\xA0\\x80");
        QTest::newRow("beyond U+10FFFF") << QByteArray("/\xF4\x90\x80\x80") << QStringLiteral("/\\xF4\\x90\\x80\\x80");
        QTest::newRow("cut at the end") << QByteArray("/euro\xE2\x82") << QStringLiteral("/euro\\xE2\\x82");
    }
    void pathsAreShownWithTheirOddBytesEscaped() {
#ifdef _WIN32
        QSKIP("Windows names are UTF-16");
#endif
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QCOMPARE(readablePathText(fs::path(name.toStdString())), shown);
    }

    // Each positional argument comes as the system's bytes, also where two
    // read alike as text.
    void theGameFolderArgumentKeepsItsBytes() {
#ifdef _WIN32
        QSKIP("Windows arguments are UTF-16");
#endif
        const char* argv[] = {"tarnholt", "/games/a\xFF", "/games/a\xFE"};
        const QStringList positional{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])};
        QCOMPARE(positional[0], positional[1]);
        const auto paths = argumentPaths(positional, 3, argv);
        QCOMPARE(paths.size(), std::size_t{2});
        QCOMPARE(paths[0].string(), std::string(argv[1]));
        QCOMPARE(paths[1].string(), std::string(argv[2]));
    }

    // The folder chosen last time comes back byte for byte, from the
    // settings file as another run reads it.
    void aGameFolderNamedInNoUtf8IsRemembered() {
        QTemporaryDir home;
        const QString file = home.filePath(QStringLiteral("t.ini"));
        for (const fs::path& folder : {NotUtf8Folder("/games"), fs::path("/games/M\xC3\xBCnze/DAGGER")}) {
            QSettings(file, QSettings::IniFormat).clear();
            {
                QSettings settings(file, QSettings::IniFormat);
                rememberGameFolder(settings, folder);
            }
            const QSettings settings(file, QSettings::IniFormat);
            QCOMPARE(rememberedGameFolder(settings).value_or("").string(), folder.string());
        }
    }

    // A game folder named with bytes that are no UTF-8 is opened, watched and
    // read again as any other, named on the command line or as the working
    // directory.
    void aGameFolderNamedInNoUtf8IsWatched_data() {
        QTest::addColumn<bool>("asWorkingDir");
        QTest::newRow("named") << false;
        QTest::newRow("the working directory") << true;
    }
    void aGameFolderNamedInNoUtf8IsWatched() {
#ifdef _WIN32
        QSKIP("Windows names are UTF-16");
#else
        QFETCH(bool, asWorkingDir);
        const fs::path folder = NotUtf8Folder(game_->path());
        fs::create_directories(folder);
        fs::copy(game_->SlotDir(0), folder / "SAVE0", fs::copy_options::recursive);
        QTemporaryDir home;
        QSettings settings(home.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        std::optional<fs::path> start;
        {
            std::optional<WorkingDir> cwd;
            if (asWorkingDir) cwd.emplace(folder);
            const char* argv[] = {"tarnholt", folder.c_str()};
            const fs::path homeDir = home.path().toStdString();
            start = asWorkingDir ? startingGameFolder(std::vector<fs::path>{}, fs::current_path(), homeDir, settings)
                                 : startingGameFolder(argumentPaths({QString::fromLocal8Bit(argv[1])}, 2, argv),
                                                      fs::current_path(), homeDir, settings);
        }
        QVERIFY(start);
        QCOMPARE(start->string(), folder.string());
        window_ = std::make_unique<MainWindow>(1.0, *start);
        window_->setQuietPeriod(20ms);
        window_->setClock([this] { return now_; });
        const test::Window w{*window_};
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        test::WriteFile(folder / "SAVE0" / "SAVETREE.DAT", ScourgBarrow(-5));
        QTRY_COMPARE_PATIENTLY(w.text("statusLine"),
                               QStringLiteral("Save 'Scourg Barrow' changed at 21:14; position re-read"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        -5"));
#endif
    }
};

TARNHOLT_QTEST_MAIN(SaveWatchTest)
#include "savewatch_test.moc"
