#pragma once

// The help window: how to use the program, shown beside the main window.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

namespace tarnholt {

// The help window: a fixed usage text and a Close button. It does not block
// the main window, and closing it only hides it, so the next "?" shows the
// same window where the user left it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(double scale, QWidget* parent = nullptr);

    // The help text, one line of the window a line.
    static QStringList helpText();
    // The lines as paragraphs, one a line: a line ending in a space goes on in
    // the next. The empty lines between them are kept.
    static QStringList paragraphs(const QStringList& lines);
};

}  // namespace tarnholt
