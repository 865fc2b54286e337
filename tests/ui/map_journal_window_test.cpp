// The map window and the quests window's journal as a player meets them on
// the sample game's dungeon save: opened from the main window, following its
// choices, its searches and its readings, and leading back to a thing; and
// what each says without the game's ARENA2 folder.

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/map/dungeonmapwidget.h"
#include "app/map/mapmarklist.h"
#include "app/quests/questmodel.h"
#include "app/widgets/announcer.h"
#include "app/window/mainwindow.h"
#include "app/window/mapwindow.h"
#include "app/window/questswindow.h"
#include "offscreen_main.h"
#include "savegame/bytesource.h"
#include "savegame/records.h"
#include "windowwidgets.h"

using namespace tarnholt;
using test::Window;

namespace {

// The sample game's dungeon save: The Drowned Vaults of Ostermerre, and quest
// K0C00Y06 of the Mages Guild, whose latest entry was logged in Harrowmere Keep.
constexpr int kDungeonSlot = 3;
const QString kNeedsData = QStringLiteral("The map needs the game's ARENA2 folder beside the saves");

// The index of the first mark of `role` named `name`, -1 for none.
int MarkOf(const DungeonMapWidget& map, MarkRole role, const char* name) {
    const auto& marks = map.layout().marks;
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i].role == role && marks[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

class MapJournalWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy_;
    std::unique_ptr<MainWindow> window_;

    // A copy of the sample game, so that a test may take its ARENA2 away.
    std::filesystem::path Game(bool withArena2) {
        copy_ = std::make_unique<QTemporaryDir>();
        const std::filesystem::path game = std::filesystem::path(copy_->path().toStdString()) / "game";
        std::filesystem::copy(TARNHOLT_SAMPLE_GAME, game, std::filesystem::copy_options::recursive);
        if (!withArena2) std::filesystem::remove_all(game / "ARENA2");
        return game;
    }

    Window Open(const std::filesystem::path& game) {
        window_ = std::make_unique<MainWindow>(1.0, game);
        window_->show();
        const Window window{*window_};
        test::ClickEntry(window.saveList(), kDungeonSlot);
        return window;
    }

    MapWindow* OpenMap(const Window& window) {
        QTest::mouseClick(window.button("mapButton"), Qt::LeftButton);
        auto* view = window_->findChild<MapWindow*>(QStringLiteral("mapWindow"));
        if (!view) qFatal("no map window");
        return view;
    }

    QuestsWindow* OpenQuests(const Window& window) {
        QTest::mouseClick(window.button("questsButton"), Qt::LeftButton);
        auto* view = window_->findChild<QuestsWindow*>(QStringLiteral("questsWindow"));
        if (!view) qFatal("no quests window");
        return view;
    }

    static void Search(const Window& window, const QString& text) {
        window.searchEdit()->setText(text);
        QTest::mouseClick(window.search(), Qt::LeftButton);
    }

private slots:
    void cleanup() {
        window_.reset();
        copy_.reset();
    }

    // The map of the chosen dungeon, every quest thing and near thing on it,
    // the thing found marked as shown, dimmed once the search box no longer
    // stands for it, and a mark leading the main window to its very thing.
    void theMapFollowsTheSearchAndLeadsToAMark() {
        const Window window = Open(Game(true));
        MapWindow* view = OpenMap(window);
        QVERIFY(view->isWindow());
        QVERIFY(view->isVisible());
        QVERIFY(!view->isModal());
        DungeonMapWidget* map = view->map();
        QTRY_VERIFY(map->hasMap());
        QVERIFY2(
            view->heading().contains(QStringLiteral("In a dungeon: The Drowned Vaults of Ostermerre, Alik'r Desert")),
            qPrintable(view->heading()));
        // The player and ten things, as tarnholt-cli map lists them.
        QCOMPARE(map->layout().marks.size(), 11u);
        QVERIFY(MarkOf(*map, MarkRole::Quest, "Totem of Mauloch") >= 0);
        QVERIFY(MarkOf(*map, MarkRole::Near, "Orc shaman") >= 0);
        // Beside the main window, and whole at its opening size.
        QVERIFY(view->frameGeometry().left() >= window_->frameGeometry().right() ||
                view->frameGeometry().right() <= window_->frameGeometry().left());
        QVERIFY(map->height() >= map->minimumSizeHint().height());
        // And on a screen of 640 by 480.
        const QSize opened = view->size();
        view->resize(640, 480);
        QTRY_COMPARE(view->size(), QSize(640, 480));
        QVERIFY(map->height() >= map->minimumSizeHint().height());
        QVERIFY(view->findChild<MapMarkList*>()->height() >= 3 * view->fontMetrics().lineSpacing());
        view->resize(opened);

        Search(window, QStringLiteral("Totem of Mauloch"));
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Totem of Mauloch"));
        int shown = MarkOf(*map, MarkRole::Shown, "Totem of Mauloch");
        QVERIFY(shown >= 0);
        QVERIFY(!map->layout().marks[static_cast<std::size_t>(shown)].lastFound);
        // Typing another name: the totem stays on the map as the last one found.
        window.searchEdit()->setText(QStringLiteral("Orc"));
        shown = MarkOf(*map, MarkRole::Shown, "Totem of Mauloch");
        QVERIFY(shown >= 0);
        QVERIFY(map->layout().marks[static_cast<std::size_t>(shown)].lastFound);

        // Enter on Mirelle Tarn's mark: the main window leads to her.
        const int mirelle = MarkOf(*map, MarkRole::Quest, "Mirelle Tarn");
        QVERIFY(mirelle >= 0);
        map->setFocus();
        map->setCurrentMark(mirelle);
        QTest::keyClick(map, Qt::Key_Return);
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Mirelle Tarn"));
        QCOMPARE(window.searchEdit()->text(), QStringLiteral("Mirelle Tarn"));
        QTRY_VERIFY(MarkOf(*map, MarkRole::Shown, "Mirelle Tarn") >= 0);

        const QByteArray shots = qgetenv("TARNHOLT_WINDOW_SCREENSHOTS");
        if (!shots.isEmpty()) view->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/screenshot-map.png"));
    }

    // Another save chosen, ReRead, and the data taken away: the map says what
    // it needs, and draws again when the dungeon's save is chosen again.
    void theMapFollowsTheChosenSaveAndTheReadingsAndSaysWhatItNeeds() {
        const std::filesystem::path game = Game(true);
        const Window window = Open(game);
        MapWindow* view = OpenMap(window);
        DungeonMapWidget* map = view->map();
        QTRY_VERIFY(map->hasMap());
        // Slot 0 is in a dungeon whose region its save does not tell.
        test::ClickEntry(window.saveList(), 0);
        QTRY_VERIFY(!map->hasMap());
        QVERIFY2(map->message().contains(QStringLiteral("region")), qPrintable(map->message()));
        test::ClickEntry(window.saveList(), kDungeonSlot);
        QTRY_VERIFY(map->hasMap());

        std::filesystem::remove_all(game / "ARENA2");
        QTest::mouseClick(window.reRead(), Qt::LeftButton);
        QTRY_VERIFY(!map->hasMap());
        QCOMPARE(map->message(), kNeedsData);
        // Everything else works as before.
        Search(window, QStringLiteral("Totem of Mauloch"));
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Totem of Mauloch"));
        QVERIFY(!map->hasMap());
    }

    void withoutArena2TheMapSaysSoFromTheStart() {
        const Window window = Open(Game(false));
        MapWindow* view = OpenMap(window);
        QTRY_COMPARE(view->map()->message(), kNeedsData);
        QVERIFY(!view->map()->hasMap());
        QVERIFY2(view->heading().contains(QStringLiteral("In a dungeon")), qPrintable(view->heading()));
    }

    // The quest named as the player knows it, in the quests window and in the
    // found-thing line, and its journal newest first below its things.
    void theJournalOfTheChosenQuestNewestFirst() {
        const Window window = Open(Game(true));
        QuestsWindow* view = OpenQuests(window);
        auto* tree = view->findChild<QTreeView*>(QStringLiteral("questTree"));
        QAbstractItemModel* model = tree->model();
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("The Mages Guild, in Harrowmere Keep"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("K0C00Y06, not rewarded"));
        const QStringList lines = view->journalLines();
        QVERIFY(lines.size() >= 5);
        QCOMPARE(lines[0], QStringLiteral("6th of Morning Star, in Harrowmere Keep"));
        QVERIFY2(
            lines[1].startsWith(QStringLiteral("On 6th of Morning Star, in Harrowmere Keep, Mirelle Tarn told you")),
            qPrintable(lines[1]));
        const qsizetype older = lines.indexOf(QStringLiteral("4th of Morning Star"));
        QVERIFY(older > 1);
        QVERIFY(lines[older + 1].startsWith(QStringLiteral("Cyrene Dulac, the Guild asks a favour of you.")));
        for (const QString& line : lines) QVERIFY2(!line.contains(QLatin1Char('%')), qPrintable(line));

        // Readable at the size it opens: the things and several journal lines
        // show, the newest at the top.
        auto* journal = view->findChild<QWidget*>(QStringLiteral("questJournal"));
        QVERIFY(journal->isVisible());
        QVERIFY(journal->height() >= 4 * journal->fontMetrics().lineSpacing());
        QVERIFY(tree->height() >= 4 * tree->fontMetrics().lineSpacing());
        QCOMPARE(static_cast<QAbstractScrollArea*>(journal)->verticalScrollBar()->value(), 0);

        Search(window, QStringLiteral("Totem of Mauloch"));
        QTRY_COMPARE(window.text("foundName"), QStringLiteral("Totem of Mauloch"));
        QVERIFY2(
            window.text("foundFacts")
                .contains(QStringLiteral("quest item; for \u201CThe Mages Guild, in Harrowmere Keep\u201D (K0C00Y06, "
                                         "not rewarded)")),
            qPrintable(window.text("foundFacts")));

        const QByteArray shots = qgetenv("TARNHOLT_WINDOW_SCREENSHOTS");
        if (!shots.isEmpty())
            view->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/screenshot-journal.png"));
    }

    // The game saves a new entry in the chosen quest's journal: the journal
    // shows it at the top, its heading says it is new, and a screen reader
    // hears it once.
    void aNewEntryTheGameSavedIsShownAndSaidOnce() {
        const std::filesystem::path game = Game(true);
        const Window window = Open(game);
        QuestsWindow* view = OpenQuests(window);
        QCOMPARE(view->journalLines().at(0), QStringLiteral("6th of Morning Star, in Harrowmere Keep"));
        const std::int16_t questId = view->model().quests().quests.at(0).data.id;

        // The quest's logbook slot gains the newest text again, two days later.
        const std::filesystem::path treePath = game / "SAVE3" / "SAVETREE.DAT";
        std::vector<std::uint8_t> bytes;
        {
            std::ifstream in(treePath, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::int64_t logbook = -1;
        MemorySource source(bytes);
        QVERIFY(WalkRecords(source, [&](const Record& r) {
            if (r.type == record_type::kLogbook && logbook < 0) logbook = r.dataOffset() + kRecordRootSize;
        }));
        QVERIFY(logbook > 0);
        const auto at = [&](std::int64_t offset) {
            return bytes.begin() + static_cast<std::ptrdiff_t>(logbook + offset);
        };
        const auto i16 = [&](std::int64_t offset) {
            return static_cast<std::int16_t>(at(offset)[0] | (at(offset)[1] << 8));
        };
        const auto u32 = [&](std::int64_t offset) {
            std::uint32_t v = 0;
            for (int b = 3; b >= 0; --b) v = (v << 8) | at(offset)[b];
            return v;
        };
        int slot = 0;
        while (i16(2 * slot) != questId) ++slot;
        int newest = 0, free = -1;
        for (int m = 0; m < 10; ++m) {
            const int e = slot * 10 + m;
            if (i16(64 + 2 * e) == 0) {
                if (free < 0) free = m;
            } else if (u32(704 + 4 * e) > u32(704 + 4 * (slot * 10 + newest))) {
                newest = m;
            }
        }
        QVERIFY(free >= 0);
        const int from = slot * 10 + newest, to = slot * 10 + free;
        std::copy_n(at(64 + 2 * from), 2, at(64 + 2 * to));
        const std::uint32_t minute = u32(704 + 4 * from) + 2 * 1440;
        for (int b = 0; b < 4; ++b) at(704 + 4 * to)[b] = static_cast<std::uint8_t>(minute >> (8 * b));
        std::ofstream(treePath, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

        QTest::mouseClick(window.button("reReadButton"), Qt::LeftButton);
        QTRY_COMPARE(view->journalLines().at(0), QStringLiteral("8th of Morning Star, in Harrowmere Keep"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("journalHeading"))->text(),
                 QStringLiteral("&Journal of The Mages Guild, in Harrowmere Keep, a new entry since the game saved"));
        const QString news = QStringLiteral(
            "New in the journal of The Mages Guild, in Harrowmere Keep: "
            "8th of Morning Star, in Harrowmere Keep.");
        const auto heard = [&] {
            return window.w.announcer().lastPhrase() + QLatin1Char('|') +
                   view->findChild<Announcer*>(QStringLiteral("announcer"))->lastPhrase();
        };
        QTRY_VERIFY2(heard().contains(news), qPrintable(heard()));
        QCOMPARE(heard().count(QStringLiteral("New in the journal")), 1);

        // Read again unchanged, it is news no more.
        QTest::mouseClick(window.button("reReadButton"), Qt::LeftButton);
        QTRY_COMPARE(view->findChild<QLabel*>(QStringLiteral("journalHeading"))->text(),
                     QStringLiteral("&Journal of The Mages Guild, in Harrowmere Keep"));
    }

    // Without ARENA2 the quest keeps its things, dates and place, and says
    // where its texts would be.
    void withoutArena2TheJournalSaysWhereItsTextsWouldBe() {
        const Window window = Open(Game(false));
        QuestsWindow* view = OpenQuests(window);
        auto* tree = view->findChild<QTreeView*>(QStringLiteral("questTree"));
        QCOMPARE(tree->model()->rowCount(tree->model()->index(0, 0)), 5);
        const QStringList lines = view->journalLines();
        QVERIFY(lines.size() >= 4);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Its texts would be in ")), qPrintable(lines[0]));
        QVERIFY2(lines[0].contains(QStringLiteral("K0C00Y06.QRC: no ARENA2 folder beside the saves")),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1], QStringLiteral("6th of Morning Star, in Harrowmere Keep"));
        QVERIFY2(lines[2].endsWith(QStringLiteral(": not at hand)")), qPrintable(lines[2]));
        QVERIFY(lines.contains(QStringLiteral("4th of Morning Star")));
    }
};

// A screen with room for the map beside the main window.
TARNHOLT_QTEST_MAIN_ON_SCREENS(MapJournalWindowTest, "map-journal-window-test",
                               R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1600, "height": 1000,
                                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")

#include "map_journal_window_test.moc"
