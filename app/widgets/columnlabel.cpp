// The direction lines' columns.
#include "app/widgets/columnlabel.h"

#include <QPainter>
#include <algorithm>

namespace tarnholt {

namespace {

// Seven digits: the farthest a dungeon's things lie apart.
const QString kWidestNumber = QStringLiteral("0000000");

}  // namespace

void ColumnLabel::setColumnWords(const QString& lead, const QStringList& words) {
    lead_ = lead;
    words_ = words;
    update();
}

// Padded as the core pads its direction lines ("Go  East       1800"), so
// that the text reads the same in a fixed font and to tarnholt-cli's reader.
QString ColumnLabel::lineText() const {
    return lead_ + word_.rightJustified(std::max<qsizetype>(6, word_.size() + 1)) + QLatin1Char(' ') +
           number_.rightJustified(10);
}

void ColumnLabel::setLine(const QString& word, const QString& number) {
    word_ = word;
    number_ = number;
    setText(lineText());
}

int ColumnLabel::wordColumn() const {
    const QFontMetrics metrics(font());
    return metrics.horizontalAdvance(lead_ + QLatin1Char(' ')) + contentsMargins().left();
}

int ColumnLabel::numberEnd() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& word : words_) widest = std::max(widest, metrics.horizontalAdvance(word));
    return wordColumn() + widest + metrics.horizontalAdvance(QLatin1Char(' ')) +
           metrics.horizontalAdvance(kWidestNumber);
}

void ColumnLabel::paintEvent(QPaintEvent* event) {
    if (word_.isEmpty() || text() != lineText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    const int top = room.top();
    const int height = metrics.height();
    painter.drawText(QRect(room.left(), top, wordColumn(), height), Qt::AlignLeft | Qt::AlignTop, lead_);
    painter.drawText(QRect(wordColumn(), top, numberEnd() - wordColumn(), height), Qt::AlignLeft | Qt::AlignTop, word_);
    // A number wider than its column still reads whole, pushed right.
    const int end = std::max(numberEnd(), wordColumn() + metrics.horizontalAdvance(word_ + QLatin1Char(' ')) +
                                              metrics.horizontalAdvance(number_));
    painter.drawText(QRect(room.left(), top, end - room.left(), height), Qt::AlignRight | Qt::AlignTop, number_);
}

}  // namespace tarnholt
