// The window leads the player to the very thing they chose: a row clicked and
// searched, Enter or a double-click on it, Again from there, a thing in a
// chest, and the same thing found again after the game saves.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

#include "app/items/itemtable.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Window;

namespace {

constexpr MapPos kPlayer{100000, -200000, 512};

MapPos Off(std::int32_t east, std::int32_t north, std::int32_t up = 0) {
    return {kPlayer.X + east, kPlayer.Y + north, kPlayer.U - up};
}

// Two "Gold pieces", the first far away and so not listed; two "Long shirt"s
// near, one block east and two blocks north; a key in a chest one block west.
// `secondShirt` false drops the second shirt; `moved` puts a record before them all, so
// that every name lies elsewhere in the file than before.
test::Bytes Tree(bool moved = false, bool secondShirt = true) {
    test::RecordTree tree(kPlayer);
    if (moved) tree.Item("Torch", Off(0, -30000), 9);
    tree.Item("Gold pieces", Off(60000, 0), 10);
    tree.Item("Gold pieces", Off(1000, 1000), 11);
    tree.Item("Long shirt", Off(2048, 0), 12);
    if (secondShirt) tree.Item("Long shirt", Off(0, 4096), 13);
    tree.Record({0x34, Off(-2048, 0), 20}, "Chest");
    tree.Item("Rusty key", {}, 21, 20, 0x34);
    return tree.bytes();
}

// A direction line with its padding run together: "Go East 1000".
QString Go(const Window& window, const char* line) { return window.text(line).simplified(); }

}  // namespace

class ChosenThingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    Window Open() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        const Window window{*window_};
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        return window;
    }

    // The row of `name`, the `nth` of that name, as the table shows it.
    static int Row(const Window& window, const QString& name, int nth = 0) {
        for (int row = 0; row < window.itemList()->count(); ++row)
            if (test::Entry(window.itemList(), row) == name && nth-- == 0) return row;
        qFatal("no row %s", qPrintable(name));
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        game_->SixNames();
        game_->Tree(0, Tree());
    }
    void cleanup() { window_.reset(); }

    void theRowClickedIsTheRowSearched() {
        const Window window = Open();
        test::ClickEntry(window.itemList(), Row(window, "Gold pieces"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Gold pieces"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Gold pieces"));
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 0.7 blocks away"));
        QCOMPARE(Go(window, "goEastWest"), QStringLiteral("Go East 1000"));
        // Search again leads there again; Again goes on after it.
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 0.7 blocks away"));
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        // A typed text is searched from the start: the far one first.
        window.searchEdit()->setText(QStringLiteral("Gold"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(Go(window, "goEastWest"), QStringLiteral("Go East 60000"));
    }

    void enterAndDoubleClickLeadToTheirOwnRow() {
        const Window window = Open();
        ItemTable* table = window.itemList();
        const int second = Row(window, "Long shirt", 1);
        test::ClickEntry(table, second);
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 2.0 blocks away"));
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));
        QVERIFY(window.compass()->hasNeedle());

        const int first = Row(window, "Long shirt");
        test::ClickEntry(table, first);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, test::EntryRect(table, first).center());
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 1.0 blocks away"));
        QCOMPARE(Go(window, "goEastWest"), QStringLiteral("Go East 2048"));
        // Again from the first goes on to the second.
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));
    }

    void aThingInAHolderLeadsToTheHolder() {
        const Window window = Open();
        test::ClickEntry(window.itemList(), Row(window, "Rusty key"));
        QTest::keyClick(window.itemList(), Qt::Key_Enter);
        QCOMPARE(window.text("foundName"), QStringLiteral("Rusty key"));
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 1.0 blocks away"));
        QCOMPARE(Go(window, "goEastWest"), QStringLiteral("Go West 2048"));
        QVERIFY2(window.text("foundFacts")
                     .endsWith(QStringLiteral("Directions to its holder: in a container; its own position is 0,0,0")),
                 qPrintable(window.text("foundFacts")));
        // A typed search for it leads there too.
        window.searchEdit()->setText(QStringLiteral("Rusty"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(Go(window, "goEastWest"), QStringLiteral("Go West 2048"));
    }

    void theThingShownIsFoundAgainAfterASave() {
        const Window window = Open();
        window.searchEdit()->setText(QStringLiteral("Long shirt"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));

        // The game saves with every name moved in the file: the same record.
        game_->Tree(0, Tree(true));
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));
        QVERIFY2(window.text("statusLine").contains(QStringLiteral("'Long shirt' found again")),
                 qPrintable(window.text("statusLine")));
        // Again still goes on from it.
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));

        QTest::mouseClick(window.search(), Qt::LeftButton);
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));
        // Picked up: that shirt is gone, and the window says so.
        game_->Tree(0, Tree(false, false));
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Gone from this save: Long shirt"));
        QVERIFY(!window.compass()->hasNeedle());
        QVERIFY2(window.text("statusLine").contains(QStringLiteral("no longer where it was")),
                 qPrintable(window.text("statusLine")));
    }

    // The row chosen before the game saved is led to where it lies now; when
    // it is gone, the name at its old offset is not taken for it.
    void theChosenRowIsLedToWhereItLiesAfterASave() {
        const Window window = Open();
        test::ClickEntry(window.itemList(), Row(window, "Long shirt", 1));
        game_->Tree(0, Tree(true));
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));

        test::ClickEntry(window.itemList(), Row(window, "Long shirt", 1));
        game_->Tree(0, Tree(false, false));
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Long shirt"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        QVERIFY(!window.compass()->hasNeedle());
    }

    // A start opens larger than the design, inside the screen, and the next
    // start takes the size and place the last one left.
    void opensWithinTheScreenAndRemembersItsPlace() {
        QTemporaryDir scratch;
        QSettings settings(scratch.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        auto first = std::make_unique<MainWindow>(1.0, game_->path());
        first->setSettings(&settings);
        first->show();
        const QRect room = first->screen()->availableGeometry();
        QVERIFY(first->width() > 640 || first->width() >= room.width() - 40);
        QVERIFY2(room.contains(first->frameGeometry()), "the whole window lies on the screen");
        first->resize(700, 520);
        first->close();
        MainWindow second(1.0, game_->path());
        second.setSettings(&settings);
        QCOMPARE(second.size(), QSize(700, 520));
    }

    void notFoundSaysWhyWhenItCan() {
        const Window window = Open();
        window.searchEdit()->setText(QStringLiteral("long shirt"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
        QCOMPARE(window.text("foundFacts"), QStringLiteral("Letter case counts: the list has \u201CLong shirt\u201D."));
        window.searchEdit()->setText(QStringLiteral("L"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundFacts"), QStringLiteral("The search needs at least 2 characters."));
    }

    // The entry point other views call, a quest's item for one.
    void leadToTakesANameOffset() {
        const Window window = Open();
        std::optional<ItemRow> row;
        for (const ItemRow item : window.itemList()->items())
            if (item.name == "Long shirt") row = item;
        QVERIFY(row);
        window_->leadTo(row->offset);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Long shirt"));
        QCOMPARE(Go(window, "goNorthSouth"), QStringLiteral("Go North 4096"));
        // An offset where no name starts finds nothing.
        window_->leadTo(row->offset + 1);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found once"));
    }
};

TARNHOLT_QTEST_MAIN(ChosenThingTest)
#include "chosen_thing_test.moc"
