// The quests window: the chosen save's quests as a tree, and a lead from a thing's row to its record.

#include "app/window/questswindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/quests/questmodel.h"
#include "app/text/gametext.h"
#include "app/widgets/designsize.h"

namespace tarnholt {

QuestsWindow::QuestsWindow(double scale, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("questsWindow"));
    setWindowTitle(tr("Tarnholt quests"));
    setFont(designFont(-13, scale));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("questHeading"));
    heading_->setTextFormat(Qt::PlainText);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("questMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);

    model_ = new QuestModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("questTree"));
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    tree_->setAllColumnsShowFocus(true);
    tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setExpandsOnDoubleClick(false);
    tree_->header()->setStretchLastSection(true);
    tree_->setAccessibleName(tr("Quests"));
    tree_->setAccessibleDescription(
        tr("Each quest of the chosen save, and under it the items, people and places it uses and the way to each"));
    tree_->installEventFilter(this);

    leadButton_ = new QPushButton(tr("&Lead to it"), this);
    leadButton_->setObjectName(QStringLiteral("leadButton"));
    leadButton_->setAutoDefault(false);
    leadButton_->setToolTip(
        tr("Show the chosen thing's record in the main window: its name, the directions and "
           "the compass, for this very record even where another has the same name"));
    leadButton_->setEnabled(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(leadButton_, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    connect(leadButton_, &QPushButton::clicked, this, &QuestsWindow::leadToCurrent);
    connect(tree_, &QAbstractItemView::doubleClicked, this, &QuestsWindow::leadToCurrent);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, &QuestsWindow::currentChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, &QuestsWindow::currentChanged);

    auto* layout = new QVBoxLayout(this);
    const int margin = scaled(8, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(heading_);
    layout->addWidget(message_);
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons);
    resize(scaled(620, scale), scaled(360, scale));
}

void QuestsWindow::showQuests(Result<SlotQuests> read, const QString& saveName) {
    setWindowTitle(tr("Tarnholt quests \u2014 %1").arg(saveName));
    heading_->setText(tr("Quests in \u201c%1\u201d").arg(saveName));
    if (!read) {
        model_->clear();
        showMessage(tr("This save cannot be read: %1").arg(QString::fromLocal8Bit(read.error().reason)));
        return;
    }
    const auto& player = read->player;
    QuestList list = std::move(read->quests);
    QStringList notes;
    if (list.recordsUnreadable)
        notes << tr("This save's %1: no quest can be read.").arg(fromUtf8(list.recordsUnreadable->Text()));
    else if (list.quests.empty())
        notes << tr("This save holds no quests.");
    else if (!list.factionsRead)
        notes << tr("SAVEVARS.DAT does not read: the factions are given by number.");
    if (list.rejectedCount > 0)
        notes << tr("This save's data for %n quest(s) is damaged: they are left out.", nullptr,
                    static_cast<int>(list.rejectedCount));
    model_->setQuests(std::move(list), player ? std::optional(*player) : std::nullopt);
    tree_->expandAll();
    for (int column = 0; column < QuestModel::WayColumn; ++column) tree_->resizeColumnToContents(column);
    showMessage(notes.join(QLatin1Char(' ')));
}

void QuestsWindow::showNoSave() {
    setWindowTitle(tr("Tarnholt quests"));
    heading_->setText(tr("Quests"));
    model_->clear();
    showMessage(tr("Choose a saved game in the main window to see its quests."));
}

void QuestsWindow::showMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    message_->setAccessibleName(text);
}

void QuestsWindow::currentChanged() {
    const QuestThing* thing = model_->thing(tree_->currentIndex());
    leadButton_->setEnabled(thing && QuestModel::NameOffset(*thing));
}

void QuestsWindow::leadToCurrent() {
    const QuestThing* thing = model_->thing(tree_->currentIndex());
    if (!thing) return;
    if (const auto offset = QuestModel::NameOffset(*thing)) emit leadTo(*offset, fromGameText(thing->record->name()));
}

// Enter on a thing's row leads to it, as a double-click does.
bool QuestsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && model_->thing(tree_->currentIndex())) {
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
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarnholt
