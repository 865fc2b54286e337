// The direction lines' columns.
#include "app/widgets/columnlabel.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace tarnholt {

namespace {

// The words a line may hold, and its widest number.
const QStringList& directionWords() {
    static const QStringList words = {QStringLiteral("East"),  QStringLiteral("West"), QStringLiteral("North"),
                                      QStringLiteral("South"), QStringLiteral("Up"),   QStringLiteral("Down")};
    return words;
}
// Seven digits: the farthest a dungeon's things lie apart.
const QString kWidestNumber = QStringLiteral("0000000");

}  // namespace

int ColumnLabel::wordColumn() const {
    const QFontMetrics metrics(font());
    return metrics.horizontalAdvance(QStringLiteral("Go ")) + contentsMargins().left();
}

int ColumnLabel::numberEnd() const {
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& word : directionWords()) widest = std::max(widest, metrics.horizontalAdvance(word));
    return wordColumn() + widest + metrics.horizontalAdvance(QLatin1Char(' ')) +
           metrics.horizontalAdvance(kWidestNumber);
}

void ColumnLabel::paintEvent(QPaintEvent* event) {
    const QStringList parts = text().simplified().split(QLatin1Char(' '));
    bool number = false;
    if (parts.size() == 3) parts[2].toLongLong(&number);
    if (!number || parts[0] != QLatin1String("Go") || !directionWords().contains(parts[1])) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    const int top = room.top();
    const int height = metrics.height();
    painter.drawText(QRect(room.left(), top, wordColumn(), height), Qt::AlignLeft | Qt::AlignTop, parts[0]);
    painter.drawText(QRect(wordColumn(), top, numberEnd() - wordColumn(), height), Qt::AlignLeft | Qt::AlignTop,
                     parts[1]);
    // A number wider than its column still reads whole, pushed right.
    const int end = std::max(numberEnd(), wordColumn() + metrics.horizontalAdvance(parts[1] + QLatin1Char(' ')) +
                                              metrics.horizontalAdvance(parts[2]));
    painter.drawText(QRect(room.left(), top, end - room.left(), height), Qt::AlignRight | Qt::AlignTop, parts[2]);
}

}  // namespace tarnholt
