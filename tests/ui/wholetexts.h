#pragma once

// Whether every caption, readout and button text of a window reads whole in
// its place: the fit that a longer language is held to as much as English.

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace tarnholt::test {

// Each visible label line and button caption wider than its widget, and
// each label in a font smaller than 12 pixels, as "objectName: text".
inline QStringList CutTexts(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap()) continue;
        if (label->font().pixelSize() < 12) cut << label->objectName() + QLatin1String(": too small");
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            if (label->fontMetrics().horizontalAdvance(line) > label->width())
                cut << label->objectName() + QLatin1String(": ") + line;
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        const QString shown = QString(button->text()).remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(shown) + 4 > button->width())
            cut << button->objectName() + QLatin1String(": ") + shown;
    }
    return cut;
}

}  // namespace tarnholt::test
