#pragma once

// The map as a screen reader sees it: a list whose items are the marks,
// each named by its words. Moving the map's current mark moves the focus
// among the items, which readers announce (unlike a changed name of the
// focused widget, which Qt 6.4 sends to AT-SPI in a form Orca cannot speak).

class QAccessibleInterface;
class QObject;
class QString;

namespace tarnholt {

// Qt's factory for the map's interface; installed once by the first map.
QAccessibleInterface* mapAccessibleFactory(const QString& className, QObject* object);

// Drops the items a reader was given, after the marks changed.
void resetMapAccessible(QObject* map);

}  // namespace tarnholt
