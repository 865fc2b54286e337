// What the player keeps, as the main window shows it: where it is kept, in
// words, and no needle, way or distance, as it goes where the player goes.

#include <QTest>
#include <memory>

#include "app/widgets/compasswidget.h"
#include "app/window/mainwindow.h"
#include "carriedfixture.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Window;

class CarriedTest : public QObject {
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

    // The three direction lines and the distance under them.
    static QStringList Directions(const Window& window) {
        return {window.text("goEastWest"), window.text("goNorthSouth"), window.text("goUpDown"),
                window.text("blockDistance")};
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        game_->SixNames();
        game_->Tree(5, test::CarriedTree());
    }
    void cleanup() { window_.reset(); }

    void aKeptThingSaysWhereItIsKept_data() {
        QTest::addColumn<int>("agains");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where");
        QTest::newRow("carried") << 0 << "Silver Dagger"
                                 << "You carry it";
        QTest::newRow("in the wagon") << 1 << "Silver Rope"
                                      << "In your wagon";
        QTest::newRow("on the ship") << 2 << "Silver Chalice"
                                     << "On your ship";
    }
    void aKeptThingSaysWhereItIsKept() {
        QFETCH(int, agains);
        QFETCH(QString, name);
        QFETCH(QString, where);
        const Window window = Open(5);
        window.searchEdit()->setText(QStringLiteral("Silver"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        for (int i = 0; i < agains; ++i) QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), name);
        QCOMPARE(Directions(window), (QStringList{where, QString(), QString(), QString()}));
        QVERIFY(!window.compass()->hasNeedle());
        QCOMPARE(window.compass()->accessibleName(), QStringLiteral("Compass: %1").arg(where));
        // No place of its own: not the 0,0,0 stored with it.
        QCOMPARE(window.text("itemEastWest"), QStringLiteral("?"));
        QCOMPARE(window.get<QLabel>("goEastWest")->accessibleName(), where);
    }

    // Find Items lists what lies near; what the player keeps is far from
    // here (at 0,0,0) yet listed under the table at a glance.
    void findItemsListsWhatThePlayerKeeps() {
        const Window window = Open(5);
        QCOMPARE(window.text("carriedNote"), QString());
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.itemList()->count(), 2);  // the character and the ring
        const QString note =
            QStringLiteral("You carry: Silver Dagger. In your wagon: Silver Rope. On your ship: Silver Chalice.");
        QCOMPARE(window.text("carriedNote"), note);
        QCOMPARE(window.get<QLabel>("carriedNote")->accessibleName(), note);
        // Another save holds none of them.
        test::ClickEntry(window.saveList(), 0);
        QCOMPARE(window.text("carriedNote"), QString());
    }

    // After the kept things the ring on the floor leads on as any thing does,
    // and a search back to the dagger takes the needle away again.
    void aThingOnTheFloorStillLeadsAfterThem() {
        const Window window = Open(5);
        window.searchEdit()->setText(QStringLiteral("Silver"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Silver Ring"));
        QVERIFY(window.compass()->hasNeedle());
        QVERIFY(window.text("goEastWest").contains(QStringLiteral("East")));
        QVERIFY(!window.text("blockDistance").isEmpty());
        QCOMPARE(window.text("itemEastWest").trimmed(), QStringLiteral("202048"));
        QTest::mouseClick(window.search(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Silver Dagger"));
        QCOMPARE(Directions(window), (QStringList{"You carry it", QString(), QString(), QString()}));
        QVERIFY(!window.compass()->hasNeedle());
    }
};

TARNHOLT_QTEST_MAIN(CarriedTest)
#include "carried_test.moc"
