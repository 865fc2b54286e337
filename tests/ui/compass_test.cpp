// The compass paints itself from its state: whatever the screen's pixel
// density or the widget's size, and after any number of changes between them,
// it shows the same face and needle. Runs on two offscreen screens, one of
// one device pixel to the point and one of two.

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QWindow>

#include "app/session/itemrows.h"
#include "app/widgets/compasswidget.h"
#include "offscreen_main.h"
#include "savegame/records.h"

using namespace tarnholt;

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    qFatal("no screen %s", name);
}

// The picture in logical pixels, whatever the density it was painted at.
QColor At(const QImage& picture, int x, int y) {
    const qreal ratio = picture.devicePixelRatio();
    return picture.pixelColor(int(x * ratio), int(y * ratio));
}

// dx = 500, dy = -1000 on a 169-pixel face: the needle runs from (84, 84) to
// (121, 159). The dots set below lie half way out to the north-west and to
// the south-west; as the farthest they are drawn at 0.9 of the rim, at
// (30.7, 30.7) and (30.7, 138.3).
void CheckNeedle(const QImage& picture) {
    QCOMPARE(At(picture, 30, 30), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(At(picture, 30, 138), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(At(picture, 38, 138), kNavy);
    QCOMPARE(At(picture, 42, 42), kNavy);
    QCOMPARE(At(picture, 100, 117), kRed);
    QCOMPARE(At(picture, 120, 156), kRed);
    QCOMPARE(At(picture, 60, 60), kNavy);
    QCOMPARE(At(picture, 84, 20), kWhite);
    QCOMPARE(At(picture, 150, 84), kWhite);
}

}  // namespace

class CompassTest : public QObject {
    Q_OBJECT

private slots:
    void theScreensDiffer() {
        QCOMPARE(ScreenNamed("plain")->devicePixelRatio(), 1.0);
        QCOMPARE(ScreenNamed("dense")->devicePixelRatio(), 2.0);
    }

    void keepsItsPictureWhenMovedToADenserScreenAndBack() {
        CompassWidget compass;
        compass.setScreen(ScreenNamed("plain"));
        compass.setGeometry(100, 100, 169, 169);
        compass.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compass));
        compass.setOffset(500, -228, -1000);
        compass.setDots({{{-0.5, -0.5}, false, false, {}, {}, {}}, {{-0.5, 0.5}, true, false, {}, {}, {}}});
        QImage picture = compass.grab().toImage();
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        CheckNeedle(picture);

        compass.setScreen(ScreenNamed("dense"));
        QTRY_COMPARE(compass.devicePixelRatio(), 2);
        picture = compass.grab().toImage();
        QCOMPARE(picture.size(), QSize(338, 338));
        CheckNeedle(picture);

        compass.setScreen(ScreenNamed("plain"));
        QTRY_COMPARE(compass.devicePixelRatio(), 1);
        CheckNeedle(compass.grab().toImage());
    }

    void aResizedFaceStaysRoundAndCentred() {
        CompassWidget compass;
        compass.resize(400, 338);
        compass.setOffset(0, 5, 10);  // due north
        const QImage picture = compass.grab().toImage();
        const QColor face = QApplication::palette().color(QPalette::Button);
        // A 338-pixel disc, 31 pixels in from either side.
        QCOMPARE(picture.pixelColor(20, 169), face);
        QCOMPARE(picture.pixelColor(380, 169), face);
        QCOMPARE(picture.pixelColor(40, 169), kWhite);
        QCOMPARE(picture.pixelColor(100, 100), kNavy);
        QCOMPARE(picture.pixelColor(200, 40), kRed);
        QCOMPARE(picture.pixelColor(200, 300), kWhite);
    }

    void clearingTheNeedleLeavesTheBareFace() {
        CompassWidget compass;
        compass.resize(169, 169);
        compass.setOffset(500, 0, -1000);
        QVERIFY(compass.hasNeedle());
        compass.clearNeedle();
        QVERIFY(!compass.hasNeedle());
        const QImage picture = compass.grab().toImage();
        for (int x = 0; x < 169; ++x)
            for (int y = 0; y < 169; ++y) QVERIFY(picture.pixelColor(x, y) != kRed);
        // No horizontal offset points nowhere.
        compass.setOffset(0, 300, 0);
        QVERIFY(!compass.hasNeedle());
    }

    // Each thing to find near the player makes a dot that says what it is:
    // its name, its kind and how far; a quest's person has one too, what the
    // player keeps, a monster of a save with records and a thing beyond the
    // rim have none. Pointed at, a dot shows those words, elsewhere the legend.
    void eachDotSaysWhatItIs() {
        const MapPos player{100000, -200000, 512};
        const auto off = [&](std::int32_t east, std::int32_t north) {
            return MapPos{player.X + east, player.Y + north, player.U};
        };
        struct Given {
            const char* name;
            std::int32_t east, north;
            std::uint8_t type;
            std::uint8_t quest;
            bool carried;
            bool fromHolder;
            const char* kind;
        };
        const Given given[] = {
            {"Ruby ring", 2048, 0, record_type::kItem, 0, false, false, "item"},
            {"Amulet", 0, 4096, record_type::kItem, 7, false, false, "item"},
            {"Cyr\xE8ne", -2048, 0, record_type::kQuestPerson, 0, false, false, "quest person"},
            {"Skeleton", 0, -2048, record_type::kMonster, 0, false, false, "monster"},
            {"Dagger", 0, 0, record_type::kItem, 0, true, false, "item carried by you"},
            {"Far ring", 30000, 0, record_type::kItem, 0, false, false, "item"},
            {"Key", 0, -1024, record_type::kItem, 0, false, true, "item in a container"},
        };
        ItemRows rows;
        rows.setPlayer(player);
        for (std::size_t i = 0; i < std::size(given); ++i) {
            ListedItem row;
            row.item = {given[i].name, static_cast<std::int64_t>(100 * (i + 1)), off(given[i].east, given[i].north)};
            row.kind = given[i].kind;
            row.positionFromHolder = given[i].fromHolder;
            NameFacts facts;
            facts.type = given[i].type;
            facts.questId = given[i].quest;
            facts.carried = given[i].carried;
            row.facts = facts;
            rows.add(row);
        }
        rows.finish();
        const std::vector<CompassDot> dots = CompassDots(rows, player, true);
        const std::vector<CompassDot> expected{
            {{2048.0 / 20000, 0}, false, false, "Ruby ring", "item", "1.0"},
            {{0, -4096.0 / 20000}, true, false, "Amulet", "item", "2.0"},
            {{-2048.0 / 20000, 0}, true, true, "Cyr\u00E8ne", "quest person", "1.0"},
            {{0, 1024.0 / 20000}, false, false, "Key", "item in a container", "~0.5"},
        };
        QCOMPARE(dots.size(), expected.size());
        for (std::size_t i = 0; i < dots.size(); ++i) QVERIFY2(dots[i] == expected[i], expected[i].name.c_str());

        CompassWidget compass;
        compass.resize(169, 169);
        compass.setDots(dots);
        compass.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compass));
        // The Amulet, the farthest, lands at 0.9 of the rim straight north: 8.45 pixels from the top.
        const QPoint amulet(84, 8);
        QCOMPARE(compass.dotAt(amulet), std::optional<std::size_t>(1));
        QCOMPARE(compass.dotAt(QPoint(84, 84)), std::nullopt);
        const auto hover = [&](QPoint at) {
            QHelpEvent help(QEvent::ToolTip, at, compass.mapToGlobal(at));
            QApplication::sendEvent(&compass, &help);
            return QToolTip::text();
        };
        QTRY_COMPARE(hover(amulet), QStringLiteral("Amulet\nitem, for a quest\n2.0 blocks away"));
        // The person 0.45 of the radius west, the key 0.225 south.
        QTRY_COMPARE(hover(QPoint(84 - 38, 84)), QStringLiteral(u"Cyr\u00E8ne\na quest's person\n1.0 blocks away"));
        QTRY_COMPARE(hover(QPoint(84, 84 + 19)),
                     QStringLiteral("Key\nitem in a container\nabout 0.5 blocks away, where its holder is"));
        QTRY_COMPARE(hover(QPoint(84 + 38, 84)), QStringLiteral("Ruby ring\nitem\n1.0 blocks away"));
        QTRY_COMPARE(hover(QPoint(30, 140)), CompassWidget::legend());
        QToolTip::hideText();
    }
};

TARNHOLT_QTEST_MAIN_ON_SCREENS(CompassTest, "compass-test",
                               R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 1000, "height": 800, "dpr": 1},
            {"name": "dense", "x": 1000, "y": 0, "width": 1000, "height": 800, "dpr": 2}]})")

#include "compass_test.moc"
