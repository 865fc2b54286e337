/*
 * Implements a form and its controls over Qt widgets, with layouts and fonts given in design
 * pixels. A form keeps one scale, which converts positions and sizes and also sizes the fonts.
 * User actions reach a plain Handler, by Qt signals for buttons and edits and by overridden event
 * methods for the list. TImage paints from a bitmap that it makes on demand.
 */
#include "ui/controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <cmath>
#include <cstdlib>

namespace tarnholt::ui {

// A 96 dpi screen gives 96 / 120 = 0.8; with no screen the design size is kept.
double ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / kDesignDpi : 1.0;
}

QFont DesignFont(int height, double scale) {
    QFont font;
    // Then the faces nearest its widths, so that designed lines still fit;
    // failing those, the system's sans-serif face.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    // The sign of the height is dropped: -17 at scale 0.8 is 13.6, rounded to 14. The minimum of 1
    // is there because Qt rejects a pixel size of zero.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(height) * scale))));
    return font;
}

namespace {

void SetTextColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(role, ToQColor(color));
    widget->setPalette(palette);
}

// Overrides the row height alone; the width still comes from the entry's content.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

TForm::TForm(const char* name, double scale, QWidget* parent) : QWidget(parent), scale_(scale) {
    setObjectName(QString::fromLatin1(name));
    // Child controls that set no font of their own, such as TMemo, inherit this one.
    setFont(DesignFont(-13, scale));
}

int TForm::Scaled(int designPixels) const { return static_cast<int>(std::lround(designPixels * scale_)); }

void TForm::Place(QWidget* control, int left, int top, int width, int height) const {
    control->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

void TForm::PlaceForm(int left, int top, int width, int height) {
    move(left, top);
    resize(Scaled(width), Scaled(height));
}

TLabel::TLabel(const char* name, TForm* form) : QLabel(form) {
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(DesignFont(-17, form->Scale()));
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    // Must follow setText, since the size hint measures the current text.
    if (!fixed_) resize(sizeHint());
}

void TLabel::SetFontColor(TColor color) { SetTextColor(this, QPalette::WindowText, color); }

// Does not resize the label; one that is no longer fixed fits its text again at the next
// SetCaption.
void TLabel::SetFixed(bool fixed) {
    fixed_ = fixed;
    setAlignment((fixed ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

TBitBtn::TBitBtn(const char* name, TForm* form) : QPushButton(form) {
    setObjectName(QString::fromLatin1(name));
    setAutoDefault(false);
    setFont(DesignFont(-17, form->Scale()));
}

void TBitBtn::SetCaption(const QString& caption) {
    setText(caption);
    // repaint() draws before it returns, whereas update() would wait for the event loop that a
    // busy handler holds up.
    if (isVisible()) repaint();
}

void TBitBtn::SetFontColor(TColor color) {
    SetTextColor(this, QPalette::ButtonText, color);
    if (isVisible()) repaint();
}

QColor TBitBtn::FontColor() const { return palette().color(QPalette::ButtonText); }

// Each call adds a connection, so a second handler runs as well as the first, unlike
// TListBox::OnClick, which replaces it.
void TBitBtn::OnClick(Handler handler) { connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { h(); }); }

TListBox::TListBox(const char* name, TForm* form) : QListWidget(form), form_(form) {
    setObjectName(QString::fromLatin1(name));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setFont(DesignFont(-17, form->Scale()));
    SetTextColor(this, QPalette::Text, clBlack);
}

QString TListBox::Entry(int index) const {
    const QListWidgetItem* entry = item(index);
    // An index out of range, including the -1 that ItemIndex() returns when no row is current,
    // gives an empty string.
    return entry ? entry->text() : QString();
}

void TListBox::SetItemIndex(int index) {
    // Setting the selection from code never counts as the user's click.
    const QSignalBlocker quiet(this);
    setCurrentRow(index);
}

void TListBox::SetItemHeight(int designPixels) {
    // The view does not own its delegate; the list as parent keeps it alive and deletes it.
    setItemDelegate(new FixedHeightDelegate(form_->Scaled(designPixels), this));
}

void TListBox::Fire() {
    if (onClick_) onClick_();
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // Read before the base class handles the press, which may move the current row.
    const int before = currentRow();
    QListWidget::mousePressEvent(event);
    const bool onEntry = itemAt(event->position().toPoint()) != nullptr;
    // Clicking the current row 2 again leaves the row unchanged but still fires, because the left
    // button hit an entry. Another button fires only if the row moved. The single condition keeps
    // it to one call per press.
    if ((event->button() == Qt::LeftButton && onEntry) || currentRow() != before) Fire();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = currentRow();
    QListWidget::mouseMoveEvent(event);
    // Dragging over entries can move the current row; moves within the same row stay silent.
    if (currentRow() != before) Fire();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Keys that leave the row as it was, such as Down on the last entry, do not fire.
    if (currentRow() != before) Fire();
}

TEdit::TEdit(const char* name, TForm* form) : QLineEdit(form) {
    setObjectName(QString::fromLatin1(name));
    setFont(DesignFont(-17, form->Scale()));
    SetTextColor(this, QPalette::Text, clBlack);
}

void TEdit::OnChange(Handler handler) {
    connect(this, &QLineEdit::textChanged, this, [h = std::move(handler)] { h(); });
}

TMemo::TMemo(const char* name, TForm* form) : QPlainTextEdit(form) {
    setObjectName(QString::fromLatin1(name));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::SetLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

// Splits at line breaks in the text, not where the display wraps. An empty memo gives one empty
// string, not an empty list.
QStringList TMemo::Lines() const { return toPlainText().split(QLatin1Char('\n')); }

TImage::TImage(const char* name, TForm* form) : QWidget(form) {
    setObjectName(QString::fromLatin1(name));
    // Tells Qt not to clear the background first, as paintEvent covers the whole widget with the
    // canvas.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCanvas& TImage::Canvas() {
    // A changed pixel ratio also brings a new canvas. The old drawing, pen and brush go with the
    // old one, so don't keep the returned reference across a resize.
    if (!canvas_ || QSize(canvas_->Width(), canvas_->Height()) != size() ||
        canvas_->Image().devicePixelRatio() != devicePixelRatioF())
        canvas_ = std::make_unique<TCanvas>(size(), devicePixelRatioF());
    return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Going through Canvas() means a resized image shows white until it is drawn again.
    painter.drawImage(0, 0, Canvas().Image());
}

}  // namespace tarnholt::ui
