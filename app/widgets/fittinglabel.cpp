// The fitting label's choice between wrapping and cutting.
#include "app/widgets/fittinglabel.h"

#include <QPainter>

namespace tarnholt {

namespace {
constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
}

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// QLabel::setText is not virtual, so a call through a QLabel pointer skips the tooltip and the
// signal.
void FittingLabel::setText(const QString& text) {
    // Compared before the base call replaces the old text; an equal text emits nothing.
    const bool changed = text != this->text();
    QLabel::setText(text);
    updateToolTip();
    if (changed) emit textChanged(text);
}

bool FittingLabel::isCut() const {
    const QRect wrapped = fontMetrics().boundingRect(contentsRect(), kWrapFlags, text());
    // Too many lines show in the height; a single word wider than the room, which wrapping cannot
    // break, shows in the width.
    return wrapped.height() > contentsRect().height() || wrapped.width() > contentsRect().width();
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect room = contentsRect();
    if (!isCut())
        painter.drawText(room, kWrapFlags, text());
    else
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // A new size can turn a wrapped text into a cut one, or back.
    updateToolTip();
}

void FittingLabel::updateToolTip() { setToolTip(isCut() ? text() : QString()); }

}  // namespace tarnholt
