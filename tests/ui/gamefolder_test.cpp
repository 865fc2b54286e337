// The window's game folder: which one it starts with, the folder dialog, and
// what the save list shows for folders with no, some or all slots.

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>
#include <optional>

#include "app/widgets/statuslight.h"
#include "app/window/gamefolderchoice.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
namespace fs = std::filesystem;

namespace {

#ifdef Q_OS_WIN
// The folder dialog test reads this variable to work out where the dialog should start when no
// game folder is known yet.
constexpr char kHomeVariable[] = "USERPROFILE";
// A usual place of Windows that a test can make: the folder a DOSBox
// configuration in the local application data mounts as C:.
constexpr char kUsualPlace[] = "dosc/DAGGER";
#else
constexpr char kHomeVariable[] = "HOME";
// Joined to the scratch root, as the Windows value is. theStartingFolder passes <root>/home as the
// home folder, so what is looked up there is "GOG Games/Daggerfall/DAGGER" inside the home.
constexpr char kUsualPlace[] = "home/GOG Games/Daggerfall/DAGGER";
#endif

// The colours are compared exactly. A button's text is red while it cannot act; once it can,
// Search is green and Again and Find items are black. kGreyed is the colour of a list entry for an
// empty slot.
const QColor kRed(0xB0, 0x00, 0x00);
const QColor kGreen(0x00, 0x70, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGreyed(0x6E, 0x6E, 0x6E);

// The folder goes into the title exactly as spelt in the path, so a caller whose folder the window
// may have spelt differently has to pass the window's own gameFolder().
QString Title(const fs::path& folder) {
    return QStringLiteral(u"Tarnholt \u2014 ") + QString::fromStdString(folder.string());
}

// A save with the player at `x` on the east-west axis.
void Save(test::GameDir& game, int slot, const std::string& name, std::int32_t x) {
    game.Name(slot, name);
    test::SaveTree tree({x, 2000, 500});
    tree.Item("Longsword", {x + 500, 1000, 800});
    game.Tree(slot, tree.bytes());
}

// What lies on disk before the window opens. NoFolder also means that the window is given no
// folder at all, although the scratch folder exists.
enum class Setup { NoFolder, NoSlots, Slots0And2, AllSix };

}  // namespace

// QTest stores column values in a QVariant, so addColumn and QFETCH need the enum as a metatype.
// The macro has to stand outside any namespace, which is why it comes after the unnamed one
// closes.
Q_DECLARE_METATYPE(Setup)

class GameFolderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> scratch_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<QSettings> settings_;

    // Usable only between init and cleanup, since scratch_ is null outside them.
    fs::path root() const { return scratch_->path(); }

    // Builds the window with the test's own settings before it is shown. A message box that no
    // test expects becomes a failure instead of a dialog waiting for an answer; QFAIL returns from
    // the lambda only, so the test body runs on but is still recorded as failed. The result refers
    // to window_, so it must not be used after cleanup or another Open.
    test::Window Open(std::optional<fs::path> folder) {
        window_ = std::make_unique<MainWindow>(1.0, std::move(folder));
        window_->setSettings(settings_.get());
        window_->setErrorBox([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        window_->show();
        return {*window_};
    }

private slots:
    // QTest calls this before each data row as well as each plain test, so no row sees the files
    // or the remembered folder of another.
    void init() {
        scratch_ = std::make_unique<test::GameDir>();
        // Never the user's own settings: a file in the scratch folder.
        settings_ = std::make_unique<QSettings>(QString::fromStdString((root() / "settings.ini").string()),
                                                QSettings::IniFormat);
    }
    void cleanup() {
        // The order matters: the window was handed a raw pointer to the settings, and the
        // settings' file lies in the scratch folder, so each goes before what it relies on. Left
        // to the members' own destruction, which runs in reverse order of declaration, the
        // settings would go before the window.
        window_.reset();
        settings_.reset();
        scratch_.reset();
    }

    void theSaveListForAGameFolder_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<int>>("greyed");
        QTest::addColumn<int>("chosen");
        // The number as the window shows it, padded on the left to ten characters: 123456 gets
        // four spaces and 100 gets seven.
        QTest::addColumn<QString>("playerX");
        // Whether the title names a folder. A folder that was given but holds no slots counts as
        // false, just like no folder.
        QTest::addColumn<bool>("titled");

        // This line stands alone in the list in place of the six slots. It is not greyed, yet it
        // never becomes the current row, hence the empty list and the -1 in both rows that use it.
        const QString none = QStringLiteral(u"No saved games found. Choose the game folder\u2026");
        QTest::newRow("no folder known") << Setup::NoFolder << QStringList{none} << QList<int>{} << -1
                                         << QStringLiteral("?") << false;
        QTest::newRow("a folder without slot folders")
            << Setup::NoSlots << QStringList{none} << QList<int>{} << -1 << QStringLiteral("?") << false;
        QTest::newRow("only slots 0 and 2")
            << Setup::Slots0And2 << QStringList{QStringLiteral("Scourg Barrow"),    QStringLiteral("(empty slot 1)"),
                                                QStringLiteral("Privateer's Hold"), QStringLiteral("(empty slot 3)"),
                                                QStringLiteral("(empty slot 4)"),   QStringLiteral("(empty slot 5)")}
            << QList<int>{1, 3, 4, 5} << 0 << QStringLiteral("    123456") << true;
        QTest::newRow("all six slots") << Setup::AllSix
                                       << QStringList{QStringLiteral("Save 0"), QStringLiteral("Save 1"),
                                                      QStringLiteral("Save 2"), QStringLiteral("Save 3"),
                                                      QStringLiteral("Save 4"), QStringLiteral("Save 5")}
                                       << QList<int>{} << 0 << QStringLiteral("       100") << true;
    }

    void theSaveListForAGameFolder() {
        QFETCH(Setup, setup);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, greyed);
        QFETCH(int, chosen);
        QFETCH(QString, playerX);
        QFETCH(bool, titled);

        test::GameDir& game = *scratch_;
        // Every setup but NoFolder opens the window on the scratch folder.
        std::optional<fs::path> folder = game.path();
        switch (setup) {
        case Setup::NoFolder: folder.reset(); break;
        // The folder has something of the game in it, so it is the missing slots alone that leave
        // the list without saves.
        case Setup::NoSlots: fs::create_directories(game.path() / "ARENA2"); break;
        case Setup::Slots0And2:
            // As the installers leave them: SAVE1 empty, the others absent.
            Save(game, 0, "Scourg Barrow", 123456);
            fs::create_directories(game.SlotDir(1));
            // The player's position differs from slot 0's, so the 123456 expected in the window
            // also proves which save was read.
            Save(game, 2, "Privateer's Hold", 5);
            break;
        case Setup::AllSix:
            // Positions run from 100 to 105, so a shown 100 can only come from slot 0.
            for (int slot = 0; slot < 6; ++slot) Save(game, slot, "Save " + std::to_string(slot), 100 + slot);
            break;
        }
        const test::Window w = Open(folder);
        QStringList shown;
        QList<int> grey;
        for (int row = 0; row < w.saveList()->count(); ++row) {
            shown << test::Entry(w.saveList(), row);
            // An entry with no foreground of its own yields a default brush, which is black, and
            // so is not counted as grey.
            if (test::EntryData(w.saveList(), row, Qt::ForegroundRole).value<QBrush>().color() == kGreyed) grey << row;
        }
        QCOMPARE(shown, entries);
        QCOMPARE(grey, greyed);
        QCOMPARE(w.saveList()->currentRow(), chosen);
        // With one row to a slot, row and slot numbers are the same, so the list and the search
        // must agree; both are -1 when there is nothing to choose.
        QCOMPARE(w.w.searchState().slot, chosen);
        QCOMPARE(w.text("playerEastWest"), playerX);
        QCOMPARE(w.w.windowTitle(), titled ? Title(game.path()) : QStringLiteral("Tarnholt"));
        const bool ready = chosen >= 0;
        QCOMPARE(buttonTextColour(w.search()), ready ? kGreen : kRed);
        // Again has no tick before a search.
        QCOMPARE(buttonTextColour(w.again()), ready ? kBlack : kRed);
        QCOMPARE(buttonTextColour(w.findItems()), titled ? kBlack : kRed);

        if (!titled) {
            // Neither a click on the one line nor any button finds anything.
            test::ClickEntry(w.saveList(), 0);
            QCOMPARE(w.w.searchState().slot, -1);
            QTest::mouseClick(w.findItems(), Qt::LeftButton);
            QCOMPARE(w.itemList()->count(), 0);
            QCOMPARE(buttonTextColour(w.findItems()), kRed);
            // Typing a search text does not turn the button green, because what it lacks is a save
            // and not a text.
            w.searchEdit()->setText(QStringLiteral("Long"));
            QCOMPARE(buttonTextColour(w.search()), kRed);
            // They cannot act, so they are disabled, their tooltips saying why.
            for (QPushButton* button : {w.search(), w.again(), w.findItems()}) {
                QVERIFY(!button->isEnabled());
                QVERIFY2(button->toolTip().contains(QStringLiteral("no game folder is chosen")) ||
                             button->toolTip().contains(QStringLiteral("no saved game is chosen")),
                         qPrintable(button->toolTip()));
            }
        }
        if (setup == Setup::NoSlots)
            QCOMPARE(w.text("statusLine"),
                     QStringLiteral("No save slots (SAVE0 to SAVE5) in %1. Choose the game's DAGGER folder, or the "
                                    "folder the game is installed in.")
                         .arg(QString::fromStdString(game.path().string())));
        if (setup == Setup::Slots0And2) {
            // Both slots read as empty in the list, and only the tooltip tells a folder without a
            // name file from a folder that is absent.
            QCOMPARE(test::EntryData(w.saveList(), 1, Qt::ToolTipRole).toString(),
                     QStringLiteral("no SAVENAME.TXT in SAVE1"));
            QCOMPARE(test::EntryData(w.saveList(), 3, Qt::ToolTipRole).toString(), QStringLiteral("no SAVE3 folder"));
            // A save's own tooltip tells its time (savewatch_test checks it whole).
            QVERIFY(test::EntryData(w.saveList(), 0, Qt::ToolTipRole)
                        .toString()
                        .startsWith(QStringLiteral("Scourg Barrow\nSaved ")));
        }
    }

    // The dialog may be answered with the DAGGER folder, the folder the game
    // is installed in (DOSBox's C:), or a store edition's installation folder.
    void theFolderDialogAcceptsTheGameTheInstallationOrItsParent_data() {
        // Both columns are paths below the scratch root: where the game is made, and what the
        // dialog answers.
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the DAGGER folder") << "C/DAGGER"
                                           << "C/DAGGER";
        QTest::newRow("the folder holding DAGGER") << "C/DAGGER"
                                                   << "C";
        // Here the game lies two levels below the answer, so looking only in the folder's direct
        // children would miss it.
        QTest::newRow("a store edition's folder") << "Daggerfall/DF/DAGGER"
                                                  << "Daggerfall";
        // The folders are made in lower case on disk, so on a case-sensitive system the row passes
        // only if DAGGER is matched without regard to case.
        QTest::newRow("its DF folder, in lower case") << "Daggerfall/df/dagger"
                                                      << "Daggerfall/df";
        QTest::newRow("with a slash after it") << "C/DAGGER"
                                               << "C/DAGGER/";
    }

    void theFolderDialogAcceptsTheGameTheInstallationOrItsParent() {
        QFETCH(QString, game);
        QFETCH(QString, chosen);
        const fs::path dagger = root() / game.toStdString();
        // One slot with a name and a tree is enough for the folder to be accepted and its save to
        // be shown.
        fs::create_directories(dagger / "SAVE0");
        test::WriteFile(dagger / "SAVE0" / "SAVENAME.TXT", test::NameFile("Scourg Barrow"));
        test::WriteFile(dagger / "SAVE0" / "SAVETREE.DAT", test::SaveTree({7, 8, 9}).bytes());

        const test::Window w = Open(std::nullopt);
        QString caption, startIn;
        QWidget* over = nullptr;
        // Stands in for the system's dialog, which would block the test; it notes what it was
        // asked and answers at once.
        w.w.setFolderDialog([&](QWidget* parent, const QString& c, const QString& s) {
            over = parent;
            caption = c;
            startIn = s;
            return QString::fromStdString((root() / chosen.toStdString()).string());
        });
        QTest::mouseClick(w.gameFolder(), Qt::LeftButton);
        QCOMPARE(over, &w.w);
        QCOMPARE(caption, QStringLiteral("Choose the game folder"));
        // The user's home folder: USERPROFILE on Windows, which has no HOME of its own.
        QCOMPARE(startIn, QString::fromLocal8Bit(qgetenv(kHomeVariable)));
        // Where case does not tell folders apart (Windows) the game's spelling
        // of a part stands for the one on disk.
        const auto spelt = [this](const fs::path& p) {
            const QString text = QString::fromStdString(p.lexically_normal().generic_string());
            return test::CaseSensitive(root()) ? text : text.toLower();
        };
        // lexically_normal keeps a trailing separator, so the row with a slash after it passes
        // only if the window has dropped the slash.
        QCOMPARE(spelt(*w.w.gameFolder()), spelt(dagger));
        QCOMPARE(w.w.windowTitle(), Title(*w.w.gameFolder()));
        QCOMPARE(test::Entry(w.saveList(), 0), QStringLiteral("Scourg Barrow"));
        QCOMPARE(test::Entry(w.saveList(), 1), QStringLiteral("(empty slot 1)"));
        QCOMPARE(w.saveList()->currentRow(), 0);
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("         7"));
        QCOMPARE(buttonTextColour(w.findItems()), kBlack);
        QCOMPARE(buttonTextColour(w.search()), kGreen);
        // Remembered for the next start.
        QCOMPARE(rememberedGameFolder(*settings_), w.w.gameFolder());
        // Reads the raw key, so that its name and the plain string under it are pinned too. What
        // is stored is the folder found and not the answer given: choosing C stores C/DAGGER.
        QSettings again(settings_->fileName(), QSettings::IniFormat);
        QCOMPARE(again.value(QStringLiteral("gameFolder")).toString(),
                 QString::fromStdString(w.w.gameFolder()->string()));
    }

    void aFolderWithoutSlotsIsRefusedAndTheOldChoiceStays() {
        Save(*scratch_, 0, "Scourg Barrow", 123456);
        const fs::path elsewhere = root() / "Documents";
        // A DAGGER folder without slots one level down, so the search below the answer finds a
        // likely name and must still refuse it.
        fs::create_directories(elsewhere / "DAGGER" / "ARENA2");
        const test::Window w = Open(root());
        QStringList boxes;
        // Replaces the failing box that Open set, since a message is expected here.
        w.w.setErrorBox([&](const QString& title, const QString& text) { boxes << title + QLatin1Char('|') + text; });
        QString startIn;
        QString answer = QString::fromStdString(elsewhere.string());
        w.w.setFolderDialog([&](QWidget*, const QString&, const QString& s) {
            startIn = s;
            // Captured by reference, so clearing the variable later turns the same dialog into a
            // cancelled one.
            return answer;
        });
        QTest::mouseClick(w.gameFolder(), Qt::LeftButton);
        // With a game folder already open the dialog starts there and not in the home folder.
        QCOMPARE(startIn, QString::fromStdString(root().string()));
        QCOMPARE(boxes, QStringList{QStringLiteral("Tarnholt|No save slots (SAVE0 to SAVE5) in %1. Choose the "
                                                   "game's DAGGER folder, or the folder the game is installed in.")
                                        .arg(answer)});
        QCOMPARE(w.w.gameFolder(), std::optional<fs::path>(root()));
        QCOMPARE(w.w.windowTitle(), Title(root()));
        QCOMPARE(test::Entry(w.saveList(), 0), QStringLiteral("Scourg Barrow"));
        QCOMPARE(w.text("playerEastWest"), QStringLiteral("    123456"));
        // Neither the folder the window was opened with nor the refused one has been remembered.
        QVERIFY(!settings_->contains(QStringLiteral("gameFolder")));
        // Cancelling the dialog changes nothing and says nothing.
        answer.clear();
        // An empty string is what Qt's folder dialog returns when it is cancelled.
        QTest::mouseClick(w.gameFolder(), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(w.w.gameFolder(), std::optional<fs::path>(root()));
    }

    void ctrlOAndAltGOpenTheFolderDialog() {
        const test::Window w = Open(std::nullopt);
        int asked = 0;
        w.w.setFolderDialog([&](QWidget*, const QString&, const QString&) {
            ++asked;
            // Answering as if cancelled keeps the window unchanged, so the second shortcut meets
            // the same state as the first.
            return QString();
        });
        w.w.activateWindow();
        // Qt delivers shortcuts only to the active window, so the keys would be lost if sent
        // earlier.
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        QTest::keyClick(&w.w, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(asked, 1);
        // An access key presses its button for a moment before it clicks.
        QTest::keyClick(&w.w, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(asked, 2);
    }

    // Which folder the program starts with, given the command line, the
    // working directory, the folder remembered and a home folder.
    void theStartingFolder_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("workHolds");
        QTest::addColumn<QString>("remembered");  // below the root; empty for none
        QTest::addColumn<bool>("gogHolds");
        QTest::addColumn<QString>("expected");  // below the root; empty for none
        // The argument is relative to the working directory: from <root>/work, ../games/DAGGER is
        // <root>/games/DAGGER. That folder is never made, so a folder named on the command line is
        // taken as it stands, ahead of others that do hold slots.
        QTest::newRow("named on the command line")
            << QStringList{QStringLiteral("../games/DAGGER")} << true << "remembered" << true << "games/DAGGER";
        QTest::newRow("named with a slash after it")
            << QStringList{QStringLiteral("../games/DAGGER/")} << false << "" << false << "games/DAGGER";
        QTest::newRow("the working directory before the remembered")
            << QStringList{} << true << "remembered" << true << "work";
        QTest::newRow("the remembered before the usual places")
            << QStringList{} << false << "remembered" << true << "remembered";
        // The folder "gone" exists but has no slot in it, so being remembered is not enough and
        // the search goes on to the usual places.
        QTest::newRow("a remembered folder since emptied")
            << QStringList{} << false << "gone" << true << QString::fromLatin1(kUsualPlace);
        QTest::newRow("a usual place") << QStringList{} << false << "" << true << QString::fromLatin1(kUsualPlace);
        QTest::newRow("none") << QStringList{} << false << "" << false << "";
    }

    void theStartingFolder() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, workHolds);
        QFETCH(QString, remembered);
        QFETCH(bool, gogHolds);
        QFETCH(QString, expected);
        const fs::path work = root() / "work";
        const fs::path home = root() / "home";
        fs::create_directories(work);
        fs::create_directories(home);
        if (workHolds) fs::create_directories(work / "SAVE0");
        // A single slot other than SAVE0, in lower case, must be enough for the folder to count as
        // a game's.
        if (gogHolds) fs::create_directories(root() / kUsualPlace / "save3");
#ifdef Q_OS_WIN
        const fs::path local = root() / "local";
        const std::string conf = "[autoexec]\nmount c \"" + (root() / "dosc").string() + "\"\n";
        test::WriteFile(local / "DOSBox" / "dosbox-0.74-3.conf", test::Bytes(conf.begin(), conf.end()));
        // Set for every row, so that the search reads this configuration and not the user's own.
        // Without gogHolds the mounted folder is not there, and the configuration alone must lead
        // to nothing.
        qputenv("LOCALAPPDATA", QByteArray::fromStdString(local.string()));
#endif
        fs::create_directories(root() / "remembered/SAVE5");
        fs::create_directories(root() / "gone");
        // An empty name leaves the settings without a remembered folder. The folder "remembered"
        // is on disk in every row, so it may be found only through the settings.
        if (!remembered.isEmpty()) rememberGameFolder(*settings_, root() / remembered.toStdString());

        const auto folder = startingGameFolder(arguments, work, home, *settings_);
        if (expected.isEmpty()) {
            QVERIFY(!folder);
        } else {
            QVERIFY(folder);
            // Normalising resolves the ".." of a relative argument but would keep a trailing
            // slash, so the row with a slash checks that it was removed.
            QCOMPARE(folder->lexically_normal(), (root() / expected.toStdString()).lexically_normal());
        }
    }
};

TARNHOLT_QTEST_MAIN(GameFolderTest)
#include "gamefolder_test.moc"
