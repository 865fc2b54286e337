// The core's word tables, marked for translation, and the direction and distance words made from values.
#include "app/text/corewords.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/text/gametext.h"
#include "directions/mapdots.h"
#include "savegame/kindwords.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Makes the window's translated words from the core's values. Fixed English phrases are looked up
// in one table and translated from there; directions, distances and places are put together from
// offsets, positions and the save's whereabouts. The longer texts build on the shorter ones: a
// direction line on directionWord(), the note of kept things on coreWords(), the reason for a
// missing map on placeText(). The functions share no changing state, so they may be called in any
// order.
struct CoreWords {
    Q_DECLARE_TR_FUNCTIONS(CoreWords)
};
// A context of its own for the words of direction and distance. The context is part of the key a
// translation is found by, so moving a phrase to another struct loses its translations.
struct Directions {
    Q_DECLARE_TR_FUNCTIONS(Directions)
};
// The context for the player's surroundings and for the reasons why no map is drawn.
struct Places {
    Q_DECLARE_TR_FUNCTIONS(Places)
};

// Every fixed phrase the core's tables hand the window, as the core spells
// it. A test holds the core's tables to this one.
constexpr const char* kPhrases[] = {
    // What a record is (savegame/kindwords.cpp, namefacts.cpp).
    QT_TRANSLATE_NOOP("CoreWords", "world"),
    QT_TRANSLATE_NOOP("CoreWords", "item"),
    QT_TRANSLATE_NOOP("CoreWords", "player character"),
    QT_TRANSLATE_NOOP("CoreWords", "player movement"),
    QT_TRANSLATE_NOOP("CoreWords", "player's view"),
    QT_TRANSLATE_NOOP("CoreWords", "3D object"),
    QT_TRANSLATE_NOOP("CoreWords", "light"),
    QT_TRANSLATE_NOOP("CoreWords", "flat"),
    QT_TRANSLATE_NOOP("CoreWords", "spell"),
    QT_TRANSLATE_NOOP("CoreWords", "guild membership"),
    QT_TRANSLATE_NOOP("CoreWords", "disease or poison"),
    QT_TRANSLATE_NOOP("CoreWords", "quest data"),
    QT_TRANSLATE_NOOP("CoreWords", "quest holder"),
    QT_TRANSLATE_NOOP("CoreWords", "monster"),
    QT_TRANSLATE_NOOP("CoreWords", "soul-trap effect"),
    QT_TRANSLATE_NOOP("CoreWords", "trapped soul"),
    QT_TRANSLATE_NOOP("CoreWords", "options"),
    QT_TRANSLATE_NOOP("CoreWords", "logbook"),
    QT_TRANSLATE_NOOP("CoreWords", "bank accounts"),
    QT_TRANSLATE_NOOP("CoreWords", "former class"),
    QT_TRANSLATE_NOOP("CoreWords", "former guild"),
    QT_TRANSLATE_NOOP("CoreWords", "blessing"),
    QT_TRANSLATE_NOOP("CoreWords", "potion recipe"),
    QT_TRANSLATE_NOOP("CoreWords", "door"),
    QT_TRANSLATE_NOOP("CoreWords", "treasure pile"),
    QT_TRANSLATE_NOOP("CoreWords", "marker"),
    QT_TRANSLATE_NOOP("CoreWords", "goods"),
    QT_TRANSLATE_NOOP("CoreWords", "town block"),
    QT_TRANSLATE_NOOP("CoreWords", "nonworld"),
    QT_TRANSLATE_NOOP("CoreWords", "quest place"),
    QT_TRANSLATE_NOOP("CoreWords", "quest person"),
    QT_TRANSLATE_NOOP("CoreWords", "hit effect"),
    QT_TRANSLATE_NOOP("CoreWords", "town block data"),
    QT_TRANSLATE_NOOP("CoreWords", "corpse"),
    QT_TRANSLATE_NOOP("CoreWords", "person"),
    QT_TRANSLATE_NOOP("CoreWords", "townsperson"),
    QT_TRANSLATE_NOOP("CoreWords", "dungeon block quarter"),
    QT_TRANSLATE_NOOP("CoreWords", "automap"),
    QT_TRANSLATE_NOOP("CoreWords", "container"),
    QT_TRANSLATE_NOOP("CoreWords", "pedestrian"),
    QT_TRANSLATE_NOOP("CoreWords", "item in repair"),
    QT_TRANSLATE_NOOP("CoreWords", "rented-room loot pile"),
    QT_TRANSLATE_NOOP("CoreWords", "stored building"),
    QT_TRANSLATE_NOOP("CoreWords", "random creature marker"),
    QT_TRANSLATE_NOOP("CoreWords", "fixed creature marker"),
    QT_TRANSLATE_NOOP("CoreWords", "(not a record)"),
    // How a held item is spoken of.
    QT_TRANSLATE_NOOP("CoreWords", "item carried by you"),
    QT_TRANSLATE_NOOP("CoreWords", "item carried by a monster"),
    QT_TRANSLATE_NOOP("CoreWords", "item in a treasure pile"),
    QT_TRANSLATE_NOOP("CoreWords", "item at a marker"),
    QT_TRANSLATE_NOOP("CoreWords", "item among goods"),
    QT_TRANSLATE_NOOP("CoreWords", "item on a corpse"),
    QT_TRANSLATE_NOOP("CoreWords", "item carried by a person"),
    QT_TRANSLATE_NOOP("CoreWords", "item carried by a townsperson"),
    QT_TRANSLATE_NOOP("CoreWords", "item in a container"),
    QT_TRANSLATE_NOOP("CoreWords", "item in a rented room"),
    QT_TRANSLATE_NOOP("CoreWords", "item carried by a quest person"),
    QT_TRANSLATE_NOOP("CoreWords", "item in your wagon"),
    QT_TRANSLATE_NOOP("CoreWords", "item in your house"),
    QT_TRANSLATE_NOOP("CoreWords", "item on your ship"),
    QT_TRANSLATE_NOOP("CoreWords", "item in your tavern room"),
    QT_TRANSLATE_NOOP("CoreWords", "item left for repair"),
    // Where a held item is, as its directions lead to its holder.
    QT_TRANSLATE_NOOP("CoreWords", "carried by you"),
    QT_TRANSLATE_NOOP("CoreWords", "carried by a monster"),
    QT_TRANSLATE_NOOP("CoreWords", "in a treasure pile"),
    QT_TRANSLATE_NOOP("CoreWords", "at a marker"),
    QT_TRANSLATE_NOOP("CoreWords", "among goods"),
    QT_TRANSLATE_NOOP("CoreWords", "on a corpse"),
    QT_TRANSLATE_NOOP("CoreWords", "carried by a person"),
    QT_TRANSLATE_NOOP("CoreWords", "carried by a townsperson"),
    QT_TRANSLATE_NOOP("CoreWords", "in a container"),
    QT_TRANSLATE_NOOP("CoreWords", "in a rented room"),
    QT_TRANSLATE_NOOP("CoreWords", "carried by a quest person"),
    QT_TRANSLATE_NOOP("CoreWords", "in your wagon"),
    QT_TRANSLATE_NOOP("CoreWords", "in your house"),
    QT_TRANSLATE_NOOP("CoreWords", "on your ship"),
    QT_TRANSLATE_NOOP("CoreWords", "in your tavern room"),
    QT_TRANSLATE_NOOP("CoreWords", "left for repair"),
    // Where the player keeps a thing, and the headings of such lists.
    QT_TRANSLATE_NOOP("CoreWords", "You carry it"),
    QT_TRANSLATE_NOOP("CoreWords", "You carry"),
    QT_TRANSLATE_NOOP("CoreWords", "In your wagon"),
    QT_TRANSLATE_NOOP("CoreWords", "In your house"),
    QT_TRANSLATE_NOOP("CoreWords", "On your ship"),
    QT_TRANSLATE_NOOP("CoreWords", "In your tavern room"),
    QT_TRANSLATE_NOOP("CoreWords", "Left for repair"),
    // A quest's things and its reward (savegame/quests.cpp, factions.cpp).
    QT_TRANSLATE_NOOP("CoreWords", "place"),
    QT_TRANSLATE_NOOP("CoreWords", "rewarded"),
    QT_TRANSLATE_NOOP("CoreWords", "not rewarded"),
    // Why a text is not searched for (savegame/searchtext.cpp).
    QT_TRANSLATE_NOOP("CoreWords",
                      "the search text holds a control character, which no item's name has; type the name's letters"),
};

// Returns the table's own pointer, not the caller's text: tr() needs a null-terminated string,
// which a string_view need not be. The match is exact, capitals included, so "In your wagon" and
// "in your wagon" are two entries.
const char* findPhrase(std::string_view english) {
    for (const char* phrase : kPhrases)
        if (english == phrase) return phrase;
    return nullptr;
}

}  // namespace

// A text that is not in the table is shown as it came, read as UTF-8, so a missing entry appears
// in English and does not vanish.
QString coreWords(std::string_view english) {
    if (const char* phrase = findPhrase(english)) return CoreWords::tr(phrase);
    return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}

// Tells whether the table has the phrase, not whether the language in use has a translation for
// it.
bool isCoreWord(std::string_view english) { return findPhrase(english) != nullptr; }

QString directionLead() { return Directions::tr("Go", "the first word of a direction line: Go East 900"); }

// Only the sign counts, and zero goes with the negative side: West, South or Up. The callers rely
// on there being a word for every offset, as a line with 0 still names a direction.
QString directionWord(Axis axis, std::int64_t offset) {
    // U grows downward, so a larger U than the player's is below.
    switch (axis) {
    case Axis::EastWest: return offset > 0 ? Directions::tr("East") : Directions::tr("West");
    case Axis::NorthSouth: return offset > 0 ? Directions::tr("North") : Directions::tr("South");
    case Axis::UpDown: return offset > 0 ? Directions::tr("Down") : Directions::tr("Up");
    }
    // Reached only by a value that no case names.
    return {};
}

QStringList directionWords() {
    QStringList words;
    // The offsets 1 and 0 are enough to draw both words of an axis, as zero takes the second. The
    // list is East, West, North, South, Down, Up; a change to how directionWord() treats zero
    // would put one word in twice.
    for (Axis axis : {Axis::EastWest, Axis::NorthSouth, Axis::UpDown})
        words << directionWord(axis, 1) << directionWord(axis, 0);
    return words;
}

QString directionLine(Axis axis, std::int64_t offset) {
    // The word already tells the sign, so the number goes without it: -1800 on the east-west axis
    // gives "Go West 1800". The two words are filled in by one call and the number by the next,
    // when only %3 is left.
    return QStringLiteral("%1 %2 %3").arg(directionLead(), directionWord(axis, offset)).arg(std::llabs(offset));
}

// For an axis whose offset is not known. Each line is one whole phrase to translate, not put
// together from directionWord(), as neither word of the pair can be chosen.
QString unknownDirectionLine(Axis axis) {
    switch (axis) {
    case Axis::EastWest: return Directions::tr("Go East-West ?");
    case Axis::NorthSouth: return Directions::tr("Go North-South ?");
    case Axis::UpDown: return Directions::tr("Go Up-Down ?");
    }
    return {};
}

// Each part keeps its number inside the translated phrase, so that a language may put the number
// before the word. The parts are then joined by a phrase that can be reordered too.
QString wayText(const Offsets& d) {
    const auto part = [](Axis axis, std::int64_t offset) {
        switch (axis) {
        case Axis::EastWest:
            // Zero falls to the second word here as in directionWord(), so the two must change
            // together or the line and the way would disagree.
            return (offset > 0 ? Directions::tr("East %1") : Directions::tr("West %1")).arg(std::llabs(offset));
        case Axis::NorthSouth:
            return (offset > 0 ? Directions::tr("North %1") : Directions::tr("South %1")).arg(std::llabs(offset));
        case Axis::UpDown:
            return (offset > 0 ? Directions::tr("Down %1") : Directions::tr("Up %1")).arg(std::llabs(offset));
        }
        return QString();
    };
    // All three parts go in with one arg() call, which does not look for place markers in the text
    // it has just put in.
    return Directions::tr("%1, %2, %3", "the way on each axis: East 2048, South 0, Up 256")
        .arg(part(Axis::EastWest, d.dx), part(Axis::NorthSouth, d.dy), part(Axis::UpDown, d.du));
}

QString blockDistanceText(const MapPos& item, const MapPos& player) {
    // The item's U comes first, so that a positive difference means the item is below, as
    // blockDistanceWords() expects.
    return blockDistanceWords(BlocksBetween(item, player), Delta(item.U, player.U));
}

// Expects the distance before rounding: a value rounded to 0.0 could not be told from a true zero,
// and an item a few units off would be called straight above or below.
QString blockDistanceWords(double unrounded, std::int64_t unitsBelow) {
    // Words for what three zeros or two would hide. U grows downward.
    if (unrounded == 0) {
        return unitsBelow == 0  ? Directions::tr("at the same spot as you")
               : unitsBelow > 0 ? Directions::tr("straight below you")
                                : Directions::tr("straight above you");
    }
    // Rounds to tenths, halves away from zero: 0.04 becomes 0 and reads "less than 0.1 blocks
    // away", 0.05 becomes 0.1, and 2.26 becomes 2.3.
    const double blocks = std::round(unrounded * 10) / 10;
    if (blocks == 0) return Directions::tr("less than 0.1 blocks away");
    // The core's own rounding, in the window's way of writing a decimal; the
    // whole blocks choose the plural, for the languages that say "1,5 bloc".
    return Directions::tr("about %1 blocks away", nullptr, static_cast<int>(blocks))
        .arg(QLocale().toString(blocks, 'f', 1));
}

namespace {

// The player's surroundings, as a line begins with them or as they follow
// "this save is".
QString whereWords(const SaveWhere& where, bool inSentence) {
    // Asked before the wilderness, so a dungeon is called a dungeon even when its location index
    // is kWilderness.
    if (where.environment == Environment::Dungeon)
        return inSentence ? Places::tr("in a dungeon") : Places::tr("In a dungeon");
    // Comes before the switch, so the wilderness wins over both "outside" and "in a building".
    if (where.locationIndex == kWilderness)
        return inSentence ? Places::tr("in the wilderness") : Places::tr("In the wilderness");
    // The dungeon has returned above; whatever is neither outside nor a building ends in the
    // default, so an unforeseen value still gets words.
    switch (where.environment) {
    case Environment::Outside: return inSentence ? Places::tr("outside") : Places::tr("Outside");
    case Environment::Building: return inSentence ? Places::tr("in a building") : Places::tr("In a building");
    default:
        return inSentence ? Places::tr("somewhere the save does not name")
                          : Places::tr("Somewhere the save does not name");
    }
}

// Adds to the surroundings what is known of name and region, from the fullest form to the barest;
// whereWords() alone always gives a text.
QString placeText(const Place& place, bool inSentence) {
    const QString where = whereWords(place.where, inSentence);
    // A name that is present but empty counts as none, or the line would end in a bare colon.
    const bool named = place.name && !place.name->empty();
    // The same order as in whereWords(): a dungeon is never wilderness. The two must agree, as
    // this picks the punctuation that follows those words.
    const bool wilderness = place.where.environment != Environment::Dungeon && place.where.locationIndex == kWilderness;
    const QString region = fromGameText(place.regionName);
    // One arg() call for all the texts, so a percent sign in a name from the game is not taken for
    // a place marker.
    if (named && !region.isEmpty())
        return Places::tr("%1: %2, %3", "where: the place's name, its region")
            .arg(where, fromGameText(*place.name), region);
    if (named) return Places::tr("%1: %2", "where: the place's name").arg(where, fromGameText(*place.name));
    if (region.isEmpty()) return where;
    // In the wilderness the region stands in the name's place, after a colon; elsewhere it follows
    // a comma, as in "In a building, " and the region.
    return wilderness ? Places::tr("%1: %2", "where: the place's name").arg(where, region)
                      : Places::tr("%1, %2", "where, the region").arg(where, region);
}

}  // namespace

// The form that begins a line, with a capital; noMapWords() uses the other inside a sentence.
QString placeText(const Place& place) { return placeText(place, false); }

// Groups the things by the heading of their container, headings in the order first met and names
// in the order given. A sword carried, a shield in the wagon and a ring carried give "You carry:
// sword, ring. In your wagon: shield." No things give an empty text.
QString carriedNote(const std::vector<CarriedThing>& carried) {
    std::vector<std::pair<std::string_view, QStringList>> places;
    for (const CarriedThing& t : carried) {
        const std::string_view heading = CarriedPlaceOf(t.container).heading;
        // A search through a vector and not a map, which would sort the headings and lose the
        // order they came in.
        auto place = std::find_if(places.begin(), places.end(), [&](const auto& p) { return p.first == heading; });
        // Takes the iterator insert() returns, since growing the vector makes the old one invalid.
        if (place == places.end()) place = places.insert(places.end(), {heading, {}});
        // Equal names are not merged: two things of one name are listed twice.
        place->second << fromGameText(t.name);
    }
    QStringList note;
    for (const auto& [heading, names] : places)
        note << CoreWords::tr("%1: %2.", "where the player keeps them: their names")
                    .arg(coreWords(heading), names.join(CoreWords::tr(", ", "between the names of kept things")));
    return note.join(QLatin1Char(' '));
}

// Gives the first reason that applies, from the general to the particular: not in a dungeon, no
// game folder, no dungeon named, a file that did not read. Each check counts on the earlier ones
// having been passed.
QString noMapWords(const DungeonMap& map) {
    const Place& p = map.place;
    if (p.where.environment != Environment::Dungeon)
        return Places::tr("The map draws dungeons; this save is %1").arg(placeText(p, true));
    // Without the folder nothing later could be read, so this is told first. If mapsUnopened is
    // set, its path and reason are added in brackets.
    if (!p.arena2) {
        const QString needs = Places::tr("The map needs the game's ARENA2 folder beside the saves");
        if (!p.mapsUnopened) return needs;
        return Places::tr("%1 (%2: %3)", "why there is no map (the file: why it did not open)")
            .arg(needs, fromUtf8(p.mapsUnopened->path), fromUtf8(p.mapsUnopened->reason));
    }
    // An empty `missing` means no file is to blame, so the save itself names none. With text in
    // `missing`, that text is the better answer and is given below.
    if (!p.dungeon && p.missing.empty()) return Places::tr("The save names no dungeon");
    // A file of the game's that did not read, in the reader's own words.
    return fromUtf8(map.why.empty() ? p.missing : map.why);
}

}  // namespace tarnholt
