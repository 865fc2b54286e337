// What the window says of each name once the save's records are read: the
// list's kinds, marks, filter and sorting, the facts under a found name, the
// distance in blocks, and the compass's dots.

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/items/itemtable.h"
#include "app/items/itemtablemodel.h"
#include "app/window/mainwindow.h"
#include "fixture.h"
#include "offscreen_main.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Entry;
using test::Window;

namespace {

constexpr MapPos kPlayer{100000, -200000, 512};

MapPos Off(std::int32_t east, std::int32_t north) { return {kPlayer.X + east, kPlayer.Y + north, kPlayer.U}; }

// Slot 0: a record-structured save tree with one of each kind of name. The
// offsets from the player are chosen so that each distance and each dot is
// worked out by hand below. Slot 1: the same names without records.
void MakeGame(test::GameDir& game) {
    game.SixNames();
    test::RecordTree tree(kPlayer);
    tree.Record({0x03, kPlayer, 1}, "Aldric Vane");
    tree.Item("Longsword", Off(10000, 10000), 101, 0, 0, 3);
    tree.Record({0x21, Off(-10000, -5000), 200});
    tree.Item("Gold pieces", Off(-10000, -5000), 102, 200, 0x21);
    tree.Record({0x12, Off(0, 8192), 300}, "Skeleton");
    tree.Item("Long shirt", Off(0, 8192), 103, 300, 0x12);
    // A name inside quest data, not at a record's name field.
    const std::size_t quest = tree.Record({0x0E, {}, 400}, {}, 200);
    tree.TextInRecord(quest, 120, "Letter of credit", Off(15000, -15000));
    tree.Record({0x34, Off(2048, -2048), 500});
    tree.Item("Rusty key", {}, 501, 500, 0x34);  // lies in the chest, at 0,0,0 of its own
    tree.Item("Map", Off(-3072, 0), 502);        // too short for the name scan
    game.Tree(0, tree.bytes());

    test::SaveTree plain(kPlayer);
    plain.Item("Longsword", Off(10000, 10000));
    plain.Item("Letter of credit", Off(15000, -15000));
    game.Tree(1, plain.bytes());
}

QStringList Column(ItemTable* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->count(); ++row) cells << Entry(table, row, column);
    return cells;
}

void ClickHeader(ItemTable* table, int section) {
    QHeaderView* header = table->header();
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

QVariant Role(ItemTable* table, int row, int role) { return table->model()->index(row, 0).data(role); }

const QStringList kFileOrder{"Aldric Vane", "Longsword",        "Gold pieces", "Skeleton",
                             "Long shirt",  "Letter of credit", "Rusty key",   "Map"};

}  // namespace

class RecordsWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameDir> game_;
    std::unique_ptr<MainWindow> window_;

    Window OpenAndFindItems(int slot = 0) {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        const Window window{*window_};
        test::ClickEntry(window.saveList(), slot);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        return window;
    }

    void Search(const Window& window, const char* text) {
        window.searchEdit()->setText(QString::fromLatin1(text));
        QTest::mouseClick(window.search(), Qt::LeftButton);
    }

private slots:
    void init() {
        game_ = std::make_unique<test::GameDir>();
        MakeGame(*game_);
    }
    void cleanup() { window_.reset(); }

    void theListSaysWhatEachNameIs() {
        const Window window = OpenAndFindItems();
        ItemTable* list = window.itemList();
        QCOMPARE(Column(list, 0), kFileOrder);
        QCOMPARE(Column(list, 1), (QStringList{"player character", "quest item", "item in a treasure pile", "monster",
                                               "item carried by a monster", "a name only",
                                               "item in a container, listed from the save's own data",
                                               "item, listed from the save's own data"}));
        // sqrt(2) * 10000 / 2048 = 6.9; the key is measured to its chest.
        QCOMPARE(Column(list, 2), (QStringList{"0.0", "6.9", "5.5", "4.0", "4.0", "10.4", "~1.4", "1.5"}));

        // The quest object is bold and says so, with no record's numbers in
        // its tooltip; the name no record holds is grey; the rows only the
        // records found are italic.
        QVERIFY(Role(list, 1, Qt::FontRole).value<QFont>().bold());
        const QString quest = Role(list, 1, Qt::ToolTipRole).toString();
        QVERIFY2(quest.contains(QStringLiteral("quest item")) && !quest.contains(QStringLiteral("quest 3")),
                 qPrintable(quest));
        QVERIFY2(
            Role(list, 5, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Letter of credit\na name only: ")),
            qPrintable(Role(list, 5, Qt::ToolTipRole).toString()));
        QVERIFY(!Role(list, 2, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(Role(list, 5, Qt::ForegroundRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
        QVERIFY(!Role(list, 4, Qt::ForegroundRole).isValid());
        QVERIFY(Role(list, 6, Qt::FontRole).value<QFont>().italic());
        QVERIFY(Role(list, 7, Qt::FontRole).value<QFont>().italic());
        QVERIFY(!Role(list, 1, Qt::FontRole).value<QFont>().italic());
        // Rows only the records found are no quest rows: never bold.
        QVERIFY(!Role(list, 6, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!Role(list, 7, Qt::FontRole).value<QFont>().bold());
        const QString key = Role(list, 6, Qt::ToolTipRole).toString();
        QVERIFY2(key.contains(QStringLiteral("listed from the save's own data")), qPrintable(key));
        QVERIFY2(key.contains(QStringLiteral("its own position is 0,0,0")), qPrintable(key));
        QVERIFY2(Role(list, 4, Qt::ToolTipRole).toString().contains(QStringLiteral("(Skeleton)")),
                 qPrintable(Role(list, 4, Qt::ToolTipRole).toString()));
    }

    void withoutRecordsTheListIsTheScansAlone() {
        const Window window = OpenAndFindItems(1);
        ItemTable* list = window.itemList();
        QCOMPARE(Column(list, 0), (QStringList{"Longsword", "Letter of credit"}));
        QCOMPARE(Column(list, 1), (QStringList{"", ""}));
        QVERIFY(!Role(list, 1, Qt::ForegroundRole).isValid());
        QCOMPARE(Role(list, 1, Qt::ToolTipRole).toString(), QString());
        // Nothing is known to be other than an item, so nothing is hidden.
        window.onlyItems()->setChecked(true);
        QCOMPARE(list->count(), 2);
        QCOMPARE(window.onlyItems()->toolTip(),
                 QStringLiteral("This save's data is damaged: no name is known to be an item."));
    }

    void showOnlyItemsHidesEveryNameNoItemRecordHolds() {
        const Window window = OpenAndFindItems();
        ItemTable* list = window.itemList();
        QTest::mouseClick(window.onlyItems(), Qt::LeftButton);
        QVERIFY(window.onlyItems()->isChecked());
        QCOMPARE(Column(list, 0), (QStringList{"Longsword", "Gold pieces", "Long shirt", "Rusty key", "Map"}));
        // It holds for the next "Find Items" too, and is undone by a second click.
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(list->count(), 5);
        QTest::mouseClick(window.onlyItems(), Qt::LeftButton);
        QCOMPARE(Column(list, 0), kFileOrder);
    }

    void aHeaderClickSortsAgainReversesAndAThirdGoesBackToFileOrder() {
        const Window window = OpenAndFindItems();
        ItemTable* list = window.itemList();
        ClickHeader(list, ItemTable::NameColumn);
        QCOMPARE(Column(list, 0), (QStringList{"Aldric Vane", "Gold pieces", "Letter of credit", "Long shirt",
                                               "Longsword", "Map", "Rusty key", "Skeleton"}));
        ClickHeader(list, ItemTable::NameColumn);
        QCOMPARE(Column(list, 0), (QStringList{"Skeleton", "Rusty key", "Map", "Longsword", "Long shirt",
                                               "Letter of credit", "Gold pieces", "Aldric Vane"}));
        ClickHeader(list, ItemTable::NameColumn);
        QCOMPARE(Column(list, 0), kFileOrder);

        // By distance as a number, nearest first; equal distances in file order.
        ClickHeader(list, ItemTable::DistanceColumn);
        QCOMPARE(Column(list, 0), (QStringList{"Aldric Vane", "Rusty key", "Map", "Skeleton", "Long shirt",
                                               "Gold pieces", "Longsword", "Letter of credit"}));
        ClickHeader(list, ItemTable::KindColumn);
        QCOMPARE(Column(list, 1),
                 (QStringList{"a name only", "item carried by a monster",
                              "item in a container, listed from the save's own data", "item in a treasure pile",
                              "item, listed from the save's own data", "monster", "player character", "quest item"}));
        // A new "Find Items" keeps the order chosen.
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(Entry(list, 0), QStringLiteral("Letter of credit"));
    }

    // Sorted by Blocks, at the size it opens and at the smallest, every
    // distance reads whole and the names keep room: no column shrinks to "...".
    void sortingOrNarrowingNeverCutsADistanceOrCollapsesTheNames() {
        const Window window = OpenAndFindItems();
        ItemTable* list = window.itemList();
        ClickHeader(list, ItemTable::DistanceColumn);
        QFont bold = list->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        for (const QSize size : {window_->size(), window_->minimumSize()}) {
            window_->resize(size);
            QCoreApplication::processEvents();
            QHeaderView* header = list->header();
            for (const QString& blocks : Column(list, ItemTable::DistanceColumn))
                QVERIFY2(header->sectionSize(ItemTable::DistanceColumn) > metrics.horizontalAdvance(blocks),
                         qPrintable(blocks));
            const int left = list->viewport()->width() - header->sectionSize(ItemTable::DistanceColumn);
            QVERIFY(header->sectionSize(ItemTable::NameColumn) >=
                    std::min(metrics.horizontalAdvance(QStringLiteral("Letter of credit")), left / 2));
            QCOMPARE(header->sectionViewportPosition(ItemTable::DistanceColumn) +
                         header->sectionSize(ItemTable::DistanceColumn),
                     list->viewport()->width());
        }
    }

    // Tabbed to while empty, the table shows its focus all the same.
    void anEmptyTableShowsItsFocusWhenTabbedTo() {
        window_ = std::make_unique<MainWindow>(1.0, game_->path());
        window_->show();
        const Window window{*window_};
        ItemTable* list = window.itemList();
        QCOMPARE(list->count(), 0);
        const QImage before = list->viewport()->grab().toImage();
        window.findItems()->setFocus();
        QTest::keyClick(window.findItems(), Qt::Key_Tab);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(before != list->viewport()->grab().toImage());
    }

    void aClickOrAKeyCopiesTheNameButSortingAndFilteringDoNot() {
        const Window window = OpenAndFindItems();
        ItemTable* list = window.itemList();
        test::ClickEntry(list, 7);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Map"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Rusty key"));

        // The current row moves in the sort and vanishes in the filter; the
        // search box keeps what the user chose.
        window.searchEdit()->setText(QStringLiteral("typed"));
        ClickHeader(list, ItemTable::NameColumn);
        QCOMPARE(list->currentName(), QStringLiteral("Rusty key"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("typed"));
        test::ClickEntry(list, 0);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Aldric Vane"));
        window.searchEdit()->setText(QStringLiteral("typed"));
        QTest::mouseClick(window.onlyItems(), Qt::LeftButton);  // hides "Aldric Vane"
        QCOMPARE(Entry(list, 0), QStringLiteral("Gold pieces"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("typed"));
        QTest::mouseClick(window.onlyItems(), Qt::LeftButton);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("typed"));
        // The current row clicked again copies it again.
        test::ClickEntry(list, 1);
        window.searchEdit()->setText(QStringLiteral("typed"));
        test::ClickEntry(list, 1);
        QCOMPARE(window.searchEdit()->text(), Entry(list, 1));
    }

    void aFoundNameShowsItsFactsAndHowManyBlocksAwayItLies_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("facts");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("quest item") << "Longsword"
                                    << "Longsword"
                                    << "quest item"
                                    << "about 6.9 blocks away";
        QTest::newRow("held") << "Long shirt"
                              << "Long shirt"
                              << "item carried by a monster (Skeleton)"
                              << "about 4.0 blocks away";
        QTest::newRow("not a record") << "Letter"
                                      << "Letter of credit"
                                      << "a name only"
                                      << "about 10.4 blocks away";
        QTest::newRow("monster") << "Skel"
                                 << "Skeleton"
                                 << "monster"
                                 << "about 4.0 blocks away";
        // Its own position is 0,0,0: the directions lead to its chest, and a
        // line says so in full.
        QTest::newRow("in a chest at 0,0,0") << "Rusty"
                                             << "Rusty key"
                                             << "item in a container\nDirections to its holder: in a container; "
                                                "its own position is 0,0,0"
                                             << "about 1.4 blocks away";
    }

    void aFoundNameShowsItsFactsAndHowManyBlocksAwayItLies() {
        QFETCH(QString, text);
        QFETCH(QString, found);
        QFETCH(QString, facts);
        QFETCH(QString, blocks);
        const Window window = OpenAndFindItems();
        Search(window, text.toLatin1().constData());
        QCOMPARE(window.text("foundName"), found);
        QCOMPARE(window.text("foundFacts"), facts);
        QCOMPARE(window.text("blockDistance"), blocks);
    }

    void theFactsAndTheBlocksGoWithTheSearch() {
        const Window window = OpenAndFindItems();
        Search(window, "Long");
        QCOMPARE(window.text("foundFacts"), QStringLiteral("quest item"));
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Long shirt"));
        QCOMPARE(window.text("foundFacts"), QStringLiteral("item carried by a monster (Skeleton)"));
        QTest::mouseClick(window.again(), Qt::LeftButton);
        QCOMPARE(window.text("foundName"), QStringLiteral("Not found again"));
        QCOMPARE(window.text("foundFacts"), QString());
        QCOMPARE(window.text("blockDistance"), QString());
        // A save without records has no facts to give.
        test::ClickEntry(window.saveList(), 1);
        Search(window, "Long");
        QCOMPARE(window.text("foundName"), QStringLiteral("Longsword"));
        QCOMPARE(window.text("foundFacts"), QString());
        QCOMPARE(window.text("blockDistance"), QStringLiteral("about 6.9 blocks away"));
    }

    void theCompassDrawsADotForEachListedItem() {
        const Window window = OpenAndFindItems();
        // Rusty key, Map, Long shirt, Gold pieces, Longsword: the items near.
        QCOMPARE(window.compass()->dots().size(), std::size_t(5));
        // On the 169-pixel face the centre is (84.5, 84.5) and the rim 84.5
        // away; the farthest dots, half way to the near limit, are drawn at
        // 0.9 of the rim, so every distance is 1.8 times what it reads.
        // Longsword, 10000 east and north: (138.3, 30.7), bright and larger
        // for its quest.
        const QImage picture = window.compassPicture();
        const QColor quest(0xFF, 0xFF, 0x00), plain(0xC0, 0xC0, 0xC0), navy(0x00, 0x00, 0x80);
        QCOMPARE(picture.pixelColor(138, 30), quest);
        QCOMPARE(picture.pixelColor(141, 30), quest);
        QCOMPARE(picture.pixelColor(144, 30), navy);
        // Gold pieces, 10000 west and 5000 south: (16.5, 118.5), plain and small.
        QCOMPARE(picture.pixelColor(16, 118), plain);
        QCOMPARE(picture.pixelColor(13, 118), navy);
        // The key at its chest's place, 2048 east and south: (95.3, 95.3),
        // well apart from the centre.
        QCOMPARE(picture.pixelColor(95, 95), plain);
        QCOMPARE(picture.pixelColor(90, 90), navy);
        // "Letter of credit" belongs to no record: no dot where it would lie.
        QCOMPARE(picture.pixelColor(129, 129), navy);

        // The needle still points at the found item, over its dot.
        Search(window, "Gold");
        QCOMPARE(window.compassPicture().pixelColor(65, 94), QColor(0xFF, 0x00, 0x00));
        // A save without records: every listed name is a dot.
        test::ClickEntry(window.saveList(), 1);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);
        QCOMPARE(window.compass()->dots().size(), std::size_t(2));
        // The letter, 0.75 of the near limit out, is now the farthest: (138.3, 138.3).
        QCOMPARE(window.compassPicture().pixelColor(138, 138), plain);
    }

    // The list keeps each distinct name once and its rows in blocks: among
    // many names, some repeated, and offsets past 4 GiB, every row still
    // gives back its own name, offset, position and facts.
    void everyRowGivesBackItsOwnNameOffsetAndFacts() {
        ItemRows rows;
        std::vector<ListedItem> given;
        for (int i = 0; i < 300; ++i) {
            ListedItem row;
            row.item = {"Name " + std::to_string(i % 150), (std::int64_t{i} << 27) + 75, Off(i, -i)};
            row.kind = i % 3 == 0 ? std::string_view("item") : kNotARecord;
            if (i % 3 == 0) {
                NameFacts facts;
                facts.type = i % 2 == 0 ? record_type::kItem : record_type::kMonster;
                facts.id = 1000 + static_cast<std::uint32_t>(i);
                facts.questId = i % 5 == 0 ? 7 : 0;
                facts.carried = i % 4 == 0;
                if (i % 6 == 0) facts.holderName = "Holder " + std::to_string(i);
                row.facts = facts;
            }
            row.fromRecords = i % 7 == 0;
            row.positionFromHolder = i % 11 == 0;
            rows.add(row);
            given.push_back(row);
        }
        rows.finish();
        QCOMPARE(rows.size(), given.size());
        for (std::size_t i = 0; i < given.size(); ++i) {
            const ListedItem& want = given[i];
            const ItemRow got = rows[i];
            QCOMPARE(got.name, std::string_view(want.item.name));
            QCOMPARE(got.offset, want.item.offset);
            QCOMPARE(got.recordOffset(), want.item.offset - 75);
            QVERIFY(got.pos == want.item.pos);
            QCOMPARE(got.kind, want.kind);
            QCOMPARE(got.fromRecords, want.fromRecords);
            QCOMPARE(got.positionFromHolder, want.positionFromHolder);
            QCOMPARE(got.hasFacts, want.facts.has_value());
            QCOMPARE(got.item, want.facts && want.facts->type == record_type::kItem);
            QCOMPARE(got.carried, want.facts && want.facts->carried);
            QCOMPARE(got.questId, want.facts ? want.facts->questId : 0);
            QCOMPARE(got.recordId, want.facts ? want.facts->id : 0);
            QCOMPARE(got.holderName, want.facts ? std::string_view(want.facts->holderName) : std::string_view());
        }
    }

    // A list longer than it keeps holds the nearest rows of all, and apart
    // from them the nearest items to find, so that "Show only items" is not
    // crowded out by names; what it shows comes in file order, ties going to
    // the earlier row, and the note says how many it left out.
    void aLongListKeepsTheNearestNamesAndTheNearestItemsInFileOrder() {
        struct Given {
            const char* name;
            std::int32_t east;
            bool item;
            bool carried;
        };
        const Given given[] = {
            {"A", 5000, false, false}, {"B", 1000, true, false},  {"C", 3000, false, false},
            {"D", 9000, true, false},  {"E", 2000, false, false}, {"F", 7000, true, false},
            {"G", 1000, false, false}, {"H", 500, true, true},  // carried: no item to find
        };
        ItemRows rows(3);
        rows.setPlayer(kPlayer);
        for (std::size_t i = 0; i < std::size(given); ++i) {
            ListedItem row;
            row.item = {given[i].name, static_cast<std::int64_t>(100 * (i + 1)), Off(given[i].east, 0)};
            NameFacts facts;
            facts.type = given[i].item ? record_type::kItem : record_type::kMonster;
            facts.carried = given[i].carried;
            row.facts = facts;
            rows.add(row);
        }
        QCOMPARE(rows.rowsSeen(), std::size_t(8));
        QCOMPARE(rows.itemsSeen(), std::size_t(3));

        ItemTable table(20);
        table.setItems(std::move(rows), kPlayer, true);
        QCOMPARE(Column(&table, 0), (QStringList{"B", "G", "H"}));
        QCOMPARE(table.cutNote(),
                 QStringLiteral("only the 3 nearest of 8 names listed; Search finds the others by name"));
        table.setOnlyItems(true);
        QCOMPARE(Column(&table, 0), (QStringList{"B", "D", "F"}));
        QCOMPARE(table.cutNote(), QString());
        // Every row kept, for the compass and for a lead to a row.
        QStringList kept;
        for (const ItemRow row : table.items()) kept << QString::fromLatin1(row.name.data(), int(row.name.size()));
        QCOMPARE(kept, (QStringList{"B", "D", "F", "G", "H"}));
    }

    // Names of rows let go are dropped as they outnumber the kept ones: after
    // many thousands of distinct names, each kept row still has its own name
    // and holder, and the names held are the kept rows' alone.
    void rowsLetGoTakeTheirNamesWithThem() {
        ItemRows rows(2);
        rows.setPlayer(kPlayer);
        for (int i = 0; i < 10000; ++i) {
            ListedItem row;
            // Each nearer than the last, so that each new row lets one go.
            row.item = {"Name " + std::to_string(i), 100 + i, Off(20000 - i, 0)};
            NameFacts facts;
            facts.type = record_type::kItem;
            facts.holderName = "Holder " + std::to_string(i);
            row.facts = facts;
            rows.add(row);
        }
        rows.finish();
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].name, std::string_view("Name 9998"));
        QCOMPARE(rows[0].holderName, std::string_view("Holder 9998"));
        QCOMPARE(rows[0].offset, std::int64_t(100 + 9998));
        QCOMPARE(rows[1].name, std::string_view("Name 9999"));
        QCOMPARE(rows[1].holderName, std::string_view("Holder 9999"));
        QCOMPARE(rows.nameCount(), std::size_t(4));
    }

    // A save with more names near the player than the window keeps: the
    // nearest are listed and the status line says so; the far items still
    // show with "Show only items", and Search still finds them by name.
    void aSaveOfMoreNamesThanTheListKeepsSaysSo() {
        test::GameDir game;
        game.SixNames();
        test::RecordTree tree(kPlayer);
        const int names = static_cast<int>(kKeptRows);
        for (int i = 0; i < names; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "Skeleton %05d", i);
            tree.Record({0x12, Off(i / 2, 0), static_cast<std::uint32_t>(i + 1)}, name);
        }
        for (int i = 0; i < 5; ++i)
            tree.Item("Far sword " + std::to_string(i), Off(15000 + i, 15000),
                      static_cast<std::uint32_t>(names + i + 1));
        tree.Close();
        game.Tree(0, tree.bytes());
        window_ = std::make_unique<MainWindow>(1.0, game.path());
        window_->show();
        const Window window{*window_};
        test::ClickEntry(window.saveList(), 0);
        QTest::mouseClick(window.findItems(), Qt::LeftButton);

        ItemTable* list = window.itemList();
        // Under a slow build the reading may go on in the background a while.
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), names, 30000);
        QCOMPARE(Entry(list, names - 1), QStringLiteral("Skeleton 19999"));
        // The counts as the player's locale writes them: "20,000" in English.
        const QString note = QStringLiteral("Only the %1 nearest of %2 names listed; Search finds the others by name")
                                 .arg(QLocale().toString(20000), QLocale().toString(20005));
        QCOMPARE(window.text("statusLine"), note);
        QCOMPARE(window.get<QLabel>("itemsHeading")->toolTip(), note);
        QVERIFY(list->accessibleDescription().endsWith(note));

        window.onlyItems()->setChecked(true);
        QCOMPARE(Column(list, 0),
                 (QStringList{"Far sword 0", "Far sword 1", "Far sword 2", "Far sword 3", "Far sword 4"}));
        QCOMPARE(window.get<QLabel>("itemsHeading")->toolTip(), QString());

        // A save chosen again leaves no word of the old list behind.
        window.onlyItems()->setChecked(false);
        QCOMPARE(window.get<QLabel>("itemsHeading")->toolTip(), note);
        test::ClickEntry(window.saveList(), 1);
        QCOMPARE(window.get<QLabel>("itemsHeading")->toolTip(), QString());
        test::ClickEntry(window.saveList(), 0);
        Search(window, "Far sword 4");
        QCOMPARE(window.text("foundName"), QStringLiteral("Far sword 4"));
    }

    // By name, letter case aside: names equal but for case keep file order.
    void sortingByNameIgnoresCaseAndKeepsEqualNamesInFileOrder() {
        ItemRows rows;
        const std::vector<std::string> names{"beta", "Alpha", "alpha", "Gamma", "ALPHA", "beta"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            ListedItem row;
            row.item = {names[i], static_cast<std::int64_t>(100 + i), kPlayer};
            rows.add(row);
        }
        ItemTableModel model;
        model.setRows(std::move(rows), kPlayer, false);
        QSortFilterProxyModel sorted;
        sorted.setSourceModel(&model);
        sorted.setSortRole(ItemTableModel::SortRole);
        sorted.sort(ItemTableModel::NameColumn, Qt::AscendingOrder);
        QStringList order;
        for (int row = 0; row < sorted.rowCount(); ++row) order << sorted.index(row, 0).data().toString();
        QCOMPARE(order, (QStringList{"Alpha", "alpha", "ALPHA", "beta", "beta", "Gamma"}));
    }
};

TARNHOLT_QTEST_MAIN(RecordsWindowTest)
#include "item_facts_window_test.moc"
