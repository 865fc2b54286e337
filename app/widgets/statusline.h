#pragma once

// The line at a window's foot as a screen reader's status bar, and a plain top-level widget as a frame.

#include <QLabel>

class QAccessibleInterface;

namespace tarnholt {

// A label that a screen reader presents as the window's status bar, its name
// the text shown, so that the reader's status command finds and reads it. A
// change is not spoken by itself: say it through an Announcer too.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);
};

// Lets Qt present StatusLine as a status bar; installing again does nothing.
void installStatusLineFactory();
// A top-level widget presented as a frame, for a window class's own factory:
// a plain top-level QWidget is a filler, and a screen reader's title command
// then finds no window.
QAccessibleInterface* frameInterface(QWidget* window);

}  // namespace tarnholt
