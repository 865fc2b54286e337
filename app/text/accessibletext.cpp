// The compass's spoken direction and the direction lines as spoken.
#include "app/text/accessibletext.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace tarnholt {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("tarnholt::MainWindow", text); }

}  // namespace

QString compassAccessibleName(const std::optional<Offsets>& toItem) {
    if (!toItem) return tr("Compass: no item found");
    const Offsets& d = *toItem;
    if (d.dx == 0 && d.dy == 0) {
        if (d.du > 0) return tr("Compass: item straight below");
        if (d.du < 0) return tr("Compass: item straight above");
        return tr("Compass: item where the player stands");
    }
    // Eight sectors of 45 degrees, the first centred on east, counter-clockwise.
    static const char* const kPoints[] = {"east", "north-east", "north", "north-west",
                                          "west", "south-west", "south", "south-east"};
    const double degrees = std::atan2(static_cast<double>(d.dy), static_cast<double>(d.dx)) * 180.0 / std::numbers::pi;
    const int sector = static_cast<int>(std::floor((degrees + 360.0 + 22.5) / 45.0)) % 8;
    return tr("Compass: item to the %1").arg(tr(kPoints[sector]));
}

QString readoutAccessibleName(const QString& what, const QString& shown) {
    const QString value = shown.trimmed();
    return QStringLiteral("%1: %2").arg(what, value == QLatin1String("?") ? tr("unknown") : value);
}

QString spokenLine(const QString& shown) { return shown.simplified(); }

}  // namespace tarnholt
