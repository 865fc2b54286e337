// The status line's accessible interface: a status bar named by its text; a top-level widget as a frame.
#include "app/widgets/statusline.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarnholt {

namespace {

// Makes a screen reader take a StatusLine for a status bar whose name follows the text on show.
// Constructing a line installs the factory, through which Qt obtains this interface when one is
// asked for. frameInterface() stands apart: it builds its interface directly, without the factory.
class StatusLineAccessible : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            // Read from the label at each query, so no copy can go stale; an empty line falls back
            // on the widget's own accessible name.
            const QString shown = static_cast<const QLabel*>(widget())->text();
            return shown.isEmpty() ? widget()->accessibleName() : shown;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* statusLineFactory(const QString& className, QObject* object) {
    // The meta-object's name carries the namespace, as does the name Qt passes in. Null leaves an
    // object of another class to Qt's other factories.
    if (className == QLatin1String(StatusLine::staticMetaObject.className()) && object && object->isWidgetType())
        return new StatusLineAccessible(static_cast<StatusLine*>(object));
    return nullptr;
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) { installStatusLineFactory(); }

void installStatusLineFactory() { QAccessible::installFactory(statusLineFactory); }

QAccessibleInterface* frameInterface(QWidget* window) { return new QAccessibleWidget(window, QAccessible::Window); }

}  // namespace tarnholt
