// The map window: the dungeon of the chosen save, kept beside the main window, and a lead from a mark to its thing.

#include "app/window/mapwindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "app/map/dungeonmappanel.h"
#include "app/map/dungeonmapwidget.h"
#include "app/text/corewords.h"
#include "app/text/gametext.h"
#include "app/widgets/designsize.h"

namespace tarnholt {

namespace {

// Shows one save's dungeon map in a window of its own, or words saying why there is none. Each
// reading passes through showMap, which sets the title and heading and then either clears the map
// with a reason or hands it the dungeon with its marks. The window keeps those marks in marks_,
// because an activated mark comes back from the map widget only as an index, which markActivated
// turns into a name offset for the leadTo signal. showBeside chooses a place on its first call
// only, and closing stores the geometry when settings are present.
const QString kGeometryKey = QStringLiteral("mapWindow/geometry");

}  // namespace

// Qt::Window gives it its own frame although it has a parent, which still owns and deletes it.
MapWindow::MapWindow(double scale, QWidget* parent) : QWidget(parent, Qt::Window), scale_(scale) {
    setObjectName(QStringLiteral("mapWindow"));
    setWindowTitle(tr("Tarnholt map"));
    setFont(designFont(-13, scale));

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("mapHeading"));
    heading_->setTextFormat(Qt::PlainText);
    heading_->setWordWrap(true);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("mapMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setVisible(false);
    panel_ = new DungeonMapPanel(this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    // The Close button has the reject role, so pressing it arrives as rejected and goes through
    // closeEvent like Esc does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    connect(panel_->map(), &DungeonMapWidget::markActivated, this, &MapWindow::markActivated);

    auto* layout = new QVBoxLayout(this);
    const int margin = scaled(8, scale);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(heading_);
    layout->addWidget(message_);
    layout->addWidget(panel_, 1);
    layout->addWidget(buttons);
    resize(scaled(600, scale), scaled(600, scale));
    showNoSave();
}

DungeonMapWidget* MapWindow::map() const { return panel_->map(); }

QString MapWindow::heading() const { return heading_->text(); }

void MapWindow::showMap(MapShown read, const QString& saveName) {
    setWindowTitle(tr("Tarnholt map \u2014 %1").arg(saveName));
    showMessage(QString());
    // Emptied before the early returns below, so that an index can't be looked up among the marks
    // of the save shown before.
    marks_ = {};
    if (!read.map) {
        heading_->setText(tr("Map of \u201c%1\u201d").arg(saveName));
        map()->clear(tr("This save cannot be read: %1").arg(QString::fromLocal8Bit(read.map.error().reason)));
        return;
    }
    const DungeonMap& dungeon = *read.map;
    heading_->setText(tr("\u201c%1\u201d: %2").arg(saveName, placeText(dungeon.place)));
    // The reading succeeded but there is no map to draw; the heading above still names the place.
    if (!dungeon.why.empty()) {
        map()->clear(noMapWords(dungeon));
        return;
    }
    if (!read.marks) {
        map()->clear(tr("The save's things cannot be read: %1").arg(QString::fromLocal8Bit(read.marks.error().reason)));
        return;
    }
    // The marks are moved into the member first and the map is given that same list, so its
    // indexes match the ones markActivated looks up.
    marks_ = std::move(*read.marks);
    map()->setMap(dungeon, marks_);
}

void MapWindow::showNoSave() {
    setWindowTitle(tr("Tarnholt map"));
    heading_->setText(tr("Map"));
    marks_ = {};
    map()->clear(tr("Choose a saved game in the main window to see its map."));
}

void MapWindow::setShownThing(const std::optional<ShownThing>& shown) {
    if (shown == shown_) return;
    shown_ = shown;
    map()->setShownThing(shown);
}

void MapWindow::showMessage(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
    message_->setAccessibleName(text);
}

void MapWindow::markActivated(int thing) {
    // With three marks, 0 to 2 pass; after a cleared map the list is empty and every index is
    // dropped.
    if (thing < 0 || static_cast<std::size_t>(thing) >= marks_.things.size()) return;
    const MapThing& t = marks_.things[static_cast<std::size_t>(thing)];
    if (!t.nameOffset) {
        showMessage(tr("%1 has no name in the save to be led to.").arg(fromGameText(t.name)));
        return;
    }
    // Cleared before the signal, since directly connected slots run inside the emit.
    showMessage(QString());
    emit leadTo(*t.nameOffset);
}

// The size and place it had, else beside the main window, on its screen.
void MapWindow::showBeside(const QWidget* beside) {
    if (!placed_) {
        placed_ = true;
        // A missing key or data that restoreGeometry refuses leaves this false, and the window is
        // placed beside the other one instead.
        const bool restored = settings_ && settings_->contains(kGeometryKey) &&
                              restoreGeometry(settings_->value(kGeometryKey).toByteArray());
        if (!restored && beside) {
            const QScreen* shown = beside->screen();
            const QRect room = shown ? shown->availableGeometry() : QRect();
            const QRect next = beside->frameGeometry();
            // QRect::right() is the last pixel inside: a frame at 100 and 800 wide gives 899, so
            // the map starts at 900.
            QPoint at(next.right() + 1, next.top());
            if (room.isValid()) {
                // The size is cut to the room first, because the placing below reckons with
                // width() and height().
                const QSize fits = size().boundedTo(room.size());
                if (fits != size()) resize(fits);
                // No room to its right: the map goes to its left, else over its right edge.
                if (at.x() + width() > room.right()) at.setX(std::max(room.left(), next.left() - width()));
                // In a room from 0 to 1079, a window 600 high wanted at 700 moves up to 479. The
                // inner max keeps the upper bound from falling below the lower, which std::clamp
                // requires.
                at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
            }
            move(at);
        }
    }
    show();
    // show() alone does nothing for a window already open behind others, so it is raised and
    // activated too.
    raise();
    activateWindow();
}

void MapWindow::closeEvent(QCloseEvent* event) {
    if (settings_) settings_->setValue(kGeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

// Esc closes it from whichever of its widgets has the focus, as the quests window does.
void MapWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tarnholt
