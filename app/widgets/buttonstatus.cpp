/*
 * Recolours and relabels push buttons, setStatusColour going through setTextColour and
 * buttonTextColour reading back one of the palette roles that it writes.
 */
#include "app/widgets/buttonstatus.h"

#include <QPalette>
#include <QPushButton>

namespace tarnholt {

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    // With no colour group named, setColor covers active, inactive and disabled alike, so a
    // disabled button shows the colour too.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QColor buttonTextColour(const QPushButton* button) { return button->palette().color(QPalette::ButtonText); }

void setStatusColour(QPushButton* button, const QColor& colour) {
    setTextColour(button, colour);
    if (button->isVisible()) button->repaint();
}

void setCaptionNow(QPushButton* button, const QString& caption) {
    button->setText(caption);
    if (button->isVisible()) button->repaint();
}

}  // namespace tarnholt
