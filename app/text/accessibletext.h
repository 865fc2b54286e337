#pragma once

// What a screen reader says of the compass and of the direction lines.

#include <QString>
#include <optional>

#include "directions/readout.h"

namespace tarnholt {

// What a screen reader says for the compass: "Compass: item to the
// south-east", the direction among eight that the needle points in, or where
// the item lies when the needle has none to point in.
QString compassAccessibleName(const std::optional<Offsets>& toItem);

// A readout as one phrase, "Player east-west: -654321"; "?" is said as "unknown".
QString readoutAccessibleName(const QString& what, const QString& shown);

// A line of the window's fixed-width text without its padding: "Go East 1800".
QString spokenLine(const QString& shown);

}  // namespace tarnholt
