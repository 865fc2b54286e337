#pragma once

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/canvas.h"
#include "ui/colors.h"

namespace tarnholt::ui {

using Handler = std::function<void()>;

// Forms are designed in pixels at 120 pixels per inch and scaled as a whole to
// the screen, as designed forms always were.
inline constexpr double kDesignDpi = 120.0;
double ScreenScale();

// "MS Sans Serif" at a pixel height, or a face of like widths, or the
// system's sans-serif face where none is installed. A negative height is the
// character height in pixels.
QFont DesignFont(int height, double scale);

class TForm : public QWidget {
public:
    TForm(const char* name, double scale, QWidget* parent = nullptr);
    double Scale() const { return scale_; }
    int Scaled(int designPixels) const;
    // Places a control at its designed position and size.
    void Place(QWidget* control, int left, int top, int width, int height) const;
    // Places the window itself; its size is scaled, its place on screen is not.
    void PlaceForm(int left, int top, int width, int height);

private:
    double scale_;
};

class TLabel : public QLabel {
public:
    TLabel(const char* name, TForm* form);
    // Captions are shown as plain text: a name from a save file is never markup.
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetFontColor(TColor color);
    // Sized to the caption unless fixed; fixed labels right-align their text.
    void SetFixed(bool fixed);

private:
    bool fixed_ = false;
};

class TBitBtn : public QPushButton {
public:
    TBitBtn(const char* name, TForm* form);
    // Repainted at once, so that "Wait" shows while a handler is busy.
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetFontColor(TColor color);
    QColor FontColor() const;
    void OnClick(Handler handler);
};

// OnClick runs for every mouse click on an entry, the selected one included,
// and for every change of the selection by keyboard; never when the program
// sets the selection itself.
class TListBox : public QListWidget {
public:
    TListBox(const char* name, TForm* form);
    void Clear() { clear(); }
    void AddAll(const QStringList& entries) { addItems(entries); }
    int Count() const { return count(); }
    QString Entry(int index) const;
    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int index);
    void SetItemHeight(int designPixels);
    void OnClick(Handler handler) { onClick_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fire();
    TForm* form_;
    Handler onClick_;
};

class TEdit : public QLineEdit {
public:
    TEdit(const char* name, TForm* form);
    QString Text() const { return text(); }
    // Runs OnChange when the text differs from what it held.
    void SetText(const QString& value) { setText(value); }
    // OnChange runs on every change of the text, typed or set.
    void OnChange(Handler handler);
};

class TMemo : public QPlainTextEdit {
public:
    TMemo(const char* name, TForm* form);
    void SetLines(const QStringList& lines);
    QStringList Lines() const;
};

// An image that shows its own canvas, a bitmap as large as the image.
class TImage : public QWidget {
public:
    TImage(const char* name, TForm* form);
    // Made anew, blank, only when the image's size has changed.
    TCanvas& Canvas();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};

}  // namespace tarnholt::ui
