// The window where it first opens, on a roomy 120-dpi screen: the item
// table shows the sample game's names and kinds, and every kind word the
// program has, whole, however it is sorted. Runs on an offscreen screen of
// 1600x1200.

#include <QApplication>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "app/items/itemfacts.h"
#include "app/text/corewords.h"
#include "app/text/translation.h"
#include "app/window/mainwindow.h"
#include "languages.h"
#include "offscreen_main.h"
#include "savegame/kindwords.h"
#include "windowwidgets.h"

using namespace tarnholt;

namespace {

void ClickHeader(ItemTable* table, int section) {
    QHeaderView* header = table->header();
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

// Every word the kind column may show, from the program's one table of
// them, in the window's language: a quest's item says so with its word.
QStringList KindWords() {
    QStringList words{kindWords("item"), kindWords(kNotARecord)};
    for (int type = 0; type < 256; ++type)
        for (std::string_view word :
             {RecordTypeWord(static_cast<std::uint8_t>(type)), HeldItemWord(static_cast<std::uint8_t>(type))})
            if (!word.empty()) words << kindWords(word);
    for (std::uint16_t container = 0; container < 16; ++container) words << kindWords(CarriedWord(container));
    for (int type = 0; type < 256; ++type)
        if (const std::string_view word = HeldItemWord(static_cast<std::uint8_t>(type)); !word.empty())
            words << kindCell(word, true, false);
    words.removeDuplicates();
    return words;
}

// A text reads whole when it fits between the cell's margins, in `font`.
bool Fits(ItemTable* table, int column, const QString& text, const QFont& font) {
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    return QFontMetrics(font).horizontalAdvance(text) + margins <= table->header()->sectionSize(column);
}

// Any kind word may stand in a quest's row, which is bold.
bool FitsInBold(ItemTable* table, int column, const QString& text) {
    QFont bold = table->font();
    bold.setBold(true);
    return Fits(table, column, text, bold);
}

// A listed cell, in its row's own font.
bool CellFits(ItemTable* table, int row, int column) {
    const QModelIndex cell = table->model()->index(row, column);
    QFont font = table->font();
    if (const QVariant own = cell.data(Qt::FontRole); own.isValid()) font = own.value<QFont>().resolve(font);
    return Fits(table, column, cell.data().toString(), font);
}

}  // namespace

class OpeningSizeTest : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;
    std::unique_ptr<QSettings> settings_;
    std::unique_ptr<MainWindow> window_;

    test::Window Open(std::optional<double> scale = std::nullopt) {
        settings_ = std::make_unique<QSettings>(settingsDir_.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        window_ = std::make_unique<MainWindow>(scale.value_or(MainWindow::fittingScale()),
                                               std::filesystem::path(TARNHOLT_SAMPLE_GAME));
        window_->setSettings(settings_.get());
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qFatal("window not shown");
        const test::Window w{*window_};
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QCoreApplication::processEvents();
        return w;
    }

private slots:
    void cleanup() { window_.reset(); }

    void itOpensAtItsDesignedSize() {
        const test::Window w = Open();
        QCOMPARE(MainWindow::fittingScale(), 1.0);
        QCOMPARE(w.w.size(), QSize(1000, 600));
        QVERIFY(w.itemList()->count() >= 9);
    }

    void namesAndKindsReadWholeWhereItOpens_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("sortedBy");
        for (const char* language : test::kLanguages) {
            const QString l = QString::fromLatin1(language);
            QTest::addRow("%s, file order", language) << l << -1;
            QTest::addRow("%s, by name", language) << l << int(ItemTable::NameColumn);
            QTest::addRow("%s, by kind", language) << l << int(ItemTable::KindColumn);
            QTest::addRow("%s, by blocks", language) << l << int(ItemTable::DistanceColumn);
        }
    }

    // In each language: every kind word, the sample game's names and
    // distances, and every caption and readout of the window.
    void namesAndKindsReadWholeWhereItOpens() {
        QFETCH(QString, language);
        QFETCH(int, sortedBy);
        const Translation translation{QLocale(language)};
        const test::Window w = Open();
        ItemTable* table = w.itemList();
        if (sortedBy >= 0) ClickHeader(table, sortedBy);
        QCoreApplication::processEvents();
        for (const QString& word : KindWords())
            QVERIFY2(FitsInBold(table, ItemTable::KindColumn, word), qPrintable(word));
        // The sample game's own names and distances. (A kind the records
        // alone found carries a note after its word, which may be cut; the
        // row's tooltip has it whole.)
        for (int row = 0; row < table->count(); ++row) {
            for (const int column : {ItemTable::NameColumn, ItemTable::DistanceColumn})
                QVERIFY2(CellFits(table, row, column), qPrintable(test::Entry(table, row, column)));
        }
        // The columns fill the table and none runs past it.
        QHeaderView* header = table->header();
        QCOMPARE(
            header->sectionViewportPosition(ItemTable::DistanceColumn) + header->sectionSize(ItemTable::DistanceColumn),
            table->viewport()->width());
        const QStringList cut = test::CutTexts(w.w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
        // And the rest of the window keeps its order: the table ends left of
        // the search column, the compass is wider than designed.
        QVERIFY(w.placeOf(table).right() < w.placeOf(w.search()).left());
        QVERIFY(w.compass()->width() > 168);
    }

    // As the table widens, what stands over and under it keeps its designed
    // place beside it: the heading and the check box 8 pixels in from its
    // left edge, Find Items centred below it, at every width.
    void whatFramesTheTableKeepsItsPlaceAsItWidens_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 1000;
        QTest::newRow("grown") << 1500;
        QTest::newRow("the design's width") << 640;
    }

    void whatFramesTheTableKeepsItsPlaceAsItWidens() {
        QFETCH(int, width);
        const test::Window w = Open();
        w.w.resize(width, w.w.height());
        QCoreApplication::processEvents();
        const QRect table = w.placeOf(w.itemList());
        const QRect heading = w.placeOf(w.w.findChild<QWidget*>(QStringLiteral("itemsHeading")));
        const QRect box = w.placeOf(w.onlyItems());
        const QRect button = w.placeOf(w.findItems());
        QCOMPARE(heading.left() - table.left(), 8);
        QCOMPARE(box.left() - table.left(), 8);
        QCOMPARE(button.width(), 145);
        // Centred to the pixel the layout's rounding leaves.
        QVERIFY2(std::abs((button.left() - table.left()) - (table.right() - button.right())) <= 2,
                 qPrintable(QStringLiteral("button %1..%2 under table %3..%4")
                                .arg(button.left())
                                .arg(button.right())
                                .arg(table.left())
                                .arg(table.right())));
    }

    // A click on a heading sorts: it moves rows and nothing else, at the
    // opening size, grown and at the design's size; no column widens, the
    // compass keeps its size and the saves and the buttons their places.
    void sortingMovesNothingButRows_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("column");
        for (const QSize size : {QSize(1000, 600), QSize(1240, 900), QSize(640, 480)})
            for (const int column :
                 {int(ItemTable::DistanceColumn), int(ItemTable::NameColumn), int(ItemTable::KindColumn)})
                QTest::addRow("%dx%d, column %d", size.width(), size.height(), column) << size << column;
    }

    void sortingMovesNothingButRows() {
        QFETCH(QSize, size);
        QFETCH(int, column);
        const test::Window w = Open();
        w.w.resize(size);
        QCoreApplication::processEvents();
        ItemTable* table = w.itemList();
        const auto places = [&] {
            QStringList all;
            for (const QWidget* widget : w.w.findChildren<QWidget*>())
                if (widget->isVisible() && !widget->isWindow() &&
                    !widget->parentWidget()->inherits("QAbstractScrollArea") &&
                    widget->objectName() != QLatin1String("qt_scrollarea_viewport"))
                    all << QStringLiteral("%1 %2,%3 %4x%5")
                               .arg(widget->objectName())
                               .arg(w.placeOf(widget).x())
                               .arg(w.placeOf(widget).y())
                               .arg(widget->width())
                               .arg(widget->height());
            for (int section = 0; section < table->header()->count(); ++section)
                all << QStringLiteral("column %1: %2").arg(section).arg(table->header()->sectionSize(section));
            return all;
        };
        const QStringList before = places();
        ClickHeader(table, column);
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
        ClickHeader(table, column);
        QCoreApplication::processEvents();
        QCOMPARE(places(), before);
    }

    // Made large, the growth goes to the table and the compass: the save
    // list is no wider than its names and times need, so each time stays
    // near its name, and ReRead and "Game folder..." stay side by side under it.
    void grownTheSavesAndTheirButtonsStayTogether() {
        const test::Window w = Open();
        const int compassBefore = std::min(w.compass()->width(), w.compass()->height());
        const int tableBefore = w.itemList()->width();
        w.w.resize(1240, 900);
        QCoreApplication::processEvents();
        const QRect saves = w.placeOf(w.saveList());
        const QRect reRead = w.placeOf(w.reRead());
        const QRect folder = w.placeOf(w.gameFolder());
        QVERIFY2(saves.width() <= 300, qPrintable(QString::number(saves.width())));
        QVERIFY2(
            folder.left() - reRead.right() <= 12,
            qPrintable(
                QStringLiteral("ReRead ends at %1, Game folder starts at %2").arg(reRead.right()).arg(folder.left())));
        QVERIFY(reRead.top() > saves.bottom());
        QVERIFY(reRead.left() >= saves.left() - 8 && folder.right() <= saves.right() + 40);
        QVERIFY(std::min(w.compass()->width(), w.compass()->height()) > compassBefore);
        QVERIFY(w.itemList()->width() >= tableBefore);
    }

    // A screen too small to grow the window for the platform's large text
    // (as wine's own is): the positions' headings widen to hold their words.
    void theHeadingsStayWholeWhenTheScreenCapsTheWindow() {
        const QFont platform = QApplication::font();
        QFont larger = platform;
        larger.setPixelSize(30);
        QApplication::setFont(larger);
        const auto restore = qScopeGuard([&] {
            window_.reset();
            QApplication::setFont(platform);
        });
        const test::Window w = Open(1.0);
        for (const char* name :
             {"eastWestHeading", "upDownHeading", "northSouthHeading", "playerHeading", "itemHeading"}) {
            const QLabel* heading = w.get<QLabel>(name);
            QVERIFY2(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->contentsRect().width(),
                     name);
        }
    }

    // No text is cut where the window opens, nor grown, nor at the design's
    // size, in the Fusion and the Windows styles, with the platform's own
    // text and with larger text, which makes the window larger: the main
    // window after a search, and the quests window of the dungeon save; in
    // each language.
    void nothingIsCut_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");      // empty: as it opens
        QTest::addColumn<int>("textPixels");  // 0: the platform's own
        QTest::addColumn<QString>("style");
        const QString fusion = QStringLiteral("Fusion"), windows = QStringLiteral("Windows");
        for (const char* language : test::kLanguages) {
            const QString l = QString::fromLatin1(language);
            QTest::addRow("%s, as it opens", language) << l << QSize() << 0 << fusion;
            QTest::addRow("%s, as it opens, Windows style", language) << l << QSize() << 0 << windows;
            QTest::addRow("%s, grown", language) << l << QSize(1240, 900) << 0 << fusion;
            QTest::addRow("%s, the design's size", language) << l << QSize(640, 480) << 0 << fusion;
            QTest::addRow("%s, the design's size, Windows style", language) << l << QSize(640, 480) << 0 << windows;
            QTest::addRow("%s, larger text", language) << l << QSize() << 20 << fusion;
            QTest::addRow("%s, twice the text", language) << l << QSize() << 30 << fusion;
            QTest::addRow("%s, twice the text, Windows style", language) << l << QSize() << 30 << windows;
        }
    }

    void nothingIsCut() {
        QFETCH(QString, language);
        const Translation translation{QLocale(language)};
        QFETCH(QSize, size);
        QFETCH(int, textPixels);
        QFETCH(QString, style);
        const QFont platform = QApplication::font();
        const QString platformStyle = QApplication::style()->name();
        QApplication::setStyle(style);
        if (textPixels > 0) {
            QFont larger = platform;
            larger.setPixelSize(textPixels);
            QApplication::setFont(larger);
        }
        const auto restore = qScopeGuard([&] {
            window_.reset();
            QApplication::setFont(platform);
            QApplication::setStyle(platformStyle);
        });
        const test::Window w = Open();
        if (textPixels > 0) QVERIFY2(MainWindow::fittingScale() >= textPixels / 15.0 - 1e-9, "grown for its text");
        if (size.isValid()) w.w.resize(size);
        QCoreApplication::processEvents();
        w.searchEdit()->setText(QStringLiteral("Rusty"));
        QTest::mouseClick(w.search(), Qt::LeftButton);
        QTRY_VERIFY(!w.text("foundName").startsWith(QLatin1Char('?')));
        QCoreApplication::processEvents();
        QStringList cut = test::CutTexts(w.w);
        // Known: made that small by hand on this 120-dpi screen, the table's
        // columns are narrower than their longest words at its 17-pixel text,
        // as the layout does not yet move the compass's room to it. (On a
        // 640x480 screen, small_screen_test, the text is smaller and fits.)
        if (size == QSize(640, 480))
            QEXPECT_FAIL("", "the item table is narrower than its words at the design's size", Abort);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));

        test::ClickEntry(w.saveList(), 3);
        QTest::mouseClick(w.findItems(), Qt::LeftButton);
        QTest::mouseClick(w.button("questsButton"), Qt::LeftButton);
        auto* quests = w.w.findChild<QWidget*>(QStringLiteral("questsWindow"));
        QVERIFY(QTest::qWaitForWindowExposed(quests));
        QCoreApplication::processEvents();
        cut = test::CutTexts(*quests);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
        cut = test::CutTexts(w.w);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(" | "))));
    }
};

TARNHOLT_QTEST_MAIN_ON_SCREENS(OpeningSizeTest, "opening-size-test",
                               R"({"screens": [{"name": "roomy", "x": 0, "y": 0, "width": 1600, "height": 1200,
                                                "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}]})")

#include "opening_size_test.moc"
