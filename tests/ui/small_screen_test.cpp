// The window on a 640x480 screen at 120 pixels per inch: laid out a little
// smaller than designed so that all of it, frame included, fits the screen,
// with every widget whole and none over another, in each language the
// window speaks. Runs on an offscreen screen of that size.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/text/translation.h"
#include "app/widgets/designsize.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "languages.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;

namespace {

// Every widget placed on the window itself, and every text in them.
QList<QWidget*> Placed(QWidget& window) {
    QList<QWidget*> widgets;
    for (QWidget* widget : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!widget->isWindow() && widget->isVisible()) widgets << widget;
    return widgets;
}

}  // namespace

class SmallScreenTest : public QObject {
    Q_OBJECT

    static void addLanguages() {
        QTest::addColumn<QString>("language");
        for (const char* language : test::kLanguages) QTest::newRow(language) << QString::fromLatin1(language);
    }

private slots:
    void theScreenIsSmall() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(screen->availableGeometry(), QRect(0, 0, 640, 480));
        QCOMPARE(screen->logicalDotsPerInch(), 120.0);
    }

    void theScaleShrinksOnlyWhereTheRoomIsShort_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("fitted");
        // A 640x480 design with a 16x40 frame.
        QTest::newRow("roomy") << 1.0 << QSize(1280, 1024) << 1.0;
        QTest::newRow("just enough") << 1.0 << QSize(656, 520) << 1.0;
        QTest::newRow("640x480") << 1.0 << QSize(640, 480) << 440.0 / 480;
        QTest::newRow("640x480 with a taskbar") << 1.0 << QSize(640, 450) << 410.0 / 480;
        QTest::newRow("800x600 at 150 dpi") << 1.25 << QSize(800, 600) << 560.0 / 480;
        QTest::newRow("narrow") << 1.0 << QSize(500, 1000) << 484.0 / 640;
        QTest::newRow("far too small") << 1.0 << QSize(100, 100) << 0.5;
    }

    void theScaleShrinksOnlyWhereTheRoomIsShort() {
        QFETCH(double, scale);
        QFETCH(QSize, room);
        QFETCH(double, fitted);
        QCOMPARE(fittedScale(scale, {640, 480}, room, {16, 40}), fitted);
    }

    void theWholeWindowFitsAndNothingIsCutOrCovered_data() { addLanguages(); }

    // As the program starts: the scale the screen allows, the opening size
    // asked for, and the window shown, in each language.
    void theWholeWindowFitsAndNothingIsCutOrCovered() {
        QFETCH(QString, language);
        const Translation translation{QLocale(language)};
        test::GameDir game;
        game.SixNames();
        test::SaveTree tree({1000, 2000, 500});
        tree.Item("Letter of credit", {1500, 1000, 800});
        tree.Item("Skeletal warrior", {-3000, 6000, 200});
        game.Tree(0, tree.bytes());
        QTemporaryDir settingsDir;
        QSettings settings(settingsDir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);

        const double scale = MainWindow::fittingScale();
        QVERIFY2(scale < 1.0 && scale >= 0.85, qPrintable(QString::number(scale)));
        MainWindow window(scale, game.path());
        window.setSettings(&settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const test::Window w{window};
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        w.searchEdit()->setText(QStringLiteral("Letter"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QCOMPARE(w.text("foundName"), QStringLiteral("Letter of credit"));

        const QRect room = window.screen()->availableGeometry();
        // The frame as the desktop will draw it, at the most.
        QVERIFY(window.minimumSize().width() + 16 <= room.width());
        QVERIFY(window.minimumSize().height() + 40 <= room.height());
        QVERIFY2(room.contains(window.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(window.frameGeometry().x())
                                                                       .arg(window.frameGeometry().y())
                                                                       .arg(window.frameGeometry().width())
                                                                       .arg(window.frameGeometry().height())));

        const QList<QWidget*> widgets = Placed(window);
        // The directions panel holds the three lines and the distance; the
        // result the found name and its facts.
        QCOMPARE(widgets.size(), 20);
        for (QWidget* widget : widgets) {
            QVERIFY2(window.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
            for (QWidget* other : widgets)
                if (other != widget)
                    QVERIFY2(!widget->geometry().intersects(other->geometry()),
                             qPrintable(widget->objectName() + QLatin1String(" overlaps ") + other->objectName()));
        }
        // Every caption and readout whole in its place, in a readable size.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
            QVERIFY2(label->font().pixelSize() >= 12, qPrintable(label->objectName()));
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->width(),
                         qPrintable(label->objectName() + QLatin1String(": ") + line));
        }
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            const QString shown = QString(button->text()).remove(QLatin1Char('&'));
            QVERIFY2(button->fontMetrics().horizontalAdvance(shown) + 4 <= button->width(), qPrintable(shown));
        }
        const QStringList cut = test::CutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }

    // The sample game's kinds, its long found line and its quests read whole
    // on this screen: the table's cells and the ways wrap at their words.
    void theSampleGameReadsWholeOnTheSmallScreen_data() { addLanguages(); }

    void theSampleGameReadsWholeOnTheSmallScreen() {
        QFETCH(QString, language);
        const Translation translation{QLocale(language)};
        QTemporaryDir settingsDir;
        QSettings settings(settingsDir.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        MainWindow window(MainWindow::fittingScale(), std::filesystem::path(TARNHOLT_SAMPLE_GAME));
        window.setSettings(&settings);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const test::Window w{window};
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QTRY_VERIFY(w.itemList()->count() > 5);
        w.searchEdit()->setText(QStringLiteral("Rusty"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTRY_COMPARE(w.text("foundName"), QStringLiteral("Rusty key"));
        QStringList cut = test::CutTexts(window);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));

        test::ClickEntry(w.saveList(), 3);
        QTest::mouseClick(w.button("questsButton"), Qt::LeftButton);
        auto* quests = window.findChild<QWidget*>(QStringLiteral("questsWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(quests));
        QCoreApplication::processEvents();
        QVERIFY(window.screen()->availableGeometry().contains(quests->frameGeometry()));
        cut = test::CutTexts(*quests);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }
};

TARNHOLT_QTEST_MAIN_ON_SCREENS(SmallScreenTest, "small-screen-test",
                               R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 640, "height": 480,
                                                "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}]})")

#include "small_screen_test.moc"
