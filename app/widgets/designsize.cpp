// Design pixels to screen pixels, the design fonts and the fitted scale.
#include "app/widgets/designsize.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarnholt {

double screenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() / kDesignDpi : 1.0;
}

int scaled(int designPixels, double scale) { return static_cast<int>(std::lround(designPixels * scale)); }

double fittedScale(double scale, QSize design, QSize room, QSize frame) {
    if (design.isEmpty() || room.isEmpty()) return scale;
    const QSize inside = room - frame;
    const double across = static_cast<double>(inside.width()) / design.width();
    const double down = static_cast<double>(inside.height()) / design.height();
    // Below half the texts would be held at their least sizes in rooms far
    // too small for them; a screen that small is beyond help.
    return std::clamp(std::min({scale, across, down}), std::min(scale, 0.5), scale);
}

QFont designFont(int height, double scale) {
    QFont font;
    // Then the faces nearest its widths, so that designed lines still fit;
    // failing those, the system's sans-serif face.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    // Rounded down: a text rounded up would outgrow the room scaled with it,
    // as "Player" does its 48 design pixels at 0.92.
    // Never smaller than the platform's own text: a window too small for
    // that lays out smaller rooms, never smaller letters.
    font.setPixelSize(std::max(platformTextPixels(), static_cast<int>(std::floor(std::abs(height) * scale + 1e-9))));
    return font;
}

int platformTextPixels() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 1;
    return std::max(1, QFontInfo(QGuiApplication::font()).pixelSize());
}

QFont smallTextFont(double scale) {
    QFont font = designFont(-15, scale);
    font.setPixelSize(std::max(kSmallTextMinPixels, font.pixelSize()));
    return font;
}

}  // namespace tarnholt
