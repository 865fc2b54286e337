#pragma once

#include <QColor>
#include <QString>

#include "app/widgets/palette.h"

class QPushButton;
class QWidget;

namespace tarnholt {

// The text colour of Search, Again and Find Items is their status light:
// green, a search may start; red, busy or failed; black, Find Items at rest.
// Dark enough to read on the button face (4.5:1 at least).
inline constexpr QColor kReady = colours::darkGreen;
inline constexpr QColor kBusyOrFailed = colours::darkRed;
inline constexpr QColor kResting = colours::black;

// The colour of a widget's text, whichever palette role its kind draws it in.
void setTextColour(QWidget* widget, const QColor& colour);

QColor buttonTextColour(const QPushButton* button);

// Both repaint a shown button at once, so that "Wait" and red are seen while
// the click's work runs on this thread.
void setStatusColour(QPushButton* button, const QColor& colour);
void setCaptionNow(QPushButton* button, const QString& caption);

}  // namespace tarnholt
