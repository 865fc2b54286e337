// The map's accessible interface and one for each of its marks.

#include "app/map/mapaccessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <map>

#include "app/map/dungeonmapwidget.h"

namespace tarnholt {

namespace {

// Presents the map to assistive technology as a list with one item for each mark. Items are built
// on first request, registered with Qt under an id, and kept by index so that later requests
// return the same object. An item stores just a guarded map pointer and its index, and reads
// words, position and state from the map at each call. Because an index means something else once
// the marks change, the kept items have to be dropped then; later requests build new ones.
class MarkAccessible final : public QAccessibleInterface {
public:
    MarkAccessible(DungeonMapWidget* map, int index) : map_(map), index_(index) {}

    // The pointer turns null when the widget is destroyed, and the index can pass the end when a
    // new layout has fewer marks; an item still held by a reader must survive both.
    bool isValid() const override { return map_ && index_ < static_cast<int>(map_->layout().marks.size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return map_ ? QAccessible::queryAccessibleInterface(map_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return map_->markWords(index_);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QPoint at = map_->mapToGlobal(map_->markPoint(index_).toPoint());
        // Half the font height each way, in whole pixels: a height of 15 gives r = 7 and a 14 by
        // 14 square centred on the mark, in screen coordinates.
        const int r = map_->fontMetrics().height() / 2;
        return {at.x() - r, at.y() - r, 2 * r, 2 * r};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        const bool current = map_->currentMark() == index_;
        s.selected = current;
        // Agrees with focusChild: the current mark counts as focused only while the map itself has
        // the keyboard focus.
        s.focused = current && map_->hasFocus();
        return s;
    }

private:
    QPointer<DungeonMapWidget> map_;
    int index_;
};

class MapAccessible final : public QAccessibleWidget {
public:
    explicit MapAccessible(DungeonMapWidget* map) : QAccessibleWidget(map, QAccessible::List) {}
    ~MapAccessible() override { reset(); }

    // Deleting by id destroys the item, so a pointer got earlier from child() must not be used
    // after this.
    void reset() {
        for (const auto& [index, id] : marks_) QAccessible::deleteAccessibleInterface(id);
        marks_.clear();
    }

    int childCount() const override { return hasMap() ? static_cast<int>(map()->layout().marks.size()) : 0; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (const auto known = marks_.find(index); known != marks_.end())
            return QAccessible::accessibleInterface(known->second);
        auto* mark = new MarkAccessible(map(), index);
        // Registering hands the item to Qt's cache, which owns it from then on; the id is what
        // reset() needs to delete it.
        marks_[index] = QAccessible::registerAccessibleInterface(mark);
        return mark;
    }
    // Searches just the items already made, so a mark nobody has asked for yet is not found.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : marks_)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        if (!map()->hasFocus() || map()->currentMark() < 0) return nullptr;
        return child(map()->currentMark());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Where marks overlap, the lowest index wins. Items are made along the way until one
        // contains the point.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* mark = child(i); mark && mark->rect().contains(x, y)) return mark;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return map()->accessibleMapName();
        if (t == QAccessible::Description) return map()->accessibleMapDescription();
        return QAccessibleWidget::text(t);
    }

private:
    DungeonMapWidget* map() const { return static_cast<DungeonMapWidget*>(widget()); }
    bool hasMap() const { return map()->hasMap(); }
    // Made as a reader asks for them, and kept so that each mark is one object to it.
    mutable std::map<int, QAccessible::Id> marks_;
};

}  // namespace

QAccessibleInterface* mapAccessibleFactory(const QString& className, QObject* object) {
    // The name must match the class's meta-object name, namespace included. Null for other classes
    // leaves them to Qt's other factories.
    if (className == QLatin1String("tarnholt::DungeonMapWidget") && object && object->isWidgetType())
        return new MapAccessible(static_cast<DungeonMapWidget*>(object));
    return nullptr;
}

void resetMapAccessible(QObject* map) {
    // The cast gives null for no interface or one of another type, and then nothing is dropped.
    if (auto* face = dynamic_cast<MapAccessible*>(QAccessible::queryAccessibleInterface(map))) face->reset();
}

}  // namespace tarnholt
