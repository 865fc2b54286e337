#pragma once

// A text box's whole text selected so that a screen reader hears it whole and once.

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

namespace tarnholt {

// Selects all of `edit`'s text with the caret at its start, while the box has
// no focus. A screen reader reads the line at the caret, and at a caret at
// the end of the text Orca gets the line short of its last character ("Quest
// Ite"); and a box that already holds a selection selects nothing anew when
// the keyboard brings the focus, so its text is heard once, with the focus,
// rather than once as a new selection and again as the focused box's line.
// Typing still replaces the whole text.
inline void selectForReading(QLineEdit* edit) {
    if (edit->hasFocus()) return;
    const auto length = static_cast<int>(edit->text().size());
    edit->setSelection(length, -length);
}

// Keeps `edit` selected for reading whenever it has no focus: a line edit
// drops the selection it holds without the focus when its window becomes
// active, a turn of the event loop later; it is selected again after that.
class SelectedForReading : public QObject {
public:
    explicit SelectedForReading(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
        selectForReading(edit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, edit_, [edit = edit_] {
                QTimer::singleShot(0, edit, [edit] { selectForReading(edit); });
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* edit_;
};

}  // namespace tarnholt
