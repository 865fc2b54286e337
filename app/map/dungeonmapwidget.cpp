// The dungeon map, painted from its layout in the widget's own coordinates.

#include "app/map/dungeonmapwidget.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/map/mapaccessible.h"
#include "app/map/markwords.h"
#include "app/text/corewords.h"
#include "app/text/gametext.h"

namespace tarnholt {

namespace {

constexpr double kBlockUnits = static_cast<double>(kDungeonBlockSize);
// Each model stands for a piece of room or corridor about this wide.
constexpr double kModelUnits = 256;
// Zoom is relative to fitting: 1 shows the fit bounds whole, 0.25 draws them at a quarter of that
// size. The limits thus hold for a dungeon of any extent.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 64;
// One wheel notch or key press. Zooming out uses the inverse, 1 / 1.25 = 0.8, so a step in and a
// step out cancel unless a limit cut one of them short.
constexpr double kZoomStep = 1.25;

// Also the outline of the marks and the halo behind the level labels, which keeps them apart from
// the plan and from marks they overlap.
constexpr QColor kBackground{0x1C, 0x24, 0x33};
constexpr QColor kBlockFill{0x34, 0x40, 0x58};
constexpr QColor kBlockEdge{0x70, 0x80, 0xA0};
constexpr QColor kPlan{0xA8, 0xB8, 0xD0};
constexpr QColor kStart{0x6F, 0xDC, 0x8C};
constexpr QColor kYou{0x6F, 0xDC, 0x8C};
constexpr QColor kShownRing{0xFF, 0x45, 0x45};
constexpr QColor kQuestEdge{0xFF, 0xD4, 0x00};
// Height by colour, told apart also by the arrow and number beside a mark.
constexpr QColor kSameLevel{0xFF, 0xFF, 0xFF};
constexpr QColor kAbove{0x5A, 0xB4, 0xFF};
constexpr QColor kBelow{0xFF, 0x9E, 0x40};
constexpr QColor kText{0xF0, 0xF0, 0xF0};

// Shared by the marks and their level labels, so the two agree. A height other than Above or Below
// takes the same-level colour.
QColor heightColour(MarkHeight h) {
    switch (h) {
    case MarkHeight::Above: return kAbove;
    case MarkHeight::Below: return kBelow;
    default: return kSameLevel;
    }
}

// "↓2" below, "↑1" above; empty on the player's level.
QString levelsLabel(const LayoutMark& m) {
    // The sign picks the arrow and the number is the bare distance: 2 gives a down arrow and 2, -1
    // an up arrow and 1. An empty result makes paintMarks skip the label.
    if (m.levelsBelow == 0) return {};
    return (m.levelsBelow > 0 ? QStringLiteral("\u2193") : QStringLiteral("\u2191")) +
           QString::number(std::llabs(m.levelsBelow));
}

struct LegendItem {
    enum Kind { You, Start, Shown, Quest, Near, Same, Above, Below } kind;
    QString text;
};

// Built on each call, so the words follow the translation in force at that moment. The order here
// is the order in which the legend flows.
std::vector<LegendItem> legendItems() {
    return {{LegendItem::You, DungeonMapWidget::tr("You (the way you face)")},
            {LegendItem::Start, DungeonMapWidget::tr("Starting block")},
            {LegendItem::Shown, DungeonMapWidget::tr("Shown thing")},
            {LegendItem::Quest, DungeonMapWidget::tr("Quest thing")},
            {LegendItem::Near, DungeonMapWidget::tr("Near thing")},
            {LegendItem::Same, DungeonMapWidget::tr("On your level")},
            {LegendItem::Above, DungeonMapWidget::tr("↑2 levels above")},
            {LegendItem::Below, DungeonMapWidget::tr("↓1 level below")}};
}

// Where each legend entry goes in rows `width` wide: its swatch's room, then
// its text. Both the height and the painting follow the same flow.
struct LegendFlow {
    // Parallel to the items given to flowLegend: cell i belongs to item i, with the top left of
    // the legend as origin.
    std::vector<QRectF> cells;
    double height = 0;
};

// Lays entries left to right and wraps before one that would pass the width. With a line height of
// 20, pad is 8 and swatch 24, so a text 100 wide takes 140. In a width of 300 two such entries
// start at 8 and 148; a third would reach 428, so it goes to x 8, y 36, and the height becomes 36
// + 20 + 8 = 64.
LegendFlow flowLegend(const QFontMetricsF& fm, double width, const std::vector<LegendItem>& items) {
    LegendFlow flow;
    const double pad = fm.height() * 0.4;
    const double swatch = fm.height() * 1.2;
    double x = pad, y = pad;
    for (const LegendItem& item : items) {
        const double w = swatch + fm.horizontalAdvance(item.text) + pad * 2;
        // The test on x keeps an entry wider than the whole legend from wrapping when it already
        // starts a row, which would leave an empty row above it.
        if (x > pad && x + w > width) {
            x = pad;
            y += fm.height() + pad;
        }
        flow.cells.emplace_back(x, y, w, fm.height());
        x += w;
    }
    flow.height = y + fm.height() + pad;
    return flow;
}

// The tip lies 0.6 of the length ahead of the point and the tails 0.4 behind, with a notch between
// them. At length 10 and 90 degrees the tip (0, -6) turns to (6, 0), which points east on a map
// with north up.
QPolygonF arrow(const QPointF& at, double length, double degrees) {
    // Pointing north, then turned clockwise as the yaw turns.
    QPolygonF shape;
    shape << QPointF(0, -length * 0.6) << QPointF(length * 0.4, length * 0.4) << QPointF(0, length * 0.15)
          << QPointF(-length * 0.4, length * 0.4);
    QTransform turn;
    // QTransform applies the call made last to the points first, so the shape turns about its own
    // origin and is then moved. Swapping the two calls would swing it around the widget's corner.
    turn.translate(at.x(), at.y());
    turn.rotate(degrees);
    return turn.map(shape);
}

// r runs from the centre to a corner, so the diamond is 2r wide and 2r high.
QPolygonF diamond(const QPointF& at, double r) {
    QPolygonF shape;
    shape << QPointF(at.x(), at.y() - r) << QPointF(at.x() + r, at.y()) << QPointF(at.x(), at.y() + r)
          << QPointF(at.x() - r, at.y());
    return shape;
}

}  // namespace

DungeonMapWidget::DungeonMapWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dungeonMap"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole
    // rectangle itself; it does so with its first fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt finds a widget's accessible interface only through a factory, which
    // lives as long as the application: installed once, by the first map.
    static const bool factory = (QAccessible::installFactory(mapAccessibleFactory), true);
    (void)factory;
    // Starts in the same state as a map taken away: default message, no marks, current mark -1.
    clear(QString());
}

// Takes over a new reading of the save. A map with a reason against it, or without a dungeon,
// clears the widget; past that check map_.place.dungeon holds a value, which relayout
// dereferences.
void DungeonMapWidget::setMap(const DungeonMap& map, const MapMarks& marks) {
    if (!map.why.empty() || !map.place.dungeon) {
        clear(noMapWords(map));
        return;
    }
    // The game saving anew gives the same dungeon again: the player keeps
    // the view and the mark they were on, and hears nothing unless it changed.
    const bool sameDungeon = hasMap_ && map_.place.dungeon && *map_.place.dungeon == *map.place.dungeon;
    std::optional<LayoutMark> was;
    // Copied, not referenced, because relayout replaces layout_ and the old index may then mean
    // another mark.
    if (sameDungeon && current_ >= 0) was = layout_.marks[static_cast<std::size_t>(current_)];
    map_ = map;
    marks_ = marks;
    hasMap_ = true;
    message_.clear();
    relayout();
    current_ = 0;
    if (was)
        for (std::size_t i = 0; i < layout_.marks.size(); ++i) {
            const LayoutMark& m = layout_.marks[i];
            // Finds the old mark by role, name and place, and the first match wins among
            // duplicates. Without a match the current mark stays 0, the player; a player who
            // walked on fails the test on place but ends at 0 all the same.
            if (m.role == was->role && m.name == was->name && m.at == was->at) {
                current_ = static_cast<int>(i);
                break;
            }
        }
    if (!sameDungeon || !viewMoved_) fitToView();
    // A new dungeon has no old mark to compare, so it is announced. In the same dungeon only
    // changed words are: a mark whose words stay equal is left unspoken.
    const bool moved = !was || layout_.marks[static_cast<std::size_t>(current_)].words != was->words;
    tellReaders(true, moved);
    emit marksChanged();
    emit currentMarkChanged(current_);
}

// Stores the thing even while there is no map, so the next setMap lays it out. Setting an equal
// thing again does nothing, which leaves the view and the current mark alone.
void DungeonMapWidget::setShownThing(const std::optional<ShownThing>& shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (!hasMap_) return;
    // Read before relayout, since new fit bounds change the scale. If fitting gave 0.10 at zoom 2,
    // the scale was 0.20; when fitting now gives 0.08, the zoom becomes 0.20 / 0.08 = 2.5 and the
    // map keeps its size on screen.
    const double before = scale();
    relayout();
    // The shown thing may widen what fitting shows; a view the player moved
    // keeps its scale, one they did not fits anew.
    if (viewMoved_)
        zoom_ = std::clamp(before / fitScale(), kMinZoom, kMaxZoom);
    else
        fitToView();
    // The shown thing comes right after the player, so the keyboard meets it
    // first.
    current_ = shown_ ? 1 : 0;
    // Comes after the zoom is settled, because whether the mark is in view depends on the scale.
    bringIntoView(current_);
    tellReaders(true, true);
    update();
    emit marksChanged();
    emit currentMarkChanged(current_);
}

// Empties the state first and only then tells readers and listeners, so whoever asks back finds no
// marks. shown_ is kept and takes part in the layout of the next map. An empty reason gives the
// default message.
void DungeonMapWidget::clear(const QString& why) {
    hasMap_ = false;
    message_ = why.isEmpty() ? tr("No map: choose a save in a dungeon") : why;
    map_ = DungeonMap{};
    marks_ = MapMarks{};
    layout_ = MapLayout{};
    current_ = -1;
    viewMoved_ = false;
    tellReaders(true, false);
    update();
    emit marksChanged();
    emit currentMarkChanged(current_);
}

// Needs map_.place.dungeon to be set. It replaces all marks, so callers choose current_ again
// afterwards and see to the view themselves.
void DungeonMapWidget::relayout() {
    layout_ = LayOutMap(*map_.place.dungeon, map_.plans, marks_, shown_, map_.place.regionName);
}

// Ignores an index out of range and the mark that is already current. The latter also ends the
// round trip when a listener to currentMarkChanged sets the same mark back.
void DungeonMapWidget::setCurrentMark(int mark) {
    if (!hasMap_ || mark < 0 || mark >= static_cast<int>(layout_.marks.size()) || mark == current_) return;
    current_ = mark;
    bringIntoView(mark);
    tellReaders(false, true);
    update();
    emit currentMarkChanged(current_);
}

QString DungeonMapWidget::markWords(int mark) const {
    if (mark < 0 || mark >= static_cast<int>(layout_.marks.size())) return {};
    // The qualified name is needed: inside the class, plain markWords finds the member and not the
    // free function.
    return tarnholt::markWords(layout_.marks[static_cast<std::size_t>(mark)], layout_);
}

// Without a map the reason stands in the name, so a reader hears it where the map's title would
// be.
QString DungeonMapWidget::accessibleMapName() const {
    if (!hasMap_) return tr("Dungeon map: %1").arg(message_);
    return tr("Dungeon map of %1").arg(fromGameText(layout_.title));
}

QString DungeonMapWidget::accessibleMapDescription() const {
    if (!hasMap_) return {};
    return tr("%n blocks, north up, %1 marks. Page Down and Page Up go through the marks, Enter leads to one; "
              "plus and minus zoom, the arrows pan, 0 fits the map.",
              nullptr, static_cast<int>(layout_.blocks.size()))
        .arg(layout_.marks.size());
}

// marksAnew is for a changed set of marks: the accessible items are reset before the reorder event
// goes out, so a reader that answers the event does not meet the old ones. announce moves the
// reader to the current mark.
void DungeonMapWidget::tellReaders(bool marksAnew, bool announce) {
    if (marksAnew) {
        resetMapAccessible(this);
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    // The focus moves to the current mark's item, which a reader speaks;
    // only while the map has the focus, so no focus is ever announced
    // elsewhere than where the keyboard is.
    if (!announce || !hasFocus() || current_ < 0) return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    // The child index is the mark's index, so the map's accessible children have to keep the order
    // of layout_.marks.
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
}

void DungeonMapWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells readers of the map's own focus after this event, which would
    // drown the mark's; so the mark follows once that is done.
    QMetaObject::invokeMethod(
        this, [this] { tellReaders(false, true); }, Qt::QueuedConnection);
}

int DungeonMapWidget::titleHeight() const {
    const QFontMetricsF fm(font());
    return static_cast<int>(std::ceil(fm.height() * 1.5));
}

int DungeonMapWidget::legendHeight() const {
    const QFontMetricsF fm(font());
    // Rounded up so that the map area, which ends where this height begins, does not reach under
    // the legend's painted background.
    return static_cast<int>(std::ceil(flowLegend(fm, width(), legendItems()).height));
}

QRectF DungeonMapWidget::mapArea() const {
    // Every mark's place asks for it, so the legend's flow is measured once
    // for each size and font.
    if (areaFor_ != size()) {
        const int top = titleHeight();
        // What title and legend leave over, but at least one pixel high, so a very low widget
        // still gives a usable rectangle.
        area_ = QRectF(0, top, width(), std::max(1, height() - top - legendHeight()));
        areaFor_ = size();
    }
    return area_;
}

void DungeonMapWidget::changeEvent(QEvent* event) {
    // The title's and the legend's heights follow the font while the size stays the same. The
    // default QSize is invalid and equals no real widget size, so the next mapArea call measures
    // again.
    if (event->type() == QEvent::FontChange) areaFor_ = QSize();
    QWidget::changeEvent(event);
}

// Pixels per layout unit at which the fit bounds just fit, with 8 pixels free on every side. An
// area of 800 by 600 leaves 784 by 584; bounds of 1000 by 500 give 0.784 and 1.168, and the
// smaller wins so both sides fit. The floor keeps the result above zero, since other methods
// divide by the scale; empty bounds give 1.
double DungeonMapWidget::fitScale() const {
    const LayoutRect& b = layout_.fitBounds;
    if (b.width <= 0 || b.height <= 0) return 1;
    const QRectF area = mapArea().adjusted(8, 8, -8, -8);
    return std::max(1e-6, std::min(area.width() / b.width, area.height() / b.height));
}

double DungeonMapWidget::pixelsPerBlock() const { return scale() * kBlockUnits; }

// centre_ lands in the middle of the map area and everything else is scaled about it. toLayout is
// the exact inverse, so a change to one has to be made in the other.
QPointF DungeonMapWidget::toPixels(const LayoutPoint& p) const {
    const QPointF middle = mapArea().center();
    const double s = scale();
    return {middle.x() + (p.x - centre_.x()) * s, middle.y() + (p.y - centre_.y()) * s};
}

LayoutPoint DungeonMapWidget::toLayout(const QPointF& pixels) const {
    const QPointF middle = mapArea().center();
    const double s = scale();
    return {centre_.x() + (pixels.x() - middle.x()) / s, centre_.y() + (pixels.y() - middle.y()) / s};
}

QPointF DungeonMapWidget::markPoint(int mark) const {
    if (mark < 0 || mark >= static_cast<int>(layout_.marks.size())) return {};
    return toPixels(layout_.marks[static_cast<std::size_t>(mark)].at);
}

// Keeps the layout point in the middle of the view. Marking the view as moved stops later map
// readings of the same dungeon from fitting it again.
void DungeonMapWidget::zoomBy(double factor) {
    zoom_ = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
    viewMoved_ = true;
    update();
}

void DungeonMapWidget::panBy(const QPointF& pixels) {
    const double s = scale();
    // The centre goes against the drag so the map follows the hand: at 0.05 pixels per unit, a
    // drag of 10 pixels to the right moves the centre 200 units to the left.
    centre_ -= pixels / s;
    viewMoved_ = true;
    update();
}

void DungeonMapWidget::fitToView() {
    zoom_ = 1;
    viewMoved_ = false;
    const LayoutRect& b = layout_.fitBounds;
    centre_ = QPointF(b.left + b.width / 2, b.top + b.height / 2);
    update();
}

// Leaves the view alone while the mark lies at least 24 pixels inside the map area; otherwise it
// centres on the mark and counts as a moved view. It requests no repaint, so callers do.
void DungeonMapWidget::bringIntoView(int mark) {
    if (mark < 0 || mark >= static_cast<int>(layout_.marks.size())) return;
    const QPointF at = markPoint(mark);
    const QRectF inner = mapArea().adjusted(24, 24, -24, -24);
    if (inner.contains(at)) return;
    const LayoutPoint p = layout_.marks[static_cast<std::size_t>(mark)].at;
    centre_ = QPointF(p.x, p.y);
    viewMoved_ = true;
}

std::optional<std::size_t> DungeonMapWidget::markAt(const QPointF& pixels) const {
    if (!hasMap_ || !mapArea().contains(pixels)) return std::nullopt;
    // The reach is 0.6 of a line height on screen, turned into layout units: with a line of 15
    // pixels that is 9 pixels, or 900 units at a scale of 0.01. A mark thus stays equally easy to
    // hit at any zoom.
    const double reach = QFontMetricsF(font()).height() * 0.6 / scale();
    return MarkNear(layout_, toLayout(pixels), reach);
}

// A mark under the pointer takes precedence over the block beneath it. Title, legend and empty
// ground give an empty text, which hides the tooltip.
QString DungeonMapWidget::toolTipAt(const QPoint& pos) const {
    if (!hasMap_) return {};
    if (const auto m = markAt(pos)) {
        const LayoutMark& mark = layout_.marks[*m];
        if (mark.role == MarkRole::Player) return markWords(static_cast<int>(*m));
        QStringList lines{fromGameText(mark.name)};
        QString kind = markKind(mark);
        if (mark.quest) kind = kind.isEmpty() ? tr("a quest thing") : tr("%1, a quest thing").arg(kind);
        if (mark.role == MarkRole::Shown) {
            const QString shown = mark.lastFound ? tr("last found") : tr("shown");
            kind = kind.isEmpty() ? shown : tr("%1; %2", "its kind; shown or last found").arg(kind, shown);
        }
        if (!kind.isEmpty()) lines << kind;
        lines << tr("%1, %2", "the distance, the way across the blocks")
                     .arg(blockDistanceWords(mark.blocksAway, mark.unitsBelow),
                          blockWayWords(mark.block, layout_.marks.front().block));
        lines << heightWords(mark.unitsBelow, mark.levelsBelow);
        if (!mark.onABlock) lines << tr("Outside the dungeon's blocks");
        return lines.join(QLatin1Char('\n'));
    }
    if (!mapArea().contains(pos)) return {};
    const LayoutPoint p = toLayout(pos);
    for (const LayoutBlock& b : layout_.blocks)
        if (b.square.contains(p)) {
            QString text = tr("Block %1,%2 (%3)").arg(b.place.x).arg(b.place.z).arg(fromGameText(b.file));
            // The additions wrap the text one after the other, so a starting block without a plan
            // gets both: block, then starting block, then the missing plan.
            if (b.start) text = tr("%1, the starting block").arg(text);
            if (b.planMissing) text = tr("%1; its plan could not be read").arg(text);
            return text;
        }
    return {};
}

void DungeonMapWidget::activateMark(int mark) {
    if (mark < 0 || mark >= static_cast<int>(layout_.marks.size())) return;
    const auto& thing = layout_.marks[static_cast<std::size_t>(mark)].thing;
    // A mark that carries no thing has nothing to lead to and emits nothing.
    if (thing) emit markActivated(static_cast<int>(*thing));
}

bool DungeonMapWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        // The tooltip event counts as handled even when there is no text, so QWidget does not go
        // on to show a tooltip of its own.
        return true;
    }
    return QWidget::event(event);
}

// The centre is in layout units and the zoom is relative to fitting, so neither needs adjusting:
// the same spot stays in the middle and the scale follows the new area.
void DungeonMapWidget::resizeEvent(QResizeEvent*) { update(); }

void DungeonMapWidget::wheelEvent(QWheelEvent* event) {
    // An ordinary wheel notch is 120, and finer devices send parts of it. Two notches zoom by 1.25
    // squared, about 1.56, and one notch back by 0.8; half a notch takes the square root of a
    // step.
    const double steps = event->angleDelta().y() / 120.0;
    if (!hasMap_ || steps == 0) {
        event->ignore();
        return;
    }
    // Zoom about the pointer: the spot under it stays under it.
    const QPointF at = event->position();
    const LayoutPoint before = toLayout(at);
    zoomBy(std::pow(kZoomStep, steps));
    const LayoutPoint after = toLayout(at);
    // The zoom is about the centre, which shifts the point under the pointer; moving the centre by
    // that difference puts it back. At a zoom limit the two points are equal and nothing moves.
    centre_ += QPointF(before.x - after.x, before.y - after.y);
    update();
    event->accept();
}

void DungeonMapWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !hasMap_) return QWidget::mousePressEvent(event);
    if (const auto m = markAt(event->position())) setCurrentMark(static_cast<int>(*m));
    // Set after the mark is chosen, which may itself have recentred the view. Dragging works on
    // differences between pointer positions, so that jump does not disturb it.
    dragFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
}

void DungeonMapWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) return QWidget::mouseMoveEvent(event);
    panBy(event->position() - *dragFrom_);
    // Moved along with each event, so the next pan covers just the new part of the way; keeping
    // the press position would add up the whole way again and again.
    dragFrom_ = event->position();
}

void DungeonMapWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragFrom_) return QWidget::mouseReleaseEvent(event);
    dragFrom_.reset();
    unsetCursor();
}

// Qt sends this in place of the second press, after the first press has already made the mark
// current, so no drag begins here.
void DungeonMapWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (const auto m = markAt(event->position())) activateMark(static_cast<int>(*m));
}

void DungeonMapWidget::keyPressEvent(QKeyEvent* event) {
    if (!hasMap_) return QWidget::keyPressEvent(event);
    // An arrow key pans a sixth of the shorter side: an area of 900 by 600 moves by 100 pixels, so
    // most of the old view stays visible.
    const double step = std::min(mapArea().width(), mapArea().height()) / 6;
    const int count = static_cast<int>(layout_.marks.size());
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: zoomBy(kZoomStep); break;
    case Qt::Key_Minus: zoomBy(1 / kZoomStep); break;
    case Qt::Key_0: fitToView(); break;
    // The arrows move the view over the map, as dragging it does the
    // other way: Up shows more of the north.
    case Qt::Key_Left: panBy({step, 0}); break;
    case Qt::Key_Right: panBy({-step, 0}); break;
    case Qt::Key_Up: panBy({0, step}); break;
    case Qt::Key_Down: panBy({0, -step}); break;
    // Page Down and Page Up stop at the ends instead of wrapping; there the index stays the same
    // and setCurrentMark ignores it.
    case Qt::Key_PageDown: setCurrentMark(std::min(count - 1, current_ + 1)); break;
    case Qt::Key_PageUp: setCurrentMark(std::max(0, current_ - 1)); break;
    case Qt::Key_Home: setCurrentMark(0); break;
    case Qt::Key_End: setCurrentMark(count - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: activateMark(current_); break;
    // Other keys, Tab among them, go to QWidget and on to the parent. The keys handled above are
    // accepted even when they change nothing.
    default: return QWidget::keyPressEvent(event);
    }
    event->accept();
}

void DungeonMapWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), kBackground);
    painter.setFont(font());
    if (!hasMap_) {
        painter.setPen(kText);
        painter.drawText(rect().adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    painter.save();
    // Blocks and marks may reach past the map area once zoomed in; the clip keeps them out of the
    // title and the legend, and restore lifts it before those are drawn.
    painter.setClipRect(mapArea());
    paintBlocks(painter);
    paintMarks(painter);
    painter.restore();

    const QFontMetricsF fm(font());
    painter.fillRect(QRectF(0, 0, width(), titleHeight()), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    const QString title = tr("%1 \u2014 north up").arg(fromGameText(layout_.title));
    painter.drawText(QRectF(fm.height() * 0.4, 0, width() - fm.height() * 0.8, titleHeight()),
                     Qt::AlignVCenter | Qt::AlignLeft,
                     fm.elidedText(title, Qt::ElideRight, width() - fm.height() * 0.8));
    paintLegend(painter);

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mapArea().adjusted(1, 1, -1, -1));
    }
}

void DungeonMapWidget::paintBlocks(QPainter& painter) const {
    const double s = scale();
    // The edge grows with the zoom between 1 and 2 pixels: a scale of 0.05 gives 0.8, raised to 1,
    // and 0.1 gives 1.6.
    const double edge = std::max(1.0, std::min(2.0, s * 16));
    for (const LayoutBlock& b : layout_.blocks) {
        const QPointF corner = toPixels({b.square.left, b.square.top});
        const QRectF square(corner, QSizeF(b.square.width * s, b.square.height * s));
        painter.setPen(QPen(kBlockEdge, edge));
        painter.setBrush(b.planMissing ? QBrush(kBlockFill, Qt::BDiagPattern) : QBrush(kBlockFill));
        painter.drawRect(square);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPlan);
        // At a scale of 0.02 a model is about 5 pixels wide. Far out, at 0.005, it would be 1.28,
        // so the floor of 2 keeps the plan visible.
        const double side = std::max(2.0, kModelUnits * s);
        for (const LayoutPoint& m : b.models) {
            const QPointF at = toPixels(m);
            painter.drawRoundedRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side), side / 5, side / 5);
        }
    }
    // The starting block's edge over its neighbours', and a word when it fits.
    const QFontMetricsF fm(font());
    for (const LayoutBlock& b : layout_.blocks) {
        if (!b.start) continue;
        const QPointF corner = toPixels({b.square.left, b.square.top});
        const QRectF square(corner, QSizeF(b.square.width * s, b.square.height * s));
        painter.setPen(QPen(kStart, 3));
        painter.setBrush(Qt::NoBrush);
        // Half the pen's width of 3, so the edge lies wholly inside the block's own square.
        painter.drawRect(square.adjusted(1.5, 1.5, -1.5, -1.5));
        const QString word = tr("Start");
        if (fm.horizontalAdvance(word) + 8 < square.width() && fm.height() * 2 < square.height()) {
            painter.setPen(kStart);
            painter.drawText(square.adjusted(5, 3, -5, -3), Qt::AlignLeft | Qt::AlignTop, word);
        }
    }
}

void DungeonMapWidget::paintMarks(QPainter& painter) const {
    const double unit = QFontMetricsF(font()).height();
    // Wider than the map area by two line heights, so a mark whose centre lies just outside still
    // shows the part that reaches in.
    const QRectF seen = mapArea().adjusted(-2 * unit, -2 * unit, 2 * unit, 2 * unit);
    // Near things drawn in the quick pass below do not report their reach, so they keep this
    // default, which the labels use for their gap. paintMark's results overwrite the others.
    std::vector<double> reaches(layout_.marks.size(), unit * 0.3);
    // The near things first, a colour at a time, and one dot for each two
    // pixels square however many stand there (a dot is eight wide): a save of
    // thousands of names draws in the time of the few hundred dots one sees.
    constexpr int kCell = 2;
    const QRect area = seen.toAlignedRect();
    const int columns = area.width() / kCell + 1;
    std::vector<bool> drawn(static_cast<std::size_t>(columns) * (area.height() / kCell + 1));
    painter.setPen(QPen(kBackground, 1.5));
    for (const MarkHeight h : {MarkHeight::Same, MarkHeight::Above, MarkHeight::Below}) {
        painter.setBrush(heightColour(h));
        // Cleared for each colour, so a thing above or below still shows where one on the player's
        // level took the same cell.
        std::fill(drawn.begin(), drawn.end(), false);
        for (std::size_t i = 0; i < layout_.marks.size(); ++i) {
            const LayoutMark& mark = layout_.marks[i];
            if (mark.role != MarkRole::Near || mark.height != h || static_cast<int>(i) == current_) continue;
            const QPointF at = toPixels(mark.at);
            if (!seen.contains(at)) continue;
            // Row times columns plus column, in cells of two pixels. With 401 columns, a point 5
            // right and 3 down from the corner falls in column 2 of row 1, cell 403.
            const std::size_t cell = static_cast<std::size_t>((int(at.y()) - area.top()) / kCell) * columns +
                                     static_cast<std::size_t>((int(at.x()) - area.left()) / kCell);
            if (cell >= drawn.size() || drawn[cell]) continue;
            drawn[cell] = true;
            painter.drawEllipse(at, unit * 0.26, unit * 0.26);
        }
    }
    // Then the rest last to first, so the player and the shown thing lie on
    // top, and the keyboard's mark over all.
    for (int i = static_cast<int>(layout_.marks.size()) - 1; i >= 0; --i) {
        const LayoutMark& mark = layout_.marks[static_cast<std::size_t>(i)];
        if (mark.role == MarkRole::Near || i == current_) continue;
        reaches[static_cast<std::size_t>(i)] = paintMark(painter, mark, false, unit, seen);
    }
    if (current_ >= 0 && current_ < static_cast<int>(layout_.marks.size()))
        reaches[static_cast<std::size_t>(current_)] =
            paintMark(painter, layout_.marks[static_cast<std::size_t>(current_)], true, unit, seen);
    // The levels beside each mark, first to last: the shown thing's and the
    // quest things' always, a near thing's where it crowds no other label.
    const QFontMetricsF fm(font());
    const QRectF inView = mapArea();
    std::vector<QRectF> taken;
    // Past this many tries a near thing's label could only crowd the others,
    // and trying each against all would cost a save of thousands of names
    // its drawing time.
    constexpr int kMostNearTries = 300;
    int nearTries = 0;
    for (std::size_t i = 0; i < layout_.marks.size(); ++i) {
        const LayoutMark& mark = layout_.marks[i];
        const QString levels = levelsLabel(mark);
        if (levels.isEmpty()) continue;
        const QPointF at = toPixels(mark.at);
        if (!inView.contains(at)) continue;
        // The break ends the labels of every later mark too, so the limit relies on near things
        // standing last in the layout. A try counts once the mark is in view and has a label,
        // whether or not the label finds room.
        if (mark.role == MarkRole::Near && ++nearTries > kMostNearTries) break;
        // The current mark's dashed ring lies 5 pixels outside its reach and is 2 wide, so it ends
        // at 6; a gap of 8 clears it.
        const double gap = reaches[i] + (static_cast<int>(i) == current_ ? 8 : 3);
        const QRectF box(at.x() + gap, at.y() - fm.height() / 2, fm.horizontalAdvance(levels), fm.height());
        const bool crowded =
            std::any_of(taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(box); });
        if (mark.role == MarkRole::Near && crowded) continue;
        taken.push_back(box);
        QPainterPath path;
        path.addText(QPointF(box.left(), at.y() + fm.ascent() / 2 - 1), font(), levels);
        painter.setPen(QPen(kBackground, 3));
        painter.setBrush(Qt::NoBrush);
        // The path is drawn twice: first a wide stroke in the background colour as a halo, then
        // the letters filled over it. In the other order the stroke would eat into the letters.
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(heightColour(mark.height));
        painter.drawPath(path);
    }
}

// Returns how far the mark reaches from its point, which places the dashed ring here and the level
// label in paintMarks. unit is the font's line height, so marks grow with the font and not with
// the zoom.
double DungeonMapWidget::paintMark(QPainter& painter, const LayoutMark& mark, bool current, double unit,
                                   const QRectF& seen) const {
    const QPointF at = toPixels(mark.at);
    // Off the view there is nothing to draw, which spares a save of
    // thousands of names most of its marks once zoomed in.
    if (!seen.contains(at)) return unit * 0.3;
    const QColor fill = heightColour(mark.height);
    const QPen outline(kBackground, 1.5);
    double reach = unit * 0.3;
    switch (mark.role) {
    case MarkRole::Player: {
        const double length = unit * 1.3;
        reach = length * 0.6;
        painter.setPen(QPen(kBackground, 2));
        painter.setBrush(kYou);
        // Without a known facing the player is a round dot, so that no direction is suggested.
        if (layout_.facingDegrees)
            painter.drawPolygon(arrow(at, length, *layout_.facingDegrees));
        else
            painter.drawEllipse(at, length * 0.35, length * 0.35);
        break;
    }
    case MarkRole::Shown:
        reach = unit * 0.6;
        // The last one found keeps its place, dimmed and broken, as the
        // window dims its coordinates.
        painter.setPen(mark.lastFound ? QPen(kShownRing.darker(160), 3, Qt::DotLine) : QPen(kShownRing, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, reach, reach);
        painter.setPen(outline);
        painter.setBrush(fill);
        // The ring says the thing is shown, and the shape inside still tells a quest thing from
        // another. Both inner shapes stay within the ring's 0.6 of a line height.
        if (mark.quest)
            painter.drawPolygon(diamond(at, unit * 0.35));
        else
            painter.drawEllipse(at, unit * 0.25, unit * 0.25);
        break;
    case MarkRole::Quest:
        reach = unit * 0.4;
        painter.setPen(QPen(kQuestEdge, 2));
        painter.setBrush(fill);
        painter.drawPolygon(diamond(at, reach));
        break;
    case MarkRole::Near:
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawEllipse(at, unit * 0.26, unit * 0.26);
        break;
    }
    if (current) {
        painter.setPen(QPen(kText, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, reach + 5, reach + 5);
    }
    return reach;
}

void DungeonMapWidget::paintLegend(QPainter& painter) const {
    const QFontMetricsF fm(font());
    const auto items = legendItems();
    // The same flow and width as legendHeight uses, so the rows painted here fit the room that
    // mapArea left free.
    const LegendFlow flow = flowLegend(fm, width(), items);
    const double top = height() - flow.height;
    painter.fillRect(QRectF(0, top, width(), flow.height), palette().color(QPalette::Window));
    const double unit = fm.height();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const QRectF cell = flow.cells[i].translated(0, top);
        const QRectF swatch(cell.left(), cell.top(), unit * 1.2, unit);
        const QPointF mid = swatch.center();
        // Each swatch on a patch of the map's own background, as it appears there.
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBackground);
        painter.drawRoundedRect(swatch, 3, 3);
        switch (items[i].kind) {
        case LegendItem::You:
            painter.setPen(QPen(kBackground, 1.5));
            painter.setBrush(kYou);
            // Turned 45 degrees as a sample only; the player's real facing is drawn on the map.
            painter.drawPolygon(arrow(mid, unit * 0.85, 45));
            break;
        case LegendItem::Start:
            painter.setPen(QPen(kStart, 2));
            painter.setBrush(kBlockFill);
            painter.drawRect(swatch.adjusted(3, 2, -3, -2));
            break;
        case LegendItem::Shown:
            painter.setPen(QPen(kShownRing, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(mid, unit * 0.38, unit * 0.38);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kSameLevel);
            painter.drawEllipse(mid, unit * 0.16, unit * 0.16);
            break;
        case LegendItem::Quest:
            painter.setPen(QPen(kQuestEdge, 2));
            painter.setBrush(kSameLevel);
            painter.drawPolygon(diamond(mid, unit * 0.36));
            break;
        case LegendItem::Near:
            painter.setPen(QPen(kBackground, 1));
            painter.setBrush(kSameLevel);
            painter.drawEllipse(mid, unit * 0.22, unit * 0.22);
            break;
        case LegendItem::Same:
        case LegendItem::Above:
        case LegendItem::Below: {
            // Heights are colours, so their swatches are the colour whole.
            const QColor c = items[i].kind == LegendItem::Above   ? kAbove
                             : items[i].kind == LegendItem::Below ? kBelow
                                                                  : kSameLevel;
            painter.setPen(QPen(kBackground, 1));
            painter.setBrush(c);
            painter.drawRoundedRect(swatch.adjusted(1, 1, -1, -1), 3, 3);
            break;
        }
        }
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(swatch.right() + unit * 0.3, cell.top(), cell.width() - swatch.width(), unit),
                         Qt::AlignLeft | Qt::AlignVCenter, items[i].text);
    }
}

}  // namespace tarnholt
