#pragma once

// The status light of Search, Again and Find Items: colour, mark and words.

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

// Colour alone leaves a colour-blind player guessing, so each state but rest
// also puts a mark after the caption, and the tooltip and the description a
// screen reader gives say it in words. A hair space keeps "Search" and its
// mark inside the designed 75 pixels.
inline constexpr char16_t kReadyMark = u'\u2713';   // ✓
inline constexpr char16_t kFailedMark = u'\u2717';  // ✗
inline constexpr char16_t kMarkSpace = u'\u200A';

enum class ButtonState { Ready, Working, Failed, Resting };

// One button's light. `caption` keeps its access key ("&Search"), `tip` says
// what the button does; the state's words follow it. While the button works
// its caption reads "Wait", whatever the colour turns to, until done().
class StatusLight {
public:
    StatusLight(QPushButton* button, QString caption, QString tip);

    // Each repaints a shown button at once, so that "Wait" and red are seen
    // while the click's work runs on this thread.
    void working();
    void ready(const QString& why);
    void failed(const QString& why);
    void resting();
    // The work has ended: the caption again, with the state's mark.
    void done();

    ButtonState state() const { return state_; }

private:
    void show(ButtonState state, const QColor& colour, const QString& words);
    void showCaption();

    QPushButton* button_;
    QString caption_;
    QString tip_;
    ButtonState state_ = ButtonState::Resting;
    bool busy_ = false;
};

// The colour of a widget's text, whichever palette role its kind draws it in.
void setTextColour(QWidget* widget, const QColor& colour);

QColor buttonTextColour(const QPushButton* button);

}  // namespace tarnholt
