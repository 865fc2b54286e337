// The one table of region names.

#include "gamedata/regions.h"

#include <array>

#include "gamedata/maps.h"

namespace tarnholt {

namespace {

// Turns a region number into its name, the position in this table being the number (0 is "Alik'r
// Desert", 23 is "Wayrest"), so an entry may not be moved, and one left out would shift all those
// after it and leave an empty name at the end without a compile error.
constexpr std::array<std::string_view, kRegionCount> kRegionNames = {
    "Alik'r Desert",
    "Dragontail Mountains",
    "Glenpoint Foothills",
    "Daggerfall Bluffs",
    "Yeorth Burrowland",
    "Dwynnen",
    "Ravennian Forest",
    "Devilrock",
    "Malekna Forest",
    "Isle of Balfiera",
    "Bantha",
    "Dak'fron",
    "Islands in the Western Iliac Bay",
    "Tamarilyn Point",
    "Lainlyn Cliffs",
    "Bjoulsae River",
    "Wrothgarian Mountains",
    "Daggerfall",
    "Glenpoint",
    "Betony",
    "Sentinel",
    "Anticlere",
    "Lainlyn",
    "Wayrest",
    "Gen Tem High Rock village",
    "Gen Rai Hammerfell village",
    "Orsinium Area",
    "Skeffington Wood",
    "Hammerfell bay coast",
    "Hammerfell sea coast",
    "High Rock bay coast",
    "High Rock sea coast",
    "Northmoor",
    "Menevia",
    "Alcaire",
    "Koegria",
    "Bhoriane",
    "Kambria",
    "Phrygias",
    "Urvaius",
    "Ykalon",
    "Daenia",
    "Shalgora",
    "Abibon-Gora",
    "Kairou",
    "Pothago",
    "Myrkwasa",
    "Ayasofya",
    "Tigonus",
    "Kozanset",
    "Satakalaam",
    "Totambu",
    "Mournoth",
    "Ephesus",
    "Santaki",
    "Antiphyllos",
    "Bergama",
    "Gavaudon",
    "Tulune",
    "Glenumbra Moors",
    "Ilessan Hills",
    "Cybiades",
};

}  // namespace

// Both ends are checked because the number is signed: -1 cast to size_t would index far outside
// the table. The view returned points at a string literal and stays valid for the whole run.
std::optional<std::string_view> RegionName(int region) {
    if (region < 0 || region >= kRegionCount) return std::nullopt;
    return kRegionNames[static_cast<std::size_t>(region)];
}

}  // namespace tarnholt
