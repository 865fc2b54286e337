#pragma once

// A label that wraps or cuts its text to fit its place, the whole text in a tooltip.

#include <QLabel>

namespace tarnholt {

// A plain-text label that keeps to its place: its text wraps at word breaks
// when the lines fit the label's height, and is otherwise cut with "..." on
// one line, the whole text then shown in a tooltip. text() is always whole.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittingLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    bool isCut() const;

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();
};

}  // namespace tarnholt
