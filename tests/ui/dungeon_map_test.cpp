// The dungeon map as a player meets it: on the sample game's dungeon save and
// on a small game written here from the data files' layouts; what hovering
// says, the keys and the mouse that zoom and pan, the message when there is
// no map, and the words a screen reader hears for each mark.

#include <QAccessible>
#include <QApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "app/map/dungeonmappanel.h"
#include "app/map/dungeonmapwidget.h"
#include "app/map/mapmarklist.h"
#include "fixture.h"
#include "gamedata/mapthings.h"
#include "gamedata/place.h"
#include "mapwriter.h"
#include "offscreen_main.h"

using namespace tarnholt;

namespace {

struct MapRead {
    DungeonMap map;
    MapMarks marks;
};

// What the window will hand the map: the core's three reads of one slot.
MapRead ReadSlot(const std::filesystem::path& game, int slot) {
    MapRead read;
    auto map = ReadDungeonMap(game, slot);
    if (!map) qFatal("no map: %s", map.error().reason.c_str());
    read.map = *map;
    if (map->why.empty()) {
        auto marks = ReadMapMarks(game, slot, *map->place.dungeon);
        if (!marks) qFatal("no marks: %s", marks.error().reason.c_str());
        read.marks = *marks;
    }
    return read;
}

// Greymoor Deep: its origin at (40960, 81920), height 512; three blocks, the
// starting one at 0,0, one east of it and one south of it.
constexpr std::int32_t kOriginX = 40960, kOriginY = 81920, kOriginU = 512;

struct SmallGame {
    test::GameDir dir;
    explicit SmallGame(bool arena2 = true, std::uint8_t environment = 3) {
        test::Bytes vars(6096, 0);
        vars[0x173A] = 5;
        test::WriteFile(dir.SlotDir(0) / "SAVEVARS.DAT", vars);
        dir.Name(0, "Deep in Greymoor");
        // The player in the middle of the starting block, facing east.
        const MapPos you{kOriginX + 1024, kOriginY + 1024, kOriginU};
        test::RecordTree tree(you);
        tree.bytes()[16] = 0;  // the region's dungeon 0
        tree.bytes()[18] = environment;
        const std::size_t movement = tree.Record({0x04, you, 2});
        tree.bytes()[movement + 4 + 3] = 0x00;  // yaw 512: 00 02
        tree.bytes()[movement + 4 + 4] = 0x02;
        // One block north, 256 units lower: a quest's amulet.
        tree.Item("Ruby Amulet", {you.X, you.Y + 2048, you.U + 256}, 10, 0, 0, 7);
        // A bone at the player's feet and a key one block east, 512 higher.
        tree.Item("Old Bone", {you.X + 100, you.Y, you.U}, 11);
        tree.Item("Iron Key", {you.X + 2048, you.Y, you.U - 512}, 12);
        tree.Close();
        dir.Tree(0, tree.bytes());
        if (!arena2) return;
        test::MapsRegion r;
        r.region = 5;
        r.names = {"Greymoor Deep"};
        r.types = {4};
        r.towns = {{"Greymoor Deep", 1000, 0, 2000, 11, 0, {}}};
        test::LocationEntry deep{"Greymoor Deep", kOriginX, kOriginU, kOriginY, 13, 0, {}};
        deep.blocks = {{0, 0, 71, true, 0}, {1, 0, 3, false, 4}, {0, -1, 71, false, 0}, {0, 1, 71, false, 0}};
        r.dungeons = {deep};
        test::WriteFile(dir.path() / "ARENA2" / "MAPS.BSA", test::MapsArchive({r}));
        const auto rooms = test::RdbBlock({{{100, 0, 200, 12345}, {300, 0, 400, 7}}, {}, {{1500, 128, 1600, 12345}}});
        test::WriteFile(
            dir.path() / "ARENA2" / "BLOCKS.BSA",
            test::NameArchive({{"N0000071.RDB", rooms}, {"B0000003.RDB", test::RdbBlock({{{1024, 0, 1800, 42}}})}}));
    }
};

int MarkNamed(const DungeonMapWidget& map, const std::string& name) {
    for (std::size_t i = 0; i < map.layout().marks.size(); ++i)
        if (map.layout().marks[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

class DungeonMapTest : public QObject {
    Q_OBJECT

private slots:
    void theSampleGamesDungeonIsDrawnWithEveryMark() {
        const MapRead read = ReadSlot(TARNHOLT_SAMPLE_GAME, 3);
        DungeonMapWidget map;
        map.resize(800, 600);
        map.setMap(read.map, read.marks);
        QVERIFY(map.hasMap());
        QCOMPARE(map.layout().blocks.size(), std::size_t(28));
        QCOMPARE(map.layout().title, std::string("The Drowned Vaults of Ostermerre, Alik'r Desert"));
        // The player, then each of the ten things the save holds there.
        QCOMPARE(map.layout().marks.size(), std::size_t(11));
        QCOMPARE(map.markWords(0), QStringLiteral("You, facing north, in block 2,2"));
        const int totem = MarkNamed(map, "Totem of Mauloch");
        QVERIFY(totem > 0);
        QVERIFY2(map.markWords(totem).startsWith(
                     QStringLiteral("Totem of Mauloch: 4 blocks south and 6 blocks east of you, ")),
                 qPrintable(map.markWords(totem)));
        QVERIFY(map.markWords(totem).contains(QStringLiteral("1 level down")));
        QCOMPARE(map.layout().marks[static_cast<std::size_t>(totem)].role, MarkRole::Quest);
        // The whole dungeon fits the view as it opens.
        for (const LayoutBlock& b : map.layout().blocks) {
            const QPointF corner = map.markPoint(0) + QPointF(b.square.left - map.layout().marks[0].at.x,
                                                              b.square.top - map.layout().marks[0].at.y) *
                                                          (map.pixelsPerBlock() / 2048);
            QVERIFY(corner.x() >= 0 && corner.x() < map.width());
            QVERIFY(corner.y() >= 0 && corner.y() < map.height());
        }
    }

    void hoverTellsWhatAMarkOrABlockIs() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapWidget map;
        map.resize(640, 480);
        map.setMap(read.map, read.marks);
        QVERIFY(map.hasMap());
        QCOMPARE(map.layout().facingDegrees, std::optional<double>(90.0));

        const int ruby = MarkNamed(map, "Ruby Amulet");
        QVERIFY(ruby > 0);
        QCOMPARE(map.toolTipAt(map.markPoint(ruby).toPoint()),
                 QStringLiteral("Ruby Amulet\nitem, a quest thing\nabout 1.0 blocks away, one block north of you\n"
                                "256 units below, 1 level down"));
        const int key = MarkNamed(map, "Iron Key");
        QCOMPARE(map.toolTipAt(map.markPoint(key).toPoint()),
                 QStringLiteral("Iron Key\nitem\nabout 1.0 blocks away, one block east of you\n"
                                "512 units above, 2 levels up"));
        // The player lies over the bone at their feet, and is what hovering finds.
        QCOMPARE(map.toolTipAt(map.markPoint(0).toPoint()), QStringLiteral("You, facing east, in block 0,0"));

        // Half a block south-east of the player, where nothing is marked: the
        // starting block; half a block further south, the block south of it.
        const double half = map.pixelsPerBlock() / 4;
        QCOMPARE(map.toolTipAt((map.markPoint(0) + QPointF(half, half)).toPoint()),
                 QStringLiteral("Block 0,0 (N0000071.RDB), the starting block"));
        QCOMPARE(map.toolTipAt((map.markPoint(0) + QPointF(0, 3 * half)).toPoint()),
                 QStringLiteral("Block 0,-1 (N0000071.RDB)"));
        // Outside every block there is nothing to tell.
        QCOMPARE(map.toolTipAt((map.markPoint(0) + QPointF(-3 * half, -3 * half)).toPoint()), QString());
    }

    void keysAndTheMouseZoomAndPan() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapWidget map;
        map.resize(640, 480);
        map.setMap(read.map, read.marks);
        map.show();
        QVERIFY(QTest::qWaitForWindowExposed(&map));
        const double fitted = map.pixelsPerBlock();
        const QPointF fittedCentre = map.viewCentre();

        QTest::keyClick(&map, Qt::Key_Plus);
        QCOMPARE(map.pixelsPerBlock(), fitted * 1.25);
        QTest::keyClick(&map, Qt::Key_Minus);
        QTest::keyClick(&map, Qt::Key_Minus);
        QCOMPARE(map.pixelsPerBlock(), fitted / 1.25);

        // Up shows more of the north: the view's centre moves north (y falls).
        const QPointF you = map.markPoint(0);
        QTest::keyClick(&map, Qt::Key_Up);
        QVERIFY(map.viewCentre().y() < fittedCentre.y());
        QVERIFY(map.markPoint(0).y() > you.y());
        QTest::keyClick(&map, Qt::Key_Right);
        QVERIFY(map.viewCentre().x() > fittedCentre.x());
        QVERIFY(map.markPoint(0).x() < you.x());

        QTest::keyClick(&map, Qt::Key_0);
        QCOMPARE(map.pixelsPerBlock(), fitted);
        QCOMPARE(map.viewCentre(), fittedCentre);

        // The wheel zooms about the pointer: the mark under it stays put.
        const int key = MarkNamed(map, "Iron Key");
        const QPointF under = map.markPoint(key);
        QWheelEvent wheel(under, map.mapToGlobal(under), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&map, &wheel);
        QCOMPARE(map.pixelsPerBlock(), fitted * 1.25 * 1.25);
        QVERIFY(std::abs(map.markPoint(key).x() - under.x()) < 0.01);
        QVERIFY(std::abs(map.markPoint(key).y() - under.y()) < 0.01);

        // Dragging carries the map with the pointer.
        const QPoint from(20, 200);
        const QPointF before = map.markPoint(0);
        QTest::mousePress(&map, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&map, from + QPoint(60, -30));
        QTest::mouseRelease(&map, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, -30));
        QVERIFY(std::abs(map.markPoint(0).x() - (before.x() + 60)) < 0.01);
        QVERIFY(std::abs(map.markPoint(0).y() - (before.y() - 30)) < 0.01);
    }

    void withoutAMapItSaysWhy_data() {
        QTest::addColumn<bool>("arena2");
        QTest::addColumn<int>("environment");
        QTest::addColumn<QString>("why");
        QTest::newRow("no ARENA2") << false << 3
                                   << QStringLiteral("The map needs the game's ARENA2 folder beside the saves");
        QTest::newRow("in a town") << true << 1
                                   << QStringLiteral(
                                          "The map draws dungeons; this save is outside: Greymoor Deep, Dwynnen");
    }
    void withoutAMapItSaysWhy() {
        QFETCH(bool, arena2);
        QFETCH(int, environment);
        QFETCH(QString, why);
        SmallGame game(arena2, static_cast<std::uint8_t>(environment));
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapPanel panel;
        panel.resize(640, 480);
        DungeonMapWidget& map = *panel.map();
        map.setMap(read.map, read.marks);
        QVERIFY(!map.hasMap());
        QCOMPARE(map.message(), why);
        QCOMPARE(QAccessible::queryAccessibleInterface(&map)->text(QAccessible::Name),
                 QStringLiteral("Dungeon map: ") + why);
        QCOMPARE(QAccessible::queryAccessibleInterface(&map)->childCount(), 0);
        // The list says it too, as its one row, so Down on it is never silent.
        QCOMPARE(panel.markList()->count(), 1);
        QCOMPARE(panel.markList()->item(0)->text(), why);
        // Keys do nothing on no map, and nothing breaks.
        QTest::keyClick(&map, Qt::Key_PageDown);
        QTest::keyClick(&map, Qt::Key_Plus);
        QCOMPARE(map.currentMark(), -1);
        QCOMPARE(map.toolTipAt(QPoint(320, 240)), QString());

        // A map, then none: the marks go with it.
        const MapRead good = ReadSlot(SmallGame().dir.path(), 0);
        map.setMap(good.map, good.marks);
        QVERIFY(map.hasMap());
        map.clear(why);
        QVERIFY(map.layout().marks.empty());
        QCOMPARE(panel.markList()->count(), 1);
    }

    void aScreenReaderHearsEachMarkInWords() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapPanel panel;
        panel.resize(640, 480);
        DungeonMapWidget& map = *panel.map();
        QSignalSpy activated(&map, &DungeonMapWidget::markActivated);
        map.setMap(read.map, read.marks);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        map.setFocus();
        QTRY_VERIFY(map.hasFocus());
        QCOMPARE(map.focusPolicy(), Qt::StrongFocus);

        // The map is a list of its marks, each an item named by its words,
        // and the keyboard's mark is the focused item.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&map);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::List);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Dungeon map of Greymoor Deep, Dwynnen"));
        QVERIFY(face->text(QAccessible::Description).startsWith(QStringLiteral("4 blocks, north up, 4 marks.")));
        QCOMPARE(face->childCount(), 4);
        QCOMPARE(face->child(0)->role(), QAccessible::ListItem);
        QCOMPARE(face->child(0)->text(QAccessible::Name), QStringLiteral("You, facing east, in block 0,0"));
        QCOMPARE(face->focusChild(), face->child(0));
        QVERIFY(face->child(0)->state().focused);

        QTest::keyClick(&map, Qt::Key_PageDown);
        // The quest's amulet comes first after the player, whatever lies nearer.
        QCOMPARE(face->focusChild(), face->child(1));
        QCOMPARE(face->indexOfChild(face->focusChild()), 1);
        QCOMPARE(face->focusChild()->text(QAccessible::Name),
                 QStringLiteral("Ruby Amulet: one block north of you, 256 units below, 1 level down, about 1.0 blocks "
                                "away; item, a quest thing"));
        QVERIFY(!face->child(0)->state().focused);
        QVERIFY(face->child(1)->state().selected);
        // A reader finds the item where the mark is drawn.
        QCOMPARE(face->childAt(map.mapToGlobal(map.markPoint(1).toPoint()).x(),
                               map.mapToGlobal(map.markPoint(1).toPoint()).y()),
                 face->child(1));

        QTest::keyClick(&map, Qt::Key_PageDown);
        QCOMPARE(map.currentMark(), 2);
        QVERIFY(face->focusChild()
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Old Bone: in your block, on your level, less than 0.1 blocks away")));
        QTest::keyClick(&map, Qt::Key_End);
        QTest::keyClick(&map, Qt::Key_PageDown);  // past the last stays on it
        QCOMPARE(map.currentMark(), 3);
        QTest::keyClick(&map, Qt::Key_Home);
        QCOMPARE(map.currentMark(), 0);
        // Enter on the player leads nowhere; on a thing, to that thing.
        QTest::keyClick(&map, Qt::Key_Return);
        QCOMPARE(activated.count(), 0);
        QTest::keyClick(&map, Qt::Key_PageDown);
        QTest::keyClick(&map, Qt::Key_Return);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(read.marks.things[static_cast<std::size_t>(activated.at(0).at(0).toInt())].name,
                 std::string("Ruby Amulet"));

        // The list holds the same words, one row a mark, and follows the map.
        MapMarkList& list = *panel.markList();
        QCOMPARE(list.count(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(list.item(i)->text(), map.markWords(i));
        // The list takes the map's mark when it takes the focus, and not
        // before, so that no row of it is announced while the map has it.
        QCOMPARE(list.currentRow(), -1);
        list.setFocus();
        QTRY_VERIFY(list.hasFocus());
        QCOMPARE(list.currentRow(), 1);
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(map.currentMark(), 2);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(activated.count(), 2);
        QCOMPARE(read.marks.things[static_cast<std::size_t>(activated.at(1).at(0).toInt())].name,
                 std::string("Old Bone"));
    }

    void theShownThingIsMarkedAndComesFirst() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapWidget map;
        map.resize(640, 480);
        map.setMap(read.map, read.marks);
        const MapPos keyAt{kOriginX + 1024 + 2048, kOriginY + 1024, kOriginU - 512};
        map.setShownThing(ShownThing{"Iron Key", "item", keyAt});
        QCOMPARE(map.currentMark(), 1);
        QCOMPARE(map.layout().marks[1].role, MarkRole::Shown);
        QVERIFY(map.markWords(1).startsWith(
            QStringLiteral("Shown, Iron Key: one block east of you, 512 units above, 2 levels up")));
        QVERIFY(map.toolTipAt(map.markPoint(1).toPoint()).startsWith(QStringLiteral("Iron Key\nitem; shown\n")));
        QCOMPARE(map.layout().marks.size(), std::size_t(4));
        map.setShownThing(ShownThing{"Iron Key", "item", keyAt, true});
        QVERIFY(map.toolTipAt(map.markPoint(1).toPoint()).startsWith(QStringLiteral("Iron Key\nitem; last found\n")));
        QVERIFY(map.markWords(1).startsWith(QStringLiteral("Last found, Iron Key: ")));
        map.setShownThing(std::nullopt);
        QCOMPARE(map.currentMark(), 0);
        QCOMPARE(MarkNamed(map, "Iron Key"), 3);
    }

    void theSameDungeonReadAgainKeepsTheViewAndTheMark() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapWidget map;
        map.resize(640, 480);
        map.setMap(read.map, read.marks);
        const double fitted = map.pixelsPerBlock();
        map.zoomBy(2);
        map.panBy({30, 10});
        const QPointF centre = map.viewCentre();
        const int key = MarkNamed(map, "Iron Key");
        map.setCurrentMark(key);
        QSignalSpy marks(&map, &DungeonMapWidget::marksChanged);

        // The game saved anew: the same dungeon, the same things.
        map.setMap(read.map, read.marks);
        QCOMPARE(marks.count(), 1);
        QCOMPARE(map.pixelsPerBlock(), fitted * 2);
        QCOMPARE(map.viewCentre(), centre);
        QCOMPARE(map.currentMark(), key);

        // Another dungeon fits anew, from the player.
        const MapRead sample = ReadSlot(TARNHOLT_SAMPLE_GAME, 3);
        map.setMap(sample.map, sample.marks);
        QCOMPARE(map.currentMark(), 0);
        map.setMap(read.map, read.marks);
        QCOMPARE(map.pixelsPerBlock(), fitted);
    }

    void thousandsOfThingsAllGetAMarkAndARow() {
        SmallGame game;
        MapRead read = ReadSlot(game.dir.path(), 0);
        const MapPos you = read.marks.player.pos;
        const Dungeon& deep = *read.map.place.dungeon;
        // A save as large as the window's list holds: 20,000 near things
        // spread over the blocks and heights, all to be drawn and listed.
        for (int i = 0; i < 20000; ++i) {
            const MapPos at{you.X + (i % 200) * 20 - 2000, you.Y + (i / 200) * 20 - 1000, you.U + (i % 7 - 3) * 256};
            read.marks.things.push_back(
                {"Thing " + std::to_string(i), "item", false, false, MarkOn(deep, at), LevelsBelow(at, you), {}});
        }
        DungeonMapPanel panel;
        panel.resize(640, 480);
        panel.map()->setMap(read.map, read.marks);
        QCOMPARE(panel.map()->layout().marks.size(), std::size_t(20004));
        QCOMPARE(panel.markList()->count(), 20004);
        QVERIFY(!panel.grab().isNull());
        panel.map()->zoomBy(8);
        QVERIFY(!panel.grab().isNull());
    }

    void thePictureShowsBlocksStartAndMarks() {
        SmallGame game;
        const MapRead read = ReadSlot(game.dir.path(), 0);
        DungeonMapWidget map;
        map.resize(640, 480);
        map.setMap(read.map, read.marks);
        const QImage picture = map.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const auto at = [&](QPointF p) { return picture.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); };
        // The player's arrow is green at its centre; the starting block's
        // edge is green too, half a block west of the player.
        QCOMPARE(at(map.markPoint(0)), QColor(0x6F, 0xDC, 0x8C));
        const double half = map.pixelsPerBlock() / 2;
        bool edge = false;
        for (int dx = -3; dx <= 3; ++dx)
            edge |= at(map.markPoint(0) + QPointF(-half + dx, half / 2)) == QColor(0x6F, 0xDC, 0x8C);
        QVERIFY(edge);
        // The amulet below the player is drawn in the colour for below.
        QCOMPARE(at(map.markPoint(MarkNamed(map, "Ruby Amulet"))), QColor(0xFF, 0x9E, 0x40));
        QCOMPARE(at(map.markPoint(MarkNamed(map, "Iron Key"))), QColor(0x5A, 0xB4, 0xFF));

        const QByteArray shots = qgetenv("TARNHOLT_MAP_SCREENSHOTS");
        if (shots.isEmpty()) return;
        const MapRead sample = ReadSlot(TARNHOLT_SAMPLE_GAME, 3);
        for (const QSize size : {QSize(640, 480), QSize(1100, 760)}) {
            DungeonMapPanel panel;
            panel.resize(size);
            panel.map()->setMap(sample.map, sample.marks);
            const int totem = MarkNamed(*panel.map(), "Totem of Mauloch");
            const LayoutMark& t = panel.map()->layout().marks[static_cast<std::size_t>(totem)];
            MapPos pos = sample.marks.things[*t.thing].mark.pos;
            panel.map()->setShownThing(ShownThing{t.name, t.kind, pos});
            panel.show();
            QVERIFY(QTest::qWaitForWindowExposed(&panel));
            panel.grab().save(QString::fromLocal8Bit(shots) +
                              QStringLiteral("/map-%1x%2.png").arg(size.width()).arg(size.height()));
        }
        DungeonMapPanel none;
        none.resize(640, 480);
        none.map()->clear(QStringLiteral("The map needs the game's ARENA2 folder beside the saves"));
        none.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/map-none.png"));
    }
};

TARNHOLT_QTEST_MAIN(DungeonMapTest)

#include "dungeon_map_test.moc"
