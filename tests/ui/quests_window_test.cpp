// The quests window as a player uses it: opened from the main window without
// blocking it, each quest with what it uses and the way to each, kept to the
// chosen save, and leading from a quest's thing to its very record.

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "app/items/itemtable.h"
#include "app/quests/questmodel.h"
#include "app/window/mainwindow.h"
#include "app/window/questswindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "questfixture.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Window;

namespace {

// Slot 2 the quest dungeon with its factions; slot 0 records without quests;
// slot 1 a tree without records.
void MakeGame(test::GameDir& game) {
    game.SixNames();
    game.Tree(2, test::MakeQuestDungeon().tree);
    test::WriteFile(game.SlotDir(2) / "SAVEVARS.DAT", test::SaveVars(test::kQuestFactions));
    test::RecordTree records(test::kQuestPlayer);
    records.Item("Longsword", test::kQuestPlayer, 1);
    records.Close();
    game.Tree(0, records.bytes());
    // Slot 3: the player's own dagger, written with the player's position,
    // beside a ring on the floor a block to the east.
    test::RecordTree carried(test::kQuestPlayer);
    carried.Record({0x04, test::kQuestPlayer, 2});
    carried.Character({0x03, test::kQuestPlayer, 1, 0, 2, 0x04}, "Hero");
    carried.Record({0x34, test::kQuestPlayer, 10, 0, 1, 0x03});
    carried.Item("Dagger", test::kQuestPlayer, 11, 10, 0x34);
    carried.Item("Gold ring", {.X = 3048, .Y = -2000, .U = 512}, 12);
    carried.Close();
    game.Tree(3, carried.bytes());
    test::SaveTree plain(test::kQuestPlayer);
    plain.Item("Longsword", test::kQuestPlayer);
    game.Tree(1, plain.bytes());
    // Slot 5: a quest's "%it of Fire" (the game fills %it with the item's
    // kind) a block east, beside a plain ring; its person keeps no name but
    // their faction's id (41), its place the town it lies in.
    test::RecordTree named(test::kQuestPlayer);
    named.Item("Gold ring", {.X = -1048, .Y = -2000, .U = 512}, 12);
    named.Item("%it of Fire", {.X = 3048, .Y = -2000, .U = 512}, 21, 0, 0, 5);
    const std::size_t person = named.Record({0x41, {.X = 1000, .Y = 4144, .U = 512}, 60});
    named.bytes()[person + 4 + 25] = 41;
    const std::size_t place = named.Record({0x28, {}, 50}, {}, 71 + 26 + 32 + 4);
    test::PutText(named.bytes(), place + 4 + 71 + 26, "Castle Wayrest");
    named.EndTree();
    named.Record({0x27, {}, 700});
    named.Quest({0x0E, {}, 800, 0, 700, 0x27}, test::QuestData("K0C00Y06", 42, false, {21}, {60}, {50}));
    named.Close();
    game.Tree(5, named.bytes());
    test::WriteFile(game.SlotDir(5) / "SAVEVARS.DAT", test::SaveVars(test::kQuestFactions));
    // A save the player named with the game's own mark keeps it as typed.
    game.Name(4, "Before %it");
}

// A row's four cells as shown.
QStringList Cells(QAbstractItemModel* model, const QModelIndex& row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(row.row(), column, row.parent()).data().toString();
    return cells;
}

}  // namespace

class QuestsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    Window Open(int slot) {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        const Window window{*window_};
        test::ClickEntry(window.saveList(), slot);
        return window;
    }

    QuestsWindow* OpenQuests(const Window& window) {
        QTest::mouseClick(window.button("questsButton"), Qt::LeftButton);
        auto* view = window_->findChild<QuestsWindow*>(QStringLiteral("questsWindow"));
        if (!view) qFatal("no quests window");
        return view;
    }

    static QTreeView* Tree(QuestsWindow* view) { return view->findChild<QTreeView*>(QStringLiteral("questTree")); }
    static QString Message(QuestsWindow* view) {
        return view->findChild<QLabel*>(QStringLiteral("questMessage"))->text();
    }
    static QPushButton* Lead(QuestsWindow* view) { return view->findChild<QPushButton*>(QStringLiteral("leadButton")); }

    static void DoubleClick(QTreeView* tree, const QModelIndex& index) {
        tree->scrollTo(index);
        const QPoint at = tree->visualRect(index).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    void cleanup() { window_.reset(); }

    void eachQuestWithWhatItUsesAndTheWayToEach() {
        const Window window = Open(2);
        QuestsWindow* view = OpenQuests(window);
        QVERIFY(view->isVisible());
        QVERIFY(view->isWindow());
        QVERIFY(!view->isModal());
        QVERIFY(window_->isEnabled());

        QAbstractItemModel* model = Tree(view)->model();
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex first = model->index(0, 0), second = model->index(1, 0);
        QCOMPARE(Cells(model, first), (QStringList{"The Mages Guild", "K0C00Y06, not rewarded", "", ""}));
        QCOMPARE(Cells(model, second),
                 (QStringList{"Quest Q1", "Q1, faction 5 (not in SAVEVARS.DAT), rewarded", "", ""}));
        // The key lies in a chest one block east, and is measured to it; the
        // sword is the player's own; one person's id is in no record.
        const QList<QStringList> uses{
            {"item: Silver key", "item in a container", "~1.0", "East 2048, South 0, Up 0"},
            {"item: Sword", "item carried by you", "", "You carry it"},
            {"person: Mirelle", "person", "3.0", "West 0, North 6144, Up 256"},
            {"person not in this save", "its person is not in this save", "", ""},
            {"place without a name", "marker", "2.5", "West 4096, South 3072, Down 256"},
        };
        QCOMPARE(model->rowCount(first), uses.size());
        for (int row = 0; row < uses.size(); ++row) QCOMPARE(Cells(model, model->index(row, 0, first)), uses[row]);
        QCOMPARE(Cells(model, model->index(0, 0, second)),
                 (QStringList{"item: Silver key", "item", "1.0", "West 2048, South 0, Up 0"}));
        QVERIFY(Tree(view)->isExpanded(first));
        const QString tip = model->index(3, 0, first).data(Qt::ToolTipRole).toString();
        QVERIFY2(tip.contains(QStringLiteral("its person is not in this save")), qPrintable(tip));
        QCOMPARE(Message(view), QString());
    }

    void theButtonsAccessKeyOpensIt() {
        const Window window = Open(2);
        QCOMPARE(window.button("questsButton")->text(), QStringLiteral("&Quests\u2026"));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // An access key presses its button for a moment before it clicks.
        QTest::keyClick(window_.get(), Qt::Key_Q, Qt::AltModifier);
        auto* view = window_->findChild<QuestsWindow*>(QStringLiteral("questsWindow"));
        QVERIFY(view);
        QTRY_VERIFY(view->isVisible());
        // Esc closes it from its list, as from any of its widgets.
        QTest::keyClick(Tree(view), Qt::Key_Escape);
        QTRY_VERIFY(!view->isVisible());
    }

    // While it is open it speaks of the save chosen in the main window.
    void itFollowsTheChosenSave() {
        const Window window = Open(2);
        QuestsWindow* view = OpenQuests(window);
        test::ClickEntry(window.saveList(), 0);
        QCOMPARE(Tree(view)->model()->rowCount(), 0);
        QCOMPARE(Message(view), QStringLiteral("This save holds no quests."));
        test::ClickEntry(window.saveList(), 1);
        QCOMPARE(Message(view), QStringLiteral("This save's data is damaged: no quest can be read."));
        test::ClickEntry(window.saveList(), 4);
        QVERIFY(Message(view).startsWith(QStringLiteral("This save cannot be read")));
        test::ClickEntry(window.saveList(), 2);
        QCOMPARE(Tree(view)->model()->rowCount(), 2);
        // ReRead reads the chosen save's quests again too.
        test::RecordTree none(test::kQuestPlayer);
        none.Close();
        game_->Tree(2, none.bytes());
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QCOMPARE(Tree(view)->model()->rowCount(), 0);
        QCOMPARE(Message(view), QStringLiteral("This save holds no quests."));
    }

    void withoutSaveVarsTheFactionsAreNumbers() {
        std::filesystem::remove(game_->SlotDir(2) / "SAVEVARS.DAT");
        const Window window = Open(2);
        QuestsWindow* view = OpenQuests(window);
        QAbstractItemModel* model = Tree(view)->model();
        QCOMPARE(model->index(0, 1).data().toString(),
                 QStringLiteral("K0C00Y06, faction 42 (SAVEVARS.DAT does not read), not rewarded"));
        QCOMPARE(Message(view), QStringLiteral("SAVEVARS.DAT does not read: the factions are given by number."));
    }

    // Each thing's row leads to where its own record's name starts, so two
    // keys of one name are never confused; a thing's row with nothing to lead
    // to leaves the button off.
    void aThingsRowLeadsToItsVeryRecord() {
        const test::QuestDungeon dungeon = test::MakeQuestDungeon();
        const Window window = Open(2);
        QuestsWindow* view = OpenQuests(window);
        QTreeView* tree = Tree(view);
        QAbstractItemModel* model = tree->model();
        QSignalSpy led(view, &QuestsWindow::leadTo);

        // A quest's own row leads to its first thing with a record, so that
        // Tab reaches the button from it.
        tree->setCurrentIndex(model->index(0, 0));
        QVERIFY(Lead(view)->isEnabled());
        tree->setCurrentIndex(model->index(3, 0, model->index(0, 0)));  // no record with that id
        QVERIFY(!Lead(view)->isEnabled());
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(led.size(), 0);

        DoubleClick(tree, model->index(0, 0, model->index(1, 0)));
        QCOMPARE(led.size(), 1);
        QCOMPARE(led.at(0).at(0).value<std::int64_t>(), static_cast<std::int64_t>(dungeon.secondKeyName));
        QCOMPARE(led.at(0).at(1).toString(), QStringLiteral("Silver key"));
        // The second key of that name, not the first in the file.
        QCOMPARE(window.text("foundName"), QStringLiteral("Silver key"));
        QCOMPARE(window.text("foundFacts"),
                 QStringLiteral("quest item; for quest Q1, faction 5 (not in SAVEVARS.DAT), rewarded"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  West       2048"));

        tree->setCurrentIndex(model->index(0, 0, model->index(0, 0)));
        QVERIFY(Lead(view)->isEnabled());
        QTest::mouseClick(Lead(view), Qt::LeftButton);
        QCOMPARE(led.size(), 2);
        QCOMPARE(led.at(1).at(0).value<std::int64_t>(), static_cast<std::int64_t>(dungeon.keyName));
        QCOMPARE(window.text("foundName"), QStringLiteral("Silver key"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Silver key"));
        QVERIFY(window.text("foundFacts").startsWith(QStringLiteral("quest item in a container")));
        QVERIFY(window.compass()->hasNeedle());

        // The player's own sword: the main window says where it is kept, and
        // gives no way or distance to it.
        tree->setCurrentIndex(model->index(1, 0, model->index(0, 0)));
        QTest::mouseClick(Lead(view), Qt::LeftButton);
        QCOMPARE(led.size(), 3);
        QCOMPARE(window.text("foundName"), QStringLiteral("Sword"));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("You carry it"));
        QCOMPARE(window.text("goNorthSouth"), QString());
        QCOMPARE(window.text("goUpDown"), QString());
        QCOMPARE(window.text("blockDistance"), QString());
        QVERIFY(!window.compass()->hasNeedle());
    }

    // The line under a found name says which quest uses the item.
    void aFoundItemSaysWhichQuestUsesIt() {
        const Window window = Open(2);
        window.searchEdit()->setText(QStringLiteral("Silver key"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundFacts"),
                 QStringLiteral("quest item in a container; for \u201CThe Mages Guild\u201D (K0C00Y06, not rewarded)\n"
                                "Directions to its holder: in a container; its own position is 0,0,0"));
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundFacts"),
                 QStringLiteral("quest item; for quest Q1, faction 5 (not in SAVEVARS.DAT), rewarded"));
        window.searchEdit()->setText(QStringLiteral("Mirelle"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundFacts"), QStringLiteral("person"));
    }

    // A name the game fills with the item's kind is shown plainly in both
    // windows, and the row picked still leads to that very thing; a quest
    // person without a name is named by their faction, a place by its town.
    void aNameIsShownAsThePlayerReadsItAndStillFound() {
        const Window window = Open(5);
        QuestsWindow* view = OpenQuests(window);
        QAbstractItemModel* model = Tree(view)->model();
        const QModelIndex quest = model->index(0, 0);
        QCOMPARE(model->index(0, 0, quest).data().toString(), QStringLiteral("item: [item] of Fire"));
        QCOMPARE(model->index(1, 0, quest).data().toString(), QStringLiteral("person: The Fighters Guild"));
        QCOMPARE(model->index(2, 0, quest).data().toString(), QStringLiteral("place in Castle Wayrest"));
        QCOMPARE(test::Entry(window.saveList(), 4), QStringLiteral("Before %it"));

        window_->activateWindow();
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        ItemTable* list = window.itemList();
        QCOMPARE(test::Entry(list, 1), QStringLiteral("[item] of Fire"));
        QCOMPARE(test::Entry(list, 1, 1), QStringLiteral("quest item"));
        // Picked, then Again before any Search: the thing itself, as saved.
        test::ClickEntry(list, 1);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("[item] of Fire"));
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("[item] of Fire"));
        test::ClickEntry(list, 0);
        test::ClickEntry(list, 1);
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("[item] of Fire"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("[item] of Fire"));
        QVERIFY2(!window.text("foundFacts").contains(QLatin1Char('%')), qPrintable(window.text("foundFacts")));
        QCOMPARE(window.text("goEastWest"), QStringLiteral("Go  East       2048"));
        // Again from there finds no second one, rather than failing at once on the shown words.
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        // The quests window leads to it the same way.
        Tree(view)->setCurrentIndex(model->index(0, 0, quest));
        QTest::mouseClick(Lead(view), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("[item] of Fire"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("[item] of Fire"));
    }

    // What the player carries is listed, but is no thing to find: no dot,
    // and hidden with "Show only items".
    void whatThePlayerCarriesIsNoThingToFind() {
        const Window window = Open(3);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        ItemTable* list = window.itemList();
        QStringList names;
        for (int row = 0; row < list->count(); ++row) names << test::Entry(list, row);
        QCOMPARE(names, (QStringList{"Hero", "Dagger", "Gold ring"}));
        QCOMPARE(test::Entry(list, 1, 1), QStringLiteral("item carried by you"));
        const std::vector<CompassDot> dots = CompassDots(list->items(), list->player(), list->hasRecords());
        QCOMPARE(dots.size(), std::size_t{1});
        QCOMPARE(dots[0].at, (DiscPoint{2048.0 / 20000, 0}));
        window.onlyItems()->setChecked(true);
        QCOMPARE(list->count(), 1);
        QCOMPARE(test::Entry(list, 0), QStringLiteral("Gold ring"));
    }
};

TARNHOLT_QTEST_MAIN(QuestsWindowTest)
#include "quests_window_test.moc"
