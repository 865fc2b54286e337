// The window where it first opens, on a roomy 120-dpi screen: the item
// table shows the sample game's names and kinds, and every kind word the
// program has, whole, however it is sorted. Runs on an offscreen screen of
// 1600x1200.

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/window/mainwindow.h"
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

// Every word the kind column may show, from the program's one table of them.
QStringList KindWords() {
    QStringList words{QStringLiteral("item"), QStringLiteral("(not a record)")};
    for (int type = 0; type < 256; ++type)
        for (std::string_view word :
             {RecordTypeWord(static_cast<std::uint8_t>(type)), HeldItemWord(static_cast<std::uint8_t>(type))})
            if (!word.empty()) words << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    for (std::uint16_t container = 0; container < 16; ++container) {
        const std::string_view word = CarriedWord(container);
        words << QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    }
    // A quest's item says so before its word.
    for (int type = 0; type < 256; ++type)
        if (const std::string_view word = HeldItemWord(static_cast<std::uint8_t>(type)); !word.empty())
            words << QStringLiteral("quest ") + QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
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

    test::Window Open() {
        settings_ = std::make_unique<QSettings>(settingsDir_.filePath(QStringLiteral("t.ini")), QSettings::IniFormat);
        window_ = std::make_unique<MainWindow>(MainWindow::fittingScale(), std::filesystem::path(TARNHOLT_SAMPLE_GAME));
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
        QTest::addColumn<int>("sortedBy");
        QTest::newRow("file order") << -1;
        QTest::newRow("by name") << int(ItemTable::NameColumn);
        QTest::newRow("by kind") << int(ItemTable::KindColumn);
        QTest::newRow("by blocks") << int(ItemTable::DistanceColumn);
    }

    void namesAndKindsReadWholeWhereItOpens() {
        QFETCH(int, sortedBy);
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
};

TARNHOLT_QTEST_MAIN_ON_SCREENS(OpeningSizeTest, "opening-size-test",
                               R"({"screens": [{"name": "roomy", "x": 0, "y": 0, "width": 1600, "height": 1200,
                                                "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}]})")

#include "opening_size_test.moc"
