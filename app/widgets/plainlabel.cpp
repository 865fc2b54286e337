// The windows' plain-text labels in one font and colour.
#include "app/widgets/plainlabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "app/widgets/ownaccessible.h"
#include "app/widgets/statuslight.h"

namespace tarnholt {

namespace {

// A label carrying this dynamic property gets HeadingAccessible; any other QLabel falls through to
// Qt's usual interface.
constexpr char kLeftToReadouts[] = "tarnholtLeftToReadouts";

// Told invisible, a heading is skipped by flat review and object
// navigation, yet still drawn for the eye.
class HeadingAccessible final : public QAccessibleWidget {
public:
    explicit HeadingAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    // The name is read from the label at each query, so a later change of its text needs no update
    // here.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// Qt passes a class name from the object's own meta-object chain, so a match on "QLabel" makes the
// cast below valid. Null tells Qt to go on to its other factories.
QAccessibleInterface* headingFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object && object->property(kLeftToReadouts).toBool())
        return new HeadingAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

}  // namespace

QLabel* plainLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font, const QColor& colour,
                   bool rightAligned) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    // Comes after the label has its parent, as setTextColour changes a copy of the palette the
    // label has by then and keeps the rest of it.
    setTextColour(label, colour);
    return label;
}

void leaveToItsReadouts(QLabel* heading) {
    useOwnAccessible<HeadingAccessible>(heading, kLeftToReadouts, headingFactory);
}

}  // namespace tarnholt
