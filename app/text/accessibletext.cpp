// The compass's spoken direction and the direction lines as spoken.
#include "app/text/accessibletext.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace tarnholt {

namespace {

// Turns offsets and readouts into phrases for a screen reader. The compass phrase is chosen from
// the signs and the angle of the offsets, while the other two functions only tidy text that is
// already shown. The struct gives the phrases their translation context.
struct AccessibleText {
    Q_DECLARE_TR_FUNCTIONS(AccessibleText)
};

}  // namespace

QString compassAccessibleName(const std::optional<Offsets>& toItem) {
    if (!toItem) return AccessibleText::tr("Compass: no item found");
    const Offsets& d = *toItem;
    // Handled first, as atan2(0, 0) gives 0 and would be spoken as east.
    if (d.dx == 0 && d.dy == 0) {
        if (d.du > 0) return AccessibleText::tr("Compass: item straight below");
        if (d.du < 0) return AccessibleText::tr("Compass: item straight above");
        return AccessibleText::tr("Compass: item where the player stands");
    }
    // Eight sectors of 45 degrees, the first centred on east, counter-clockwise.
    static const char* const kPoints[] = {
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the east"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the north-east"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the north"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the north-west"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the west"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the south-west"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the south"),
        QT_TRANSLATE_NOOP("AccessibleText", "Compass: item to the south-east"),
    };
    const double degrees = std::atan2(static_cast<double>(d.dy), static_cast<double>(d.dx)) * 180.0 / std::numbers::pi;
    // Adding 360 keeps the value positive, and 22.5 centres each sector. For dx 100 and dy -100
    // the angle is -45, and 337.5 / 45 floors to 7, south-east; due east gives 8, which the
    // remainder brings back to 0.
    const int sector = static_cast<int>(std::floor((degrees + 360.0 + 22.5) / 45.0)) % 8;
    return AccessibleText::tr(kPoints[sector]);
}

QString readoutAccessibleName(const QString& what, const QString& shown) {
    const QString value = shown.trimmed();
    return QStringLiteral("%1: %2").arg(what, value == QLatin1String("?") ? AccessibleText::tr("unknown") : value);
}

QString spokenLine(const QString& shown) { return shown.simplified(); }

}  // namespace tarnholt
