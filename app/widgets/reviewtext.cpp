/*
 * Turns a list of lines into text with one block per line, and splits the text into lines again.
 * setLines takes the breaks out of each entry first, since lines() splits at '\n' and would
 * otherwise return more entries than were set.
 */
#include "app/widgets/reviewtext.h"

#include <QTextCursor>

namespace tarnholt {

ReviewText::ReviewText(const QString& accessibleName, QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    // Read-only text has no caret unless it may be selected by keyboard.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    setAccessibleName(accessibleName);
}

void ReviewText::setLines(const QStringList& lines) {
    QStringList blocks;
    blocks.reserve(lines.size());
    for (const QString& line : lines) {
        QString one = line;
        // The pair goes first, as one space: "a\r\nb" becomes "a b", where the loop below alone
        // would leave two spaces.
        one.replace(QLatin1String("\r\n"), QLatin1String(" "));
        for (const QChar breaking : {QChar(u'\n'), QChar(u'\r'), QChar(u'\u2028'), QChar(u'\u2029')})
            one.replace(breaking, QLatin1Char(' '));
        blocks << one;
    }
    setPlainText(blocks.join(QLatin1Char('\n')));
    moveCursor(QTextCursor::Start);
}

QStringList ReviewText::lines() const {
    // Splitting an empty string would give one empty entry. A list of one empty line therefore
    // also comes back as no lines.
    if (document()->isEmpty()) return {};
    return toPlainText().split(QLatin1Char('\n'));
}

}  // namespace tarnholt
