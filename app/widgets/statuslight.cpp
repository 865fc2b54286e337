// The status lights' colour, mark, caption and words on their buttons.
#include "app/widgets/statuslight.h"

#include <QCoreApplication>
#include <QPalette>
#include <QPushButton>
#include <utility>

namespace tarnholt {

namespace {

// Gives the free-standing words a tr() with a translation context, with no QObject needed.
struct StatusLightWords {
    Q_DECLARE_TR_FUNCTIONS(StatusLightWords)
};

QString marked(const QString& caption, char16_t mark) { return caption + QChar(kMarkSpace) + QChar(mark); }

}  // namespace

// The stored caption keeps its '&', which the button needs for its shortcut key; only the spoken
// name loses it, "&Load" being said as "Load".
StatusLight::StatusLight(QPushButton* button, QString caption, QString tip)
    : button_(button), caption_(std::move(caption)), tip_(std::move(tip)) {
    // A screen reader says the caption once, without its mark; the state is
    // in the description.
    button_->setAccessibleName(QString(caption_).remove(QLatin1Char('&')));
}

void StatusLight::working() {
    // Set before show, which ends by choosing the caption from it. It holds until done(): a ready
    // or failed in between changes colour and tooltip at once, while the caption stays "Wait".
    busy_ = true;
    show(ButtonState::Working, kBusyOrFailed, StatusLightWords::tr("Working, please wait"));
}

void StatusLight::ready(const QString& why) {
    show(ButtonState::Ready, kReady, StatusLightWords::tr("Ready: %1").arg(why));
}

void StatusLight::failed(const QString& why) {
    show(ButtonState::Failed, kBusyOrFailed, StatusLightWords::tr("Not ready: %1").arg(why));
}

void StatusLight::resting() { show(ButtonState::Resting, kResting, QString()); }

// Brings back the caption for the last state shown; after working, ready and done in turn, that is
// the caption with the ready mark.
void StatusLight::done() {
    busy_ = false;
    showCaption();
}

void StatusLight::show(ButtonState state, const QColor& colour, const QString& words) {
    state_ = state;
    setTextColour(button_, colour);
    // The state's words go on a line below the fixed tip; a resting light has none and shows the
    // tip alone.
    const QString tip = words.isEmpty() ? tip_ : tip_ + QLatin1Char('\n') + words;
    button_->setToolTip(tip);
    button_->setAccessibleDescription(tip);
    showCaption();
}

void StatusLight::showCaption() {
    if (busy_)
        button_->setText(StatusLightWords::tr("Wait"));
    else if (state_ == ButtonState::Ready)
        button_->setText(marked(caption_, kReadyMark));
    else if (state_ == ButtonState::Failed)
        button_->setText(marked(caption_, kFailedMark));
    else
        button_->setText(caption_);
    // Paints at once instead of at the next turn of the event loop, so the new caption is seen
    // even if the caller goes on to long work.
    if (button_->isVisible()) button_->repaint();
}

// Sets three roles because widgets differ in the one they draw text with: a label uses WindowText,
// a button ButtonText. Without a colour group, setColor covers all groups, so a disabled widget
// keeps the colour too.
void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QColor buttonTextColour(const QPushButton* button) { return button->palette().color(QPalette::ButtonText); }

}  // namespace tarnholt
