#pragma once

// The languages the window speaks, for tests that run in each: English (the
// sources' own, with its plurals), German and French.

#include <QLocale>
#include <array>

namespace tarnholt::test {

inline constexpr std::array<const char*, 3> kLanguages = {"en_GB", "de_DE", "fr_FR"};

}  // namespace tarnholt::test
