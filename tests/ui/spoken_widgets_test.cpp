// What a screen reader is given by the announcer, the quiet views, the review
// text and the spoken cells, as Qt's accessibility interfaces show it. Where
// Qt sends no accessibility events on this platform (no assistive technology
// is active offscreen), the tests of events say so and are skipped.

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <vector>

#include "app/widgets/announcer.h"
#include "app/widgets/quietviews.h"
#include "app/widgets/reviewtext.h"
#include "app/widgets/spokencells.h"
#include "offscreen_main.h"

using namespace tarnholt;

namespace {

// One recorded event, copied out of the QAccessibleEvent because that object belongs to its sender
// and need not outlive the handler call. The object pointer is compared in of(), not followed. A
// child of -1 means the event is about the object itself, while 0 or more is the index of a child
// of its interface.
struct Sent {
    QObject* object;
    QAccessible::Event type;
    int child;
};

// The events Qt sends to the screen reader, while one is recorded.
std::vector<Sent>* g_sent = nullptr;

// Qt takes a plain function here, with no room for a context pointer, so the log to fill is found
// through g_sent. With no log set, the event is dropped.
void Record(QAccessibleEvent* event) {
    if (g_sent) g_sent->push_back({event->object(), event->type(), event->child()});
}

// Records from construction to destruction, so a test creates it after the setup whose events it
// does not want. Use one at a time: a second log would take over g_sent, and its destructor would
// leave it null for the first. It must not be copied or moved either, since g_sent points at this
// object's own sent_.
class EventLog {
public:
    EventLog() : previous_(QAccessible::installUpdateHandler(Record)) {
        // This is a request that the platform may not honour, which is why the tests ask
        // Observable() afterwards instead of assuming events will come.
        QAccessible::setActive(true);
        g_sent = &sent_;
    }
    ~EventLog() {
        // Recording stops before the old handler returns, so g_sent does not point at a vector
        // that is being destroyed.
        g_sent = nullptr;
        QAccessible::installUpdateHandler(previous_);
    }
    // Qt sends events only while an assistive technology is active.
    static bool Observable() { return QAccessible::isActive(); }
    // Keeps the order of sending, which the focus test needs when it takes back() as the latest
    // event.
    std::vector<Sent> of(QObject* object, QAccessible::Event type) const {
        std::vector<Sent> found;
        for (const Sent& s : sent_)
            if (s.object == object && s.type == type) found.push_back(s);
        return found;
    }
    void clear() { sent_.clear(); }

private:
    std::vector<Sent> sent_;
    QAccessible::UpdateHandler previous_;
};

// The interface stays Qt's own, so callers must not delete it.
QAccessibleInterface* Face(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Rows "Name, Kind, Blocks", the second one bold, with a tooltip each.
std::unique_ptr<QStandardItemModel> Rows(int count) {
    auto model = std::make_unique<QStandardItemModel>(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Kind"), QStringLiteral("Blocks")});
    for (int r = 0; r < count; ++r) {
        // Counting is from 1 in the name but from 0 in the distance: r = 1 gives "Thing 2",
        // "item", "1.5". The model takes ownership of the cells in appendRow.
        QList<QStandardItem*> cells{new QStandardItem(QStringLiteral("Thing %1").arg(r + 1)),
                                    new QStandardItem(QStringLiteral("item")),
                                    new QStandardItem(QStringLiteral("%1.5").arg(r))};
        // The line break is deliberate: the spoken description has to turn it into a sentence end.
        for (auto* c : cells) c->setToolTip(QStringLiteral("Record %1\nEast 900, North 1300").arg(r + 1));
        // Bold is the only mark that sets this row apart, and wordsWhenBold turns it into spoken
        // words.
        if (r == 1) {
            QFont bold;
            bold.setBold(true);
            for (auto* c : cells) c->setFont(bold);
        }
        model->appendRow(cells);
    }
    return model;
}

// A window holding one widget, active, so that focus and keys reach it.
struct Shown {
    QWidget window;
    QLineEdit* before;
    // The layout makes the widget a child of window, so it is deleted with this object, and a
    // model on the stack must be declared before the Shown that displays it. The line edit joins
    // the window first, which puts it ahead of the widget in the tab order: one Tab from before
    // lands on the widget.
    explicit Shown(QWidget* widget) {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(widget);
        window.resize(400, 400);
        window.show();
        window.activateWindow();
    }
    // Wait for this before setting focus or sending keys, because a widget reports hasFocus() only
    // while its window is the active one.
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

// As the item table is built: a class of its own over a quiet view.
class ItemsTree : public QuietTreeView {
    Q_OBJECT
public:
    using QuietTreeView::QuietTreeView;
};

}  // namespace

class SpokenWidgetsTest : public QObject {
    Q_OBJECT
private slots:
    void announcerIsAHiddenNotificationNamedByItsPhrase() {
        QWidget window;
        auto* announcer = new Announcer(&window);
        window.show();
        QAccessibleInterface* face = Face(announcer);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Notification);
        // The announcer was made before window.show(), which would have shown an ordinary child,
        // so being hidden here means that it keeps itself hidden.
        QVERIFY(announcer->isHidden());
        QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
        QVERIFY(face->text(QAccessible::Name).isEmpty());
        // The announcer belongs to the window's tree, where a reader finds it.
        QCOMPARE(face->parent()->object(), &window);

        // say() only queues the phrase. The accessible name is still blank straight after the call
        // and takes the phrase once the event loop has turned.
        announcer->say(QStringLiteral("Found Ruby Amulet, item"));
        QVERIFY(face->text(QAccessible::Name).isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Found Ruby Amulet, item"));
        QCOMPARE(announcer->lastPhrase(), QStringLiteral("Found Ruby Amulet, item"));
    }

    void announcerSpeaksOncePerTurn_data() {
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("instead");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one") << QStringList{"Not found once"} << QString() << "Not found once";
        // A stop is put between phrases where the first has none, but none is added at the end:
        // "item" gains one before "East", "blocks." keeps its own, and the single phrase in the
        // row above stays without.
        QTest::newRow("two as sentences")
            << QStringList{"Found Ruby Amulet, item", "East 900, North 1300, up 256; about 0.8 blocks."} << QString()
            << "Found Ruby Amulet, item. East 900, North 1300, up 256; about 0.8 blocks.";
        QTest::newRow("a repeat is said once")
            << QStringList{"Slot 2 saved", "Slot 2 saved", "Slot 2 saved"} << QString() << "Slot 2 saved";
        // Phrases that are empty or only spaces vanish without leaving a separator, and runs of
        // spaces and line breaks inside a phrase shrink to one space.
        QTest::newRow("blank and spaced")
            << QStringList{"  ", "Now\nshown  here ", ""} << QString() << "Now shown here";
        // sayInstead drops both waiting phrases, so neither "Searching" nor "Slot 1" is heard.
        QTest::newRow("instead") << QStringList{"Searching", "Slot 1"} << "Found Old Letter"
                                 << "Found Old Letter";
    }
    void announcerSpeaksOncePerTurn() {
        QFETCH(QStringList, said);
        QFETCH(QString, instead);
        QFETCH(QString, spoken);
        QWidget window;
        auto* announcer = new Announcer(&window);
        EventLog log;
        // No events are processed between these calls, so they all fall in one turn and must come
        // out as one phrase with one ObjectShow event. An empty "instead" column means that
        // sayInstead is not called.
        for (const QString& s : said) announcer->say(s);
        if (!instead.isEmpty()) announcer->sayInstead(instead);
        QCOMPARE(announcer->pendingPhrase(), spoken);
        QCoreApplication::processEvents();
        QCOMPARE(announcer->lastPhrase(), spoken);
        QVERIFY(announcer->pendingPhrase().isEmpty());
        if (EventLog::Observable()) QCOMPARE(log.of(announcer, QAccessible::ObjectShow).size(), size_t(1));
    }

    // Repeats are dropped within a turn, not across turns: the same phrase said in two turns is
    // spoken twice. With "Slot 3 saved" that makes three ObjectShow events, and the last, silent
    // turn adds none.
    void announcerSpeaksEachTurnsNewsAlone() {
        QWidget window;
        auto* announcer = new Announcer(&window);
        EventLog log;
        announcer->say(QStringLiteral("Not found once"));
        QCoreApplication::processEvents();
        announcer->say(QStringLiteral("Not found once"));
        QCoreApplication::processEvents();
        QCOMPARE(announcer->lastPhrase(), QStringLiteral("Not found once"));
        announcer->say(QStringLiteral("Slot 3 saved"));
        QCoreApplication::processEvents();
        QCOMPARE(announcer->lastPhrase(), QStringLiteral("Slot 3 saved"));
        // A turn with nothing new speaks nothing.
        QCoreApplication::processEvents();
        // QSKIP leaves the test function, so the checks that need no events have to stand above
        // it.
        if (!EventLog::Observable()) QSKIP("no accessibility events are sent offscreen: the count is unchecked");
        QCOMPARE(log.of(announcer, QAccessible::ObjectShow).size(), size_t(3));
    }

    void reviewTextIsReachableReadOnlyTextWithAStableName() {
        auto* review = new ReviewText(QStringLiteral("Result"), nullptr);
        Shown shown(review);
        QVERIFY(shown.active());
        // The second entry holds a line break that must become a space. Otherwise it would fill
        // two blocks, and one press of Down would no longer move by one whole entry.
        review->setLines({QStringLiteral("Found Ruby Amulet, item"), QStringLiteral("Go East\n900"),
                          QStringLiteral("About 0.8 blocks")});
        QAccessibleInterface* face = Face(review);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().readOnly);
        QVERIFY(face->state().focusable);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Result"));
        QCOMPARE(review->document()->blockCount(), 3);
        QCOMPARE(review->lines(), QStringList({"Found Ruby Amulet, item", "Go East 900", "About 0.8 blocks"}));
        QVERIFY(face->textInterface());
        QCOMPARE(face->textInterface()->text(0, face->textInterface()->characterCount()),
                 QStringLiteral("Found Ruby Amulet, item\nGo East 900\nAbout 0.8 blocks"));

        // Tab reaches it, the arrow keys move a caret line by line, and Tab leaves.
        shown.before->setFocus();
        QTest::keyClick(shown.before, Qt::Key_Tab);
        QVERIFY(review->hasFocus());
        QCOMPARE(review->textCursor().blockNumber(), 0);
        QTest::keyClick(review, Qt::Key_Down);
        QCOMPARE(review->textCursor().blockNumber(), 1);
        QCOMPARE(face->textInterface()->cursorPosition(), review->textCursor().position());
        QTest::keyClick(review, Qt::Key_Tab);
        QVERIFY(!review->hasFocus());
        QCOMPARE(review->lines().size(), 3);  // Tab typed nothing

        // New lines: the caret is back at the first line, the name unchanged.
        review->setLines({QStringLiteral("Not found once")});
        QCOMPARE(review->textCursor().position(), 0);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Result"));
        // A Qt text document keeps one block even when empty, so lines() has to return an empty
        // list here and not one blank line.
        review->setLines({});
        QVERIFY(review->lines().isEmpty());
    }

    void spokenCellsNameColumnsAndRowPlaces() {
        auto source = Rows(3);
        SpokenCells spoken;
        spoken.setSourceModel(source.get());
        // The pattern replaces the usual "header value" form: 1.5 in column 2 is spoken as
        // "Distance 1.5 blocks", while column 1, without a pattern, gives "Kind item".
        spoken.setColumnPattern(2, QStringLiteral("Distance %1 blocks"));
        // The row's words go between the name and the row's place in column 0, as in "Thing 2,
        // quest item, row 2 of 3". The other cells of the bold row do not repeat them.
        spoken.setRowWords(wordsWhenBold(QStringLiteral("quest item")));
        // toString() turns a missing value into an empty string, so the check for an absent
        // description further down reads the variant itself.
        const auto said = [&](int row, int column, int role = Qt::AccessibleTextRole) {
            return spoken.data(spoken.index(row, column), role).toString();
        };
        QCOMPARE(said(0, 0), QStringLiteral("Thing 1, row 1 of 3"));
        QCOMPARE(said(1, 0), QStringLiteral("Thing 2, quest item, row 2 of 3"));
        QCOMPARE(said(2, 1), QStringLiteral("Kind item"));
        QCOMPARE(said(1, 2), QStringLiteral("Distance 1.5 blocks"));
        QCOMPARE(said(0, 0, Qt::AccessibleDescriptionRole), QStringLiteral("Record 1. East 900, North 1300."));
        // Other roles pass through untouched.
        QCOMPARE(said(1, 2, Qt::DisplayRole), QStringLiteral("1.5"));

        // A cell's own spoken text is kept; a blank cell is said; a value is
        // never read as a pattern.
        source->item(0, 1)->setData(QStringLiteral("Kind: a letter"), Qt::AccessibleTextRole);
        source->item(1, 1)->setText(QString());
        source->item(2, 1)->setText(QStringLiteral("100%2"));
        source->item(2, 0)->setToolTip(QString());
        QCOMPARE(said(0, 1), QStringLiteral("Kind: a letter"));
        QCOMPARE(said(1, 1), QStringLiteral("Kind blank"));
        QCOMPARE(said(2, 1), QStringLiteral("Kind 100%2"));
        QVERIFY(spoken.data(spoken.index(2, 0), Qt::AccessibleDescriptionRole).isNull());

        source->item(0, 2)->setText(QStringLiteral("~1.2"));
        // The function changes the value before it goes into the column's pattern: "~1.2" becomes
        // "about 1.2" and then "Distance about 1.2 blocks". A value without the tilde passes
        // through unchanged.
        spoken.setColumnValue(2, [](const QModelIndex& cell) {
            QString shown = cell.data().toString();
            return shown.startsWith(QLatin1Char('~')) ? QStringLiteral("about ") + shown.mid(1) : shown;
        });
        QCOMPARE(said(0, 2), QStringLiteral("Distance about 1.2 blocks"));
        QCOMPARE(said(1, 2), QStringLiteral("Distance 1.5 blocks"));
    }

    void spokenCellsReachTheScreenReaderThroughAView() {
        auto source = Rows(2);
        // The children hang under the first row, so the spoken place and the shown place differ:
        // "Inner" is row 1 of 2 among its siblings but the second line of the view.
        for (const char* inner : {"Inner", "Inner two"})
            source->item(0, 0)->appendRow({new QStandardItem(QLatin1String(inner)),
                                           new QStandardItem(QStringLiteral("letter")),
                                           new QStandardItem(QStringLiteral("2.0"))});
        SpokenCells spoken;
        spoken.setSourceModel(source.get());
        QTreeView tree;
        tree.setModel(&spoken);
        // cellAt counts shown rows, so the children must be open. The order is then Thing 1,
        // Inner, Inner two, Thing 2, which makes row 3 the one with 1.5 blocks.
        tree.expandAll();
        tree.show();
        QAccessibleTableInterface* table = Face(&tree)->tableInterface();
        QVERIFY(table);
        QAccessibleInterface* cell = table->cellAt(1, 0);  // the first child, shown second
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Inner, row 1 of 2"));
        QCOMPARE(table->cellAt(3, 2)->text(QAccessible::Name), QStringLiteral("Blocks 1.5"));
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Description),
                 QStringLiteral("Record 1. East 900, North 1300."));
    }

    void quietViewEntryMakesTheFirstRowCurrentAndDownGoesToTheSecond_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("list") << "list";
        QTest::newRow("tree") << "tree";
        QTest::newRow("table") << "table";
    }
    void quietViewEntryMakesTheFirstRowCurrentAndDownGoesToTheSecond() {
        QFETCH(QString, kind);
        auto source = Rows(4);
        QAbstractItemView* view = kind == "list"   ? static_cast<QAbstractItemView*>(new QuietListView)
                                  : kind == "tree" ? static_cast<QAbstractItemView*>(new QuietTreeView)
                                                   : new QuietTableView;
        view->setModel(source.get());
        view->setAccessibleName(QStringLiteral("Items"));
        Shown shown(view);
        QVERIFY(shown.active());
        shown.before->setFocus();
        EventLog log;
        QTest::keyClick(shown.before, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(view->currentIndex().row(), 0);
        if (EventLog::Observable()) {
            // The current cell is reported after the view itself.
            const auto events = log.of(view, QAccessible::Focus);
            QVERIFY(!events.empty());
            // A reader follows the latest focus event. If the view's own event came last, it would
            // name the list and not the row, so the last one must carry a child index, which is
            // then resolved to "Thing 1".
            QVERIFY2(events.back().child >= 0, "the view's own focus came last");
            QAccessibleInterface* cell = Face(view)->child(events.back().child);
            QVERIFY(cell);
            QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Thing 1"));
        }
        // Entry has already made row 0 current, so a single Down must reach row 1 and not merely
        // select the first row.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->currentIndex().row(), 1);
    }

    void quietViewMovesItsCurrentRowSilentlyWithoutTheFocus() {
        auto source = Rows(4);
        auto* list = new QuietListWidget;
        for (int i = 1; i <= 6; ++i) list->addItem(QStringLiteral("Slot %1").arg(i));
        Shown shown(list);
        QVERIFY(shown.active());
        shown.before->setFocus();
        EventLog log;
        // Moves the row, empties the list and refills it, as a refresh would, while the focus
        // stays in the line edit. The current row and its selection must still follow; only the
        // focus events are held back.
        list->setCurrentRow(3);
        list->clear();
        for (int i = 1; i <= 6; ++i) list->addItem(QStringLiteral("Slot %1 again").arg(i));
        list->setCurrentRow(2);
        QCoreApplication::processEvents();
        QCOMPARE(list->currentRow(), 2);
        QVERIFY(list->currentItem()->isSelected());
        QVERIFY(shown.before->hasFocus());
        if (!EventLog::Observable()) QSKIP("no accessibility events are sent offscreen: the silence is unchecked");
        QVERIFY(log.of(list, QAccessible::Focus).empty());
        // With the focus, a move is reported as before.
        list->setFocus();
        QCoreApplication::processEvents();
        // Drops the events that came from taking the focus, so that the count of one below belongs
        // to the row change alone. That event is sent within setCurrentRow, with no turn of the
        // event loop needed.
        log.clear();
        list->setCurrentRow(4);
        QCOMPARE(log.of(list, QAccessible::Focus).size(), size_t(1));
    }

    void quietViewSaysItIsEmpty() {
        QStandardItemModel none(0, 3);
        auto* view = new ItemsTree;
        view->setModel(&none);
        view->setAccessibleName(QStringLiteral("Possible quest items"));
        Shown shown(view);
        auto* announcer = new Announcer(&shown.window);
        view->setAnnouncer(announcer);
        // Qt's own tree interface still serves a class derived from the view.
        QCOMPARE(Face(view)->role(), QAccessible::Tree);
        QVERIFY(shown.active());
        shown.before->setFocus();
        QTest::keyClick(shown.before, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        // The phrase is the view's accessible name, a comma and the empty text, which is "empty"
        // until one is set. It is spoken in a later turn of the event loop, hence the retrying
        // check.
        QTRY_COMPARE(announcer->lastPhrase(), QStringLiteral("Possible quest items, empty"));

        view->setEmptyText(QStringLiteral("none listed. Press Alt+F to find them"));
        // Down has no row to go to, so the view says again that it is empty. The phrase is read
        // while still pending, before the loop turns.
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(announcer->pendingPhrase(),
                 QStringLiteral("Possible quest items, none listed. Press Alt+F to find them"));
        // Keys that move nothing say nothing.
        announcer->sayInstead(QString());
        QCoreApplication::processEvents();
        QTest::keyClick(view, Qt::Key_A);
        QVERIFY(announcer->pendingPhrase().isEmpty());
    }
};

// The .moc file is included after this because classes with Q_OBJECT are declared in this source
// file and not in a header, so their generated code must be compiled where it can see them.
TARNHOLT_QTEST_MAIN(SpokenWidgetsTest)
#include "spoken_widgets_test.moc"
