#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "gamedata/maplayout.h"
#include "gamedata/mapthings.h"
#include "gamedata/place.h"

class QPainter;

namespace tarnholt {

// The dungeon's map: its blocks on their grid (north up, the starting block
// marked), each block's rough plan, and the marks of the player (with the
// way they face), the thing shown, the quest things and the near things,
// coloured by height with the number of levels between. It zooms and pans by
// mouse and keys, tells what a mark is on hover, and walks its marks from
// the keyboard, each mark's words becoming what a screen reader hears. It
// reads no file: the window hands it what the core read.
//
// Keys: + and - zoom, the arrows pan, 0 fits the whole map, Page Down and
// Page Up go to the next and the previous mark, Home to the player, Enter
// leads to the current mark.
class DungeonMapWidget : public QWidget {
    Q_OBJECT

public:
    explicit DungeonMapWidget(QWidget* parent = nullptr);

    // The map of a dungeon save; a map with a `why` shows that instead. The
    // same dungeon again (the game saved anew) keeps the view and the mark
    // the keyboard is on.
    void setMap(const DungeonMap& map, const MapMarks& marks);
    // The thing found, picked or led to, matched to the map's things by name
    // and place (and marked even when the map does not list it); nothing
    // takes the highlight away. It stays through setMap and clear until
    // changed here.
    void setShownThing(const std::optional<ShownThing>& shown);
    // No map, and why, in words for the player ("The map needs the game's
    // ARENA2 folder beside the saves").
    void clear(const QString& why);

    bool hasMap() const { return hasMap_; }
    QString message() const { return message_; }
    const MapLayout& layout() const { return layout_; }

    // The mark the keyboard is on, an index into layout().marks; -1 none.
    int currentMark() const { return current_; }
    void setCurrentMark(int mark);
    QString markWords(int mark) const;
    // What a screen reader is told of the whole: "Dungeon map of ...", or
    // why there is none; the description tells the blocks and the keys. Each
    // mark is an item of its own, named by its words (markWords).
    QString accessibleMapName() const;
    QString accessibleMapDescription() const;
    // Leads to a thing's mark: sends markActivated, not for the player.
    void activateMark(int mark);
    // What hovering over `pos` shows: a mark's name, kind, distance and
    // height, or a block's place; empty over nothing.
    QString toolTipAt(const QPoint& pos) const;
    // Where a mark is drawn, in the widget's pixels.
    QPointF markPoint(int mark) const;

    // Pixels per block at the present zoom; the view's centre in layout units.
    double pixelsPerBlock() const;
    QPointF viewCentre() const { return centre_; }
    void zoomBy(double factor);
    void panBy(const QPointF& pixels);
    void fitToView();

    QSize sizeHint() const override { return {480, 360}; }
    QSize minimumSizeHint() const override { return {200, 160}; }

signals:
    // Enter or a double click on a thing's mark: its index in MapMarks::things,
    // so the window can lead to it. Not sent for the player.
    void markActivated(int thing);
    void currentMarkChanged(int mark);
    // A new map, a new shown thing or none.
    void marksChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void relayout();
    // Tells a reader what changed: the marks anew, and (with `announce`) the
    // current mark, as a focus move while the map has the focus.
    void tellReaders(bool marksAnew, bool announce);
    QRectF mapArea() const;  // the widget less the title and the legend
    double fitScale() const;
    double scale() const { return fitScale() * zoom_; }
    QPointF toPixels(const LayoutPoint& p) const;
    LayoutPoint toLayout(const QPointF& pixels) const;
    std::optional<std::size_t> markAt(const QPointF& pixels) const;
    void bringIntoView(int mark);
    int titleHeight() const;
    int legendHeight() const;
    void paintBlocks(QPainter& painter) const;
    void paintMarks(QPainter& painter) const;
    // Returns how far from its spot the mark reaches, in pixels.
    double paintMark(QPainter& painter, const LayoutMark& mark, bool current, double unit, const QRectF& seen) const;
    void paintLegend(QPainter& painter) const;

    bool hasMap_ = false;
    QString message_;
    DungeonMap map_;
    MapMarks marks_;
    std::optional<ShownThing> shown_;
    MapLayout layout_;
    int current_ = -1;
    double zoom_ = 1;         // on top of the fit
    bool viewMoved_ = false;  // zoomed or panned since the last fit
    QPointF centre_;          // layout units at the map area's centre
    std::optional<QPointF> dragFrom_;
    mutable QRectF area_;  // mapArea() for the size in areaFor_
    mutable QSize areaFor_;
};

}  // namespace tarnholt
