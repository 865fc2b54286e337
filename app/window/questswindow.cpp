// The quests window: the chosen save's quests as a tree, and a lead from a thing's row to its record.

#include "app/window/questswindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/quests/questmodel.h"
#include "app/text/gametext.h"
#include "app/text/thingwords.h"
#include "app/widgets/announcer.h"
#include "app/widgets/designsize.h"
#include "app/widgets/elidedtextdelegate.h"
#include "app/widgets/quietviews.h"
#include "app/widgets/reviewtext.h"
#include "app/widgets/spokencells.h"
#include "directions/mapdots.h"

namespace tarnholt {

// Shows the quests of one save as a tree above the journal of the chosen quest. showQuests and
// showNoSave fill model_, and the tree sees it through spoken_, so an index from the tree goes
// through mapToSource before model_ is asked about it. A new current row or a model reset runs
// currentChanged, which sets the lead button and rewrites the journal. The button, a double-click
// and Enter all end in leadToCurrent, which emits leadTo. shownSave_ and the journal's old lines
// let showQuests tell a changed journal from a newly chosen save.
QuestsWindow::QuestsWindow(double scale, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("questsWindow"));
    setWindowTitle(tr("Tarnholt quests"));
    setFont(designFont(-13, scale));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("questHeading"));
    // The heading carries a save's name, so markup-like characters in it must show as they are.
    heading_->setTextFormat(Qt::PlainText);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("questMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);

    model_ = new QuestModel(this);
    // The local pointer keeps the derived type, since setAnnouncer and setEmptyText cannot be
    // reached through tree_, a plain QTreeView pointer.
    auto* quiet = new QuietTreeView(this);
    announcer_ = new Announcer(this);
    quiet->setAnnouncer(announcer_);
    quiet->setEmptyText(tr("no quests"));
    tree_ = quiet;
    tree_->setObjectName(QStringLiteral("questTree"));
    spoken_ = new SpokenCells(this);
    spoken_->setSourceModel(model_);
    // The callbacks given to spoken_ take source indexes, so they may ask model_ without mapping.
    spoken_->setRowWords(
        [this](const QModelIndex& source) { return model_->thing(source) ? tr("quest thing") : QString(); });
    spoken_->setColumnPattern(QuestModel::WayColumn, tr("%2: %1"));
    spoken_->setColumnPattern(QuestModel::DistanceColumn, QStringLiteral("%1"));
    // The cell's text becomes a phrase: "12" is said as "12 blocks", the holder mark followed by
    // 12 as "about 12 blocks", and an empty cell as "no distance". The mark is cut off by its own
    // length, so changing it needs no change here.
    spoken_->setColumnValue(QuestModel::DistanceColumn, [](const QModelIndex& source) {
        const QString shown = source.data().toString().simplified();
        if (shown.isEmpty()) return tr("no distance");
        if (shown.startsWith(QLatin1String(kHolderDistanceMark.data(), kHolderDistanceMark.size())))
            return tr("about %1 blocks").arg(shown.mid(static_cast<qsizetype>(kHolderDistanceMark.size())));
        return tr("%1 blocks").arg(shown);
    });
    tree_->setModel(spoken_);
    // A text wider than its column wraps at its words, its row growing.
    auto* cells = new ElidedTextDelegate(0, tree_);
    cells->setWrapping(true);
    tree_->setItemDelegate(cells);
    // Wrapped rows differ in height; with uniform heights the view would give every row the height
    // of one.
    tree_->setUniformRowHeights(false);
    tree_->setAllColumnsShowFocus(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click already leads to the thing, so it must not also open or close the quest's
    // row.
    tree_->setExpandsOnDoubleClick(false);
    tree_->header()->setStretchLastSection(true);
    tree_->setAccessibleName(tr("Quests"));
    tree_->setAccessibleDescription(
        tr("Each quest of the chosen save, and under it the items, people and places it uses and the way to each"));
    // The filter sees key presses before the tree does, which lets Enter be taken for the lead.
    tree_->installEventFilter(this);

    leadButton_ = new QPushButton(tr("&Lead to it"), this);
    leadButton_->setObjectName(QStringLiteral("leadButton"));
    leadButton_->setAutoDefault(false);
    leadButton_->setToolTip(
        tr("Show the chosen thing in the main window: its name, the directions and "
           "the compass, for this very thing even where another has the same name"));
    // Stays off until currentChanged finds a thing that has a name offset.
    leadButton_->setEnabled(false);

    journal_ = new ReviewText(tr("Journal"), this);
    journal_->setObjectName(QStringLiteral("questJournal"));
    journal_->setAccessibleDescription(tr("The chosen quest's journal entries, newest first"));
    journal_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    journal_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the lines wrap
    journalHeading_ = new QLabel(tr("&Journal"), this);
    journalHeading_->setObjectName(QStringLiteral("journalHeading"));
    // With the buddy set, the "&" in the heading moves the focus to the journal, so each text
    // later put in this label keeps it.
    journalHeading_->setBuddy(journal_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(leadButton_, QDialogButtonBox::ActionRole);
    // Close has the reject role in a button box, so it arrives as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    connect(leadButton_, &QPushButton::clicked, this, &QuestsWindow::leadToCurrent);
    connect(tree_, &QAbstractItemView::doubleClicked, this, &QuestsWindow::leadToCurrent);
    // The selection model exists only once setModel has run, and another setModel would replace it
    // and leave this connection on the old one.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &QuestsWindow::currentChanged);
    // A selection model that is reset sends no currentChanged, so the button and the journal have
    // to be refreshed from the reset itself.
    connect(model_, &QAbstractItemModel::modelReset, this, &QuestsWindow::currentChanged);

    auto* layout = new QVBoxLayout(this);
    const int margin = scaled(8, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(heading_);
    layout->addWidget(message_);
    // The things above the journal; the player moves the line between them.
    auto* journalPart = new QWidget(this);
    auto* journalLayout = new QVBoxLayout(journalPart);
    journalLayout->setContentsMargins(0, 0, 0, 0);
    journalLayout->addWidget(journalHeading_);
    journalLayout->addWidget(journal_, 1);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("questSplit"));
    // Neither part can be dragged down to nothing, so the journal and the tree both stay in sight.
    split->setChildrenCollapsible(false);
    split->addWidget(tree_);
    split->addWidget(journalPart);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);
    layout->addWidget(buttons);
    setTabOrder(tree_, journal_);
    resize(scaled(620, scale), scaled(520, scale));
    // No quest is chosen yet, so the journal opens with its hint; this path returns before it asks
    // model_ for anything.
    showJournal(nullptr);
}

// Works in a fixed order: note what was chosen and shown, replace the model's list, choose the
// same quest again, fit the columns, then compare the journals. An unreadable save leaves early
// with an empty tree and the reason as the message.
void QuestsWindow::showQuests(Result<SlotQuests> read, const QString& saveName) {
    setWindowTitle(tr("Tarnholt quests \u2014 %1").arg(saveName));
    heading_->setText(tr("Quests in \u201c%1\u201d").arg(saveName));
    if (!read) {
        model_->clear();
        showMessage(tr("This save cannot be read: %1").arg(QString::fromLocal8Bit(read.error().reason)));
        return;
    }
    const auto& player = read->player;
    // Only the quests are moved out of `read`; `player` still refers to the other member and is
    // used further down.
    QuestList list = std::move(read->quests);
    QStringList notes;
    // These cases exclude one another, the gravest first, while the count of rejected quests below
    // is added to any of them. Unread factions and 2 damaged quests therefore give two sentences,
    // joined by a space.
    if (list.recordsUnreadable)
        notes << tr("This save's data is damaged: no quest can be read.");
    else if (list.quests.empty())
        notes << tr("This save holds no quests.");
    else if (!list.factionsRead)
        notes << tr("SAVEVARS.DAT does not read: the factions are given by number.");
    if (list.rejectedCount > 0)
        notes << tr("This save's data for %n quest(s) is damaged: they are left out.", nullptr,
                    static_cast<int>(list.rejectedCount));
    // The quest read is still the chosen one after the game saved; what its
    // journal said, to tell the player when the save changed it.
    const Quest* before = model_->quest(spoken_->mapToSource(tree_->currentIndex()));
    // `before` points at a quest of the list that setQuests is about to replace, so its id and
    // newest entry are copied here and the pointer is not used afterwards.
    const bool wasChosen = before != nullptr;
    const std::int16_t chosenId = before ? before->data.id : 0;
    const std::optional<JournalEntry> newestBefore =
        before && !before->journal.entries.empty() ? std::optional(before->journal.entries.front()) : std::nullopt;
    const QStringList journalBefore = journal_->lines();
    // Compared before shownSave_ takes the new name. The journal of another save differs as a
    // matter of course and must not be told as a change.
    const bool sameSave = saveName == shownSave_;
    shownSave_ = saveName;
    model_->setQuests(std::move(list), player ? std::optional(*player) : std::nullopt);
    // Only quests open: a thing's row has nothing to open and says nothing of it.
    for (int row = 0; row < tree_->model()->rowCount(); ++row) tree_->expand(tree_->model()->index(row, 0));
    // Row 0 is the fallback when nothing was chosen or the quest has gone. With id 7 chosen and
    // new ids 3, 7, 9 the row is 1; with 3, 9 it is 0. Testing wasChosen in the loop keeps the
    // placeholder id 0 from matching a real quest.
    int row = 0;
    const auto& quests = model_->quests().quests;
    for (std::size_t i = 0; wasChosen && i < quests.size(); ++i)
        if (quests[i].data.id == chosenId) row = static_cast<int>(i);
    // A change of the current row runs currentChanged, which rewrites the journal, so the
    // comparison at the end reads the new lines.
    if (!quests.empty()) tree_->setCurrentIndex(spoken_->mapFromSource(model_->index(row, 0)));
    // Comes after the new rows are in and before fitWays, which adds up these widths.
    for (int column = 0; column < QuestModel::WayColumn; ++column) tree_->resizeColumnToContents(column);
    fitWays();
    showMessage(notes.join(QLatin1Char(' ')));
    const Quest* now = model_->quest(spoken_->mapToSource(tree_->currentIndex()));
    // Checking the id again rules out the fallback to row 0, where another quest's journal would
    // pass for a change in this one.
    if (sameSave && wasChosen && now && now->data.id == chosenId && journal_->lines() != journalBefore)
        tellJournalChanged(*now, newestBefore);
}

// One phrase, and the heading says it too: the newest entry when the game
// logged one, else only that the journal reads otherwise now.
void QuestsWindow::tellJournalChanged(const Quest& quest, const std::optional<JournalEntry>& newestBefore) {
    const QString title = questTitle(quest, model_->quests());
    const auto& entries = quest.journal.entries;
    // The minute and the message id together identify an entry. Minute 500 with message 11 after
    // minute 500 with message 10 is new; if both are equal and only the text differs, the journal
    // merely reads otherwise.
    const bool newEntry = !entries.empty() && (!newestBefore || entries.front().minute != newestBefore->minute ||
                                               entries.front().messageId != newestBefore->messageId);
    QString phrase;
    if (newEntry) {
        const JournalEntry& entry = entries.front();
        const QString date = fromUtf8(entry.date);
        const QString when = entry.place ? tr("%1, in %2").arg(date, fromUtf8(*entry.place)) : date;
        // All values go into one arg call, which fills the places in a single pass, so a "%1"
        // inside a title or journal line is left alone.
        phrase = entry.lines.empty()
                     ? tr("New in the journal of %1: %2.").arg(title, when)
                     : tr("New in the journal of %1: %2. %3").arg(title, when, fromUtf8(entry.lines.front()));
        // Replaces the heading showJournal has just set, and lasts until showJournal runs again.
        journalHeading_->setText(tr("&Journal of %1, a new entry since the game saved").arg(title));
    } else {
        phrase = tr("The journal of %1 reads otherwise now.").arg(title);
        journalHeading_->setText(tr("&Journal of %1, changed since the game saved").arg(title));
    }
    tellNews(phrase);
}

// From whichever of this window and the main window the player is in: a
// screen reader speaks news from the active window only, and there the main
// window's news of the same save is spoken with it as one phrase.
void QuestsWindow::tellNews(const QString& phrase) {
    // Only direct children of the parent are searched. This window is itself a child of the
    // parent, so a deeper search could come back with its own announcer_. Without a parent, or
    // when none is found, announcer_ speaks.
    Announcer* main = parentWidget() && !isActiveWindow()
                          ? parentWidget()->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly)
                          : nullptr;
    (main ? main : announcer_)->say(phrase);
}

// Only ever widens the window. With width 620, tree viewport 590, earlier columns 300, ways 400
// and a scroll bar of 16, `wanted` is 300 + 400 + 30 + 16 = 746. If the screen leaves room for
// 684, the width becomes 684 and the ways wrap.
void QuestsWindow::fitWays() {
    // Wide enough for every way on one line where the screen has the room;
    // on a narrower screen the ways wrap.
    int columns = 0;
    for (int column = 0; column < QuestModel::WayColumn; ++column) columns += tree_->header()->sectionSize(column);
    // The cast is needed because sizeHintForColumn is public in QAbstractItemView but protected in
    // QTreeView. The difference between window and viewport width stands for the margins and
    // frames around the cells.
    const int wanted =
        columns + static_cast<const QAbstractItemView*>(tree_)->sizeHintForColumn(QuestModel::WayColumn) + width() -
        tree_->viewport()->width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QScreen* shown = screen();
    // The window's own frame is taken off the screen's width, as resize sets the size without it.
    // With no screen known, nothing limits the width.
    const int room = shown ? shown->availableGeometry().width() - (frameGeometry().width() - width()) : wanted;
    if (wanted > width()) resize(std::min(wanted, std::max(width(), room)), height());
    // Growing may push the right edge off the screen: a frame ending 31 pixels too far right moves
    // 31 left, but not beyond the screen's left edge.
    if (shown && isVisible() && frameGeometry().right() > shown->availableGeometry().right())
        move(std::max(shown->availableGeometry().left(),
                      pos().x() - (frameGeometry().right() - shown->availableGeometry().right())),
             pos().y());
    // Row heights depend on how the text wraps, so they are worked out again for the new column
    // width.
    tree_->doItemsLayout();
}

// Forgetting shownSave_ makes the next save shown count as a new one, even if it is the same save
// chosen again.
void QuestsWindow::showNoSave() {
    setWindowTitle(tr("Tarnholt quests"));
    heading_->setText(tr("Quests"));
    shownSave_.clear();
    model_->clear();
    showJournal(nullptr);
    showMessage(tr("Choose a saved game in the main window to see its quests."));
}

// An empty text hides the label, so it takes no room in the layout.
void QuestsWindow::showMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    message_->setAccessibleName(text);
}

// The button needs a thing whose name offset is known, while the journal needs only a quest, so a
// row can show a journal and still leave the button off.
void QuestsWindow::currentChanged() {
    const QuestThing* thing = currentThing();
    leadButton_->setEnabled(thing && QuestModel::NameOffset(*thing));
    showJournal(model_->quest(spoken_->mapToSource(tree_->currentIndex())));
}

// Newest first, so the top is the newest: the journal opens there.
void QuestsWindow::showJournal(const Quest* quest) {
    QStringList lines;
    if (!quest) {
        journalHeading_->setText(tr("&Journal"));
        lines << tr("Choose a quest to read its journal.");
        journal_->setLines(lines);
        return;
    }
    journalHeading_->setText(tr("&Journal of %1").arg(questTitle(*quest, model_->quests())));
    const QuestJournal& journal = quest->journal;
    // The reason is given once at the top; the entries below then say only that their text is not
    // at hand.
    if (journal.textsMissing)
        lines << tr("Its texts would be in %1: %2").arg(fromUtf8(journal.textFile), fromUtf8(*journal.textsMissing));
    if (journal.entries.empty()) lines << tr("The journal holds no entry for this quest.");
    for (const JournalEntry& entry : journal.entries) {
        // Puts an empty line between entries but not before the first. The test compares
        // addresses, so the loop has to go by reference.
        if (&entry != &journal.entries.front()) lines << QString();
        const QString date = fromUtf8(entry.date);
        lines << (entry.place ? tr("%1, in %2").arg(date, fromUtf8(*entry.place)) : date);
        for (const std::string& line : entry.lines) lines << fromUtf8(line);
        // An entry without text still shows its message number. With the text file read, it gives
        // the entry's own problem or else says the text is not in the file; with the file missing,
        // it refers to neither.
        if (entry.lines.empty()) {
            if (entry.problem && !journal.textsMissing)
                lines << tr("(text %1: %2)").arg(entry.messageId).arg(fromUtf8(*entry.problem));
            else if (!journal.textsMissing)
                lines << tr("(text %1 is not in %2)").arg(entry.messageId).arg(fromUtf8(journal.textFile));
            else
                lines << tr("(text %1: not at hand)").arg(entry.messageId);
        }
    }
    journal_->setLines(lines);
}

// Taken from the widget, so hints and notes shown in place of entries are included.
QStringList QuestsWindow::journalLines() const { return journal_->lines(); }

// A thing's own row gives that thing even when it has no name offset, so callers check the offset
// themselves. A quest's row gives its first thing that has one, or null.
const QuestThing* QuestsWindow::currentThing() const {
    const QModelIndex current = spoken_->mapToSource(tree_->currentIndex());
    if (const QuestThing* thing = model_->thing(current)) return thing;
    if (!current.isValid() || current.parent().isValid()) return nullptr;
    // The current cell may be in any column, but a row's children hang from column 0.
    const QModelIndex quest = current.siblingAtColumn(0);
    for (int row = 0; row < model_->rowCount(quest); ++row)
        if (const QuestThing* thing = model_->thing(model_->index(row, 0, quest));
            thing && QuestModel::NameOffset(*thing))
            return thing;
    return nullptr;
}

void QuestsWindow::say(const QString& phrase) { announcer_->say(phrase); }

void QuestsWindow::leadToCurrent() {
    const QuestThing* thing = currentThing();
    if (!thing) return;
    // The record is read only once the offset is known; without one nothing is emitted and the row
    // simply does not lead.
    if (const auto offset = QuestModel::NameOffset(*thing)) emit leadTo(*offset, fromGameText(thing->record->name()));
}

// Enter on a thing's row leads to it, as a double-click does.
bool QuestsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the tree from acting on the same key. A quest's row counts too when
    // currentThing finds something under it; otherwise Enter goes on to the tree.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && currentThing()) {
            leadToCurrent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Esc closes it from whichever of its widgets has the focus, as a dialog's
// does: the key itself, not a shortcut, so that it works the moment the
// window has the keyboard, before the window system calls it active.
void QuestsWindow::keyPressEvent(QKeyEvent* event) {
    // Esc together with a modifier is passed on like any other key.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarnholt
