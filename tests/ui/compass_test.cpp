// The compass paints itself from its state: whatever the screen's pixel
// density or the widget's size, and after any number of changes between them,
// it shows the same face and needle. Runs on two offscreen screens, one of
// one device pixel to the point and one of two.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "app/widgets/compasswidget.h"
#include "offscreen_main.h"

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
        compass.setDots({{{-0.5, -0.5}, false}, {{-0.5, 0.5}, true}});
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
};

TARNHOLT_QTEST_MAIN_ON_SCREENS(CompassTest, "compass-test",
                               R"({"screens": [
            {"name": "plain", "x": 0, "y": 0, "width": 1000, "height": 800, "dpr": 1},
            {"name": "dense", "x": 1000, "y": 0, "width": 1000, "height": 800, "dpr": 2}]})")

#include "compass_test.moc"
