/*
 * Turns a named colour into a QColor, either a fixed RGB value or one read from the palette at the
 * time of the call, so a stored result misses later palette changes.
 */
#include "ui/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace tarnholt::ui {

QColor ToQColor(TColor color) {
    switch (color) {
        case clBlack: return QColor(0x00, 0x00, 0x00);
        case clRed: return QColor(0xFF, 0x00, 0x00);
        case clGreen: return QColor(0x00, 0x80, 0x00);
        case clLime: return QColor(0x00, 0xFF, 0x00);
        case clNavy: return QColor(0x00, 0x00, 0x80);
        case clYellow: return QColor(0xFF, 0xFF, 0x00);
        case clWhite: return QColor(0xFF, 0xFF, 0xFF);
        case clBtnFace: return QGuiApplication::palette().color(QPalette::Button);
        case clWindowText: return QGuiApplication::palette().color(QPalette::WindowText);
    }
    // A value outside the enum yields an invalid QColor.
    return {};
}

}  // namespace tarnholt::ui
