// The map's words for its marks, each made whole so that a language may order it as it speaks.
#include "app/map/markwords.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdlib>

#include "app/text/corewords.h"
#include "app/text/gametext.h"

namespace tarnholt {

namespace {

// Turns a mark's layout values into translated sentences: the player's mark gets a facing and a
// block, and other marks get a name, way, height and distance, then wrappers for role, place, kind
// and quest. Whole phrases are translated rather than single words, and each wrapper takes the
// text so far as its argument, so the order of the steps sets how the sentence nests. This type
// supplies the translation context, whose name must equal the one in the marked facing strings or
// their lookup fails.
struct MapWords {
    Q_DECLARE_TR_FUNCTIONS(MapWords)
};

// Where the player faces, clockwise from north in eight sectors.
QString facingWords(double degrees) {
    static const char* const kPoints[] = {
        QT_TRANSLATE_NOOP("MapWords", "You, facing north"), QT_TRANSLATE_NOOP("MapWords", "You, facing north-east"),
        QT_TRANSLATE_NOOP("MapWords", "You, facing east"),  QT_TRANSLATE_NOOP("MapWords", "You, facing south-east"),
        QT_TRANSLATE_NOOP("MapWords", "You, facing south"), QT_TRANSLATE_NOOP("MapWords", "You, facing south-west"),
        QT_TRANSLATE_NOOP("MapWords", "You, facing west"),  QT_TRANSLATE_NOOP("MapWords", "You, facing north-west"),
    };
    // Adding half a sector centres each on its direction: 350 gives 372.5 / 45, floored to 8, and
    // 8 % 8 = 0, north. Negative angles leave a negative remainder: -30 floors to -1, which the
    // next line turns into 7, north-west.
    const int sector = static_cast<int>(std::floor((degrees + 22.5) / 45.0)) % 8;
    return MapWords::tr(kPoints[sector < 0 ? sector + 8 : sector]);
}

QString playerWords(const LayoutMark& you, const MapLayout& layout) {
    // Without a known facing the mark is simply "You".
    const QString who = layout.facingDegrees ? facingWords(*layout.facingDegrees) : MapWords::tr("You");
    return (you.onABlock ? MapWords::tr("%1, in block %2,%3")
                         : MapWords::tr("%1, outside the dungeon's blocks, at block %2,%3"))
        .arg(who)
        .arg(you.block.x)
        .arg(you.block.z);
}

}  // namespace

QString blockWayWords(const GridPlace& thing, const GridPlace& player) {
    // East grows with x and north with z. A thing at 3,1 and a player at 2,3 give east 1 and north
    // -2: two blocks south and one east.
    const std::int64_t east = thing.x - player.x;
    const std::int64_t north = thing.z - player.z;
    if (east == 0 && north == 0) return MapWords::tr("in your block");
    const int n = static_cast<int>(std::llabs(north));
    const int e = static_cast<int>(std::llabs(east));
    if (east == 0)
        return north > 0 ? MapWords::tr("%n blocks north of you", nullptr, n)
                         : MapWords::tr("%n blocks south of you", nullptr, n);
    if (north == 0)
        return east > 0 ? MapWords::tr("%n blocks east of you", nullptr, e)
                        : MapWords::tr("%n blocks west of you", nullptr, e);
    const QString northSouth =
        north > 0 ? MapWords::tr("%n blocks north", nullptr, n) : MapWords::tr("%n blocks south", nullptr, n);
    const QString eastWest =
        east > 0 ? MapWords::tr("%n blocks east", nullptr, e) : MapWords::tr("%n blocks west", nullptr, e);
    return MapWords::tr("%1 and %2 of you", "2 blocks south and 1 block east of you").arg(northSouth, eastWest);
}

// Positive values mean below the player, negative above. Equal height returns first, whatever the
// level count says.
QString heightWords(std::int64_t unitsBelow, std::int64_t levelsBelow) {
    if (unitsBelow == 0) return MapWords::tr("on your level");
    // The plural form takes an int, so larger distances are capped instead of wrapping round.
    const int units = static_cast<int>(std::min<std::int64_t>(std::llabs(unitsBelow), INT32_MAX));
    const int levels = static_cast<int>(std::min<std::int64_t>(std::llabs(levelsBelow), INT32_MAX));
    // A height difference can still lie within one level, so the units are told along with "on
    // your level".
    if (levelsBelow == 0)
        return unitsBelow > 0 ? MapWords::tr("%n units below, on your level", nullptr, units)
                              : MapWords::tr("%n units above, on your level", nullptr, units);
    const QString height = unitsBelow > 0 ? MapWords::tr("%n units below", nullptr, units)
                                          : MapWords::tr("%n units above", nullptr, units);
    // tr() fills in %n at once, while %1 stays for arg() to replace with the height phrase.
    return (levelsBelow > 0 ? MapWords::tr("%1, %n levels down", nullptr, levels)
                            : MapWords::tr("%1, %n levels up", nullptr, levels))
        .arg(height);
}

QString markKind(const LayoutMark& mark) {
    return isCoreWord(mark.kind) ? coreWords(mark.kind) : fromGameText(mark.kind);
}

QString markWords(const LayoutMark& m, const MapLayout& layout) {
    if (m.role == MarkRole::Player) return playerWords(m, layout);
    // The first mark's block is taken as the player's, so the layout must keep the player first or
    // every way is measured from the wrong block.
    const GridPlace player = layout.marks.empty() ? GridPlace{} : layout.marks.front().block;
    // The block alone hides how far across it the thing lies, so the
    // distance follows the way.
    QString text = MapWords::tr("%1: %2, %3, %4", "name: the way, the height, the distance")
                       .arg(fromGameText(m.name), blockWayWords(m.block, player),
                            heightWords(m.unitsBelow, m.levelsBelow), blockDistanceWords(m.blocksAway, m.unitsBelow));
    if (m.role == MarkRole::Shown)
        text = (m.lastFound ? MapWords::tr("Last found, %1") : MapWords::tr("Shown, %1")).arg(text);
    if (!m.onABlock) text = MapWords::tr("%1, outside the dungeon's blocks").arg(text);
    if (!m.kind.empty()) text = MapWords::tr("%1; %2", "the mark's words; its kind").arg(text, markKind(m));
    // With a kind the semicolon is already there, giving "...; item, a quest thing"; without one
    // this step adds it, giving "...; a quest thing".
    if (m.quest)
        text = (m.kind.empty() ? MapWords::tr("%1; a quest thing") : MapWords::tr("%1, a quest thing")).arg(text);
    return text;
}

}  // namespace tarnholt
