// The windows' plain-text labels in one font and colour.
#include "app/widgets/plainlabel.h"

#include <QLabel>

#include "app/widgets/statuslight.h"

namespace tarnholt {

QLabel* plainLabel(QWidget* parent, const char* name, const QString& caption, const QFont& font, const QColor& colour,
                   bool rightAligned) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

}  // namespace tarnholt
