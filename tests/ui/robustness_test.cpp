// The window on game directories in every state players leave them: missing
// slots, short files, files of the wrong kind, a folder that vanishes between
// two clicks, and a read-only copy whose every byte and time must survive.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "app/widgets/statuslight.h"
#include "app/window/mainwindow.h"
#include "brokengames.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "platformspelling.h"
#include "snapshot.h"
#include "windowwidgets.h"

using namespace tarnholt;
namespace fs = std::filesystem;

// Lets a whole BrokenGame travel as a table value. It must stand outside any namespace and before
// the first use as a column type.
Q_DECLARE_METATYPE(test::BrokenGame)

class RobustnessTest : public QObject {
    Q_OBJECT

private slots:
    void brokenGameDirectories_data() {
        QTest::addColumn<test::BrokenGame>("broken");
        // One row for each state in the list, tagged with its name, so a state added there is
        // tested here without a change.
        for (const test::BrokenGame& broken : test::BrokenGames()) QTest::newRow(broken.name.c_str()) << broken;
    }

    void brokenGameDirectories() {
        QFETCH(test::BrokenGame, broken);
        // Declared before the window, so it is destroyed after it: the folder stays for as long as
        // the window may read it.
        test::GameDir game;
        // The damage is done before the window opens, so that its very first reading meets it.
        broken.setup(game);
        MainWindow form(1.0, game.path());
        form.show();
        const test::Window w{form};
        // A folder without slot folders is no game folder at all.
        if (broken.saveList.empty()) {
            QCOMPARE(w.saveList()->count(), 1);
            QCOMPARE(test::Entry(w.saveList(), 0),
                     QStringLiteral(u"No saved games found. Choose the game folder\u2026"));
        } else {
            // Six entries whatever is missing, as a broken slot keeps its row and says so there.
            QCOMPARE(w.saveList()->count(), 6);
            for (int slot = 0; slot < 6; ++slot)
                QCOMPARE(test::Entry(w.saveList(), slot), QString::fromStdString(broken.saveList[slot]));
            // A negative number means that this state has no empty slot whose reason could be
            // checked.
            if (const int empty = broken.emptySlot(); empty >= 0)
                QCOMPARE(test::EntryData(w.saveList(), empty, Qt::ToolTipRole).toString(),
                         QString::fromStdString(test::PlatformSpelling(broken.emptyWhy)));
        }

        // Clicks the first entry even when it is the line saying that no games were found, which
        // must do no harm either.
        test::ClickEntry(w.saveList(), 0);
        QCOMPARE(w.text("playerEastWest"), QString::fromStdString(broken.playerX));

        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.findItems()->text(),
                 broken.treeFails() ? test::FailedCaption("&Find Items") : QStringLiteral("&Find Items"));
        // A negative item count in the table stands for an empty list, hence the clamp to 0.
        QCOMPARE(w.itemList()->count(), std::max(broken.items, 0));
        QCOMPARE(buttonTextColour(w.findItems()), broken.treeFails() ? QColor(0xB0, 0, 0) : QColor(0, 0, 0));

        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        // Without a save to search in, Search cannot act: disabled, it leaves the line as it was.
        QCOMPARE(w.text("foundName"),
                 w.search()->isEnabled() ? QString::fromStdString(broken.found) : QStringLiteral("???"));
    }

    void aFolderThatVanishesOrChangesBetweenClicks() {
        test::GameDir game;
        test::GoodGame(game);
        MainWindow form(1.0, game.path());
        form.show();
        const test::Window w{form};
        test::ClickEntry(w.saveList(), 0);
        w.searchEdit()->setText(QStringLiteral("Long"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Longsword"));

        // Renamed to a neighbour, not deleted, so that the same folder can come back later in the
        // test.
        const fs::path away = game.path().string() + "-away";
        fs::rename(game.path(), away);
        QTest::mouseClick(w.again(), Qt::LeftButton);
        // The Longsword was found a moment ago, yet Again has to read the file anew and cannot
        // answer from what it read before.
        QCOMPARE(w.text("foundName"), QStringLiteral("Not found again"));
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCOMPARE(w.itemList()->count(), 0);
        QCOMPARE(buttonTextColour(w.findItems()), QColor(0xB0, 0, 0));
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(test::Entry(w.saveList(), 2), QStringLiteral("(empty slot 2)"));
        QCOMPARE(test::EntryData(w.saveList(), 2, Qt::ToolTipRole).toString(), QStringLiteral("no SAVE2 folder"));
        // Reading again keeps slot 0 chosen, though it is empty now, and the answer and the
        // position both go.
        QCOMPARE(w.text("foundName"), QStringLiteral("This slot holds no saved game"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("?"));

        // Back, with other contents: every click reads afresh.
        fs::rename(away, game.path());
        game.Name(0, "Changed");
        test::SaveTree tree({-5, -6, -7});
        tree.Item("Long shirt", {-5, -6, 0});
        game.Tree(0, tree.bytes());
        QTest::mouseClick(w.reRead(), Qt::LeftButton);
        QCOMPARE(test::Entry(w.saveList(), 0), QStringLiteral("Changed"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        // Reading again is enough to show the new position; the click on the entry after it must
        // give the same.
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        -5"));
        test::ClickEntry(w.saveList(), 0);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("        -5"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Long shirt"));
        // From the player's -7 to the shirt's 0 is 7 down. The text "Long" is still in the box
        // from before the folder vanished.
        QCOMPARE(w.text("goUpDown"), QStringLiteral("Go  Down          7"));
    }

    void everyHandlerLeavesAReadOnlyGameUntouched() {
        test::GameDir scratch;
        const fs::path game = scratch.path() / "DAGGER";
        test::CopyReadOnly(TARNHOLT_SAMPLE_GAME, game);
        const auto before = test::Snapshot(game);
        // Guards against a failed copy: two empty snapshots would be equal and prove nothing.
        QVERIFY(before.size() >= 17);
        {
            // The window lives in a block of its own, so that anything it wrote on closing or in
            // its destructor would be in the second snapshot.
            MainWindow form(1.0, game);
            form.show();
            const test::Window w{form};
            for (int slot = 0; slot < w.saveList()->count(); ++slot) {
                test::ClickEntry(w.saveList(), slot);
                QTest::mouseClick(w.findItems(), Qt::LeftButton);
                for (int i = 0; i < w.itemList()->count(); ++i) test::ClickEntry(w.itemList(), i);
                QTest::mouseClick(w.search(), Qt::LeftButton);
                // Pressed several times to go on past the last match as well.
                for (int i = 0; i < 4; ++i) QTest::mouseClick(w.again(), Qt::LeftButton);
                // Changes the text on every pass, so the slots are not all searched for the same
                // thing.
                QTest::keyClicks(w.searchEdit(), QStringLiteral("x"));
                QTest::mouseClick(w.reRead(), Qt::LeftButton);
            }
            QTest::mouseClick(w.help(), Qt::LeftButton);
            form.close();
        }
        // Compares everything the snapshot records after all the handlers have run.
        QVERIFY(test::Snapshot(game) == before);
    }
};

TARNHOLT_QTEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
