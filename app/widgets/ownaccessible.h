#pragma once

// Gives a widget an accessible interface of the window's own making.

#include <QAccessible>
#include <QObject>

namespace tarnholt {

// Marks `object` with `property` for `factory`, which makes `Own` for it.
// With a screen reader running, Qt may have made and kept the usual
// interface already (a label's text set, a box created); that one is let go,
// so the next query asks the factory.
template <typename Own>
void useOwnAccessible(QObject* object, const char* property, QAccessible::InterfaceFactory factory) {
    QAccessible::installFactory(factory);
    object->setProperty(property, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made && !dynamic_cast<Own*>(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace tarnholt
