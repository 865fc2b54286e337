// The search box's accessible interface and its select-all on focus.
#include "app/widgets/searchboxaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include "app/widgets/ownaccessible.h"

namespace tarnholt {

namespace {

// Dynamic property that tells searchBoxFactory which line edits get the interface below.
constexpr char kReadWhole[] = "tarnholtReadWhole";

// What Qt's line edit interface offers, but for the attribute run.
class SearchBoxAccessible final : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    // An object connected to either of these signals is reported as controlled by the box.
    explicit SearchBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The text calls are reached through this cast alone. Each pointer must be cast to its own
    // base before it becomes void*, as the bases lie at different addresses within the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The typed text is the box's value; its name and description still come from the base class.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        // Exactly one of readOnly and editable is set, by the box's mode at the time of the query.
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // A line edit has no attributes: one empty run covers all of it.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, with index 0; any other index, or no selection,
        // leaves both offsets at 0.
        if (selectionIndex != 0 || !box()->hasSelectedText()) return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one there is.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) box()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // The interface gives an end offset and the box wants a length: 3 to 7 becomes start 3,
        // length 4.
        if (selectionIndex == 0) box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // The end is exclusive: 0 to 5 of "Longsword" is "Longs". A reversed range is turned away
        // first because mid takes a length of -1 as "up to the end", so 5 to 4 would return the
        // tail.
        if (startOffset > endOffset) return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    // Measured from the caret, which the box places itself, scrolled or not.
    QRect characterRect(int offset) const override {
        const QString all = box()->text();
        // The offset just past the last character is a valid caret place but has no character, so
        // it gets an empty rectangle.
        if (offset < 0 || offset >= all.size()) return {};
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret's x already includes any scrolling, so only the distance between the two
        // offsets is added. With characters 7 wide and the caret at offset 4, x 40, offset 2 lies
        // at 40 + 14 - 28 = 26.
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(box()->cursorPosition()));
        // The accessible interface works in screen coordinates, the box in its own; offsetAtPoint
        // maps the other way.
        return {box()->mapToGlobal(QPoint(x, caret.y())),
                QSize(metrics.horizontalAdvance(all.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The box scrolls to keep its caret in view, so moving to the end and then to the start
        // shows both if they fit, and the start if they don't. The caret is left at startIndex.
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    // -2 is the caret's offset.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // The base class finds the boundaries from text() and characterCount() and needs a real
        // offset, so atCaret resolves -2 first, here and in the two methods below.
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundary, startOffset, endOffset);
    }

    // This and the two edits below change a copy of the text and set it whole. As with any
    // setText, the box emits textChanged but not textEdited, and its caret goes to the end.
    void deleteText(int startOffset, int endOffset) override {
        box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override { box()->setText(box()->text().insert(offset, text)); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because searchBoxFactory makes this interface for line edits only.
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    // Other offsets, -1 among them, pass through unchanged.
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// Both the class name and the mark must match; null leaves an unmarked line edit to Qt's own
// interface.
QAccessibleInterface* searchBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && object && object->property(kReadWhole).toBool())
        return new SearchBoxAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

// The box selects all inside its focus-in, before Qt tells of the focus. It
// is handed the focus as if by any other means, and selects all after.
class SelectAfterFocus final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        auto* box = static_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byKeyboard =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        // These are the cases in which the line edit would not select all by itself: focus by
        // mouse or from code, a selection already there, or an input mask. The event then goes on
        // to the box untouched.
        if (!byKeyboard || box->hasSelectedText() || !box->inputMask().isEmpty()) return false;
        // The replacement passes through this same filter, but its reason is not a keyboard one,
        // so it is let through to the box and doesn't loop.
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &plain);
        // Queued, the selection waits for the event loop, by when the focus has been told. With
        // the box as the receiver, the call is dropped if the box is destroyed first.
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        // Stops the first event; otherwise the box would handle two focus-ins and select all in
        // the second.
        return true;
    }
};

}  // namespace

void readWholeAndOnce(QLineEdit* box) {
    useOwnAccessible<SearchBoxAccessible>(box, kReadWhole, searchBoxFactory);
    // The box is the filter's parent, so the filter is destroyed with it.
    box->installEventFilter(new SelectAfterFocus(box));
}

}  // namespace tarnholt
