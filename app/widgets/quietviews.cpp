/*
 * Holds the parts of QuietView that don't depend on the view class: the words an empty view says,
 * and the test for the keys that make it say them.
 */
#include "app/widgets/quietviews.h"

#include <QCoreApplication>

namespace tarnholt {

QString emptyViewPhrase(const QAbstractItemView* view, const QString& emptyText) {
    const QString what = emptyText.isEmpty() ? QCoreApplication::translate("QuietView", "empty") : emptyText;
    const QString name = view->accessibleName();
    // Both texts go in through one arg call, so a view name holding "%2" is not filled in again.
    return name.isEmpty() ? what : QCoreApplication::translate("QuietView", "%1, %2").arg(name, what);
}

bool movesCurrentRow(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

}  // namespace tarnholt
