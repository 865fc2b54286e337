#include "app/widgets/designsize.h"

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

QFont designFont(int height, double scale) {
    QFont font;
    // Then the faces nearest its widths, so that designed lines still fit;
    // failing those, the system's sans-serif face.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, scaled(std::abs(height), scale)));
    return font;
}

QFont smallTextFont(double scale) {
    QFont font = designFont(-15, scale);
    font.setPixelSize(std::max(kSmallTextMinPixels, font.pixelSize()));
    return font;
}

}  // namespace tarnholt
