// The dungeon map's squares, plans and marks in layout units, free of Qt.

#include "gamedata/maplayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "directions/mapdots.h"
#include "savegame/savetree.h"

namespace tarnholt {

namespace {

// Turns a dungeon's blocks and the placed marks into squares, points and words, all measured from
// the dungeon's origin with y flipped so that north is up. LayOutMap works in a fixed order: the
// squares and their bounds, the player's mark, the shown thing, then the other things sorted by
// distance. That order is part of the result, because MarkNear settles ties by it. LayoutAt and
// the block squares flip y separately, so both must keep the same sign or the marks slide off
// their blocks.
constexpr double kBlock = static_cast<double>(kDungeonBlockSize);

// Only `a` is tested for emptiness, so the running bounds must be the first argument. A default
// rect then gives way to the first square instead of stretching the union to the point 0,0.
LayoutRect Unite(const LayoutRect& a, const LayoutRect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

// A point's room on the map: half a block round it, so that a mark at a
// block's edge is never drawn at the view's edge.
LayoutRect Around(const LayoutPoint& p) { return {p.x - kBlock / 2, p.y - kBlock / 2, kBlock, kBlock}; }

// Built from the mark's finished fields, so the way, height, distance and flags must be set before
// the call, and the words made again if one of them changes.
std::string Words(const LayoutMark& m) {
    std::string text = m.role != MarkRole::Shown ? "" : m.lastFound ? "Last found, " : "Shown, ";
    // The block alone hides how far across it the thing lies, so the
    // distance follows the way.
    text += m.name + ": " + m.way + ", " + m.heightText + ", " + m.distance;
    if (!m.onABlock) text += ", outside the dungeon's blocks";
    if (!m.kind.empty()) text += "; " + m.kind;
    // A kind has already opened the tail with a semicolon, so the quest note joins it with a
    // comma; without a kind it opens the tail itself.
    if (m.quest) text += m.kind.empty() ? "; a quest thing" : ", a quest thing";
    return text;
}

}  // namespace

// Y is negated because it grows north while layout y grows south: a spot 300 units north of the
// origin lies at y = -300.
LayoutPoint LayoutAt(const Dungeon& dungeon, const MapPos& pos) {
    const MapPos& o = dungeon.record.origin;
    return {static_cast<double>(Delta(pos.X, o.X)), -static_cast<double>(Delta(pos.Y, o.Y))};
}

std::string HeightWords(std::int64_t unitsBelow) {
    if (unitsBelow == 0) return "on your level";
    // Rounded as LevelsBelow rounds, half a storey away from zero.
    const std::int64_t half = kLevelHeight / 2;
    // Division drops the fraction toward zero, so a height above is made positive, rounded and
    // negated again. With storeys of 256 units, -128 gives -((128 + 128) / 256) = -1, where adding
    // the half straight to -128 would give 0.
    const std::int64_t levels =
        unitsBelow > 0 ? (unitsBelow + half) / kLevelHeight : -((-unitsBelow + half) / kLevelHeight);
    std::string text = std::to_string(std::llabs(unitsBelow)) + (unitsBelow > 0 ? " units below" : " units above");
    // Less than half a storey off still tells the units, as the thing is near the player's level
    // but not on it.
    if (levels == 0) return text + ", on your level";
    const std::int64_t n = std::llabs(levels);
    return text + ", " + std::to_string(n) + (n == 1 ? " level " : " levels ") + (levels > 0 ? "down" : "up");
}

// Each mark's `thing` is an index into the `marks.things` given here, so the layout must be read
// beside that same MapMarks.
MapLayout LayOutMap(const Dungeon& dungeon, const std::vector<BlockPlan>& plans, const MapMarks& marks,
                    const std::optional<ShownThing>& shown, const std::string& regionName) {
    MapLayout layout;
    layout.title = dungeon.record.name;
    if (!regionName.empty()) layout.title += ", " + regionName;
    for (std::size_t i = 0; i < dungeon.blocks.size(); ++i) {
        const DungeonBlock& b = dungeon.blocks[i];
        LayoutBlock block;
        block.place = {b.x, b.z};
        // z counts blocks northward, so a square's top is its north edge, one block beyond z.
        // Block z = 0 runs from -kBlock to 0, and z = -1 from 0 to kBlock.
        block.square = {b.x * kBlock, -(b.z + 1) * kBlock, kBlock, kBlock};
        block.start = b.start;
        block.file = b.file;
        // Plans pair with blocks by index alone; a list that is too short counts as a missing
        // plan, just as one that carries an error does.
        if (i < plans.size() && !plans[i].error) {
            // Model places are offsets within the block. Their z is taken from the bottom edge,
            // which turns it north-up like the square.
            for (const RdbObject& o : plans[i].objects)
                if (o.kind == static_cast<std::uint8_t>(RdbKind::Model))
                    block.models.push_back({block.square.left + o.x, block.square.bottom() - o.z});
        } else {
            block.planMissing = true;
        }
        layout.blocksBounds = Unite(layout.blocksBounds, block.square);
        layout.blocks.push_back(std::move(block));
    }

    const MapPos& player = marks.player.pos;
    LayoutMark you;
    you.role = MarkRole::Player;
    you.name = "You";
    you.at = LayoutAt(dungeon, player);
    you.block = marks.player.block;
    you.onABlock = marks.player.onABlock;
    layout.facingDegrees = marks.facing;
    you.words = "You";
    if (marks.facing) you.words += ", facing " + std::string(CompassPoint(*marks.facing));
    you.words += marks.player.onABlock ? ", in block " : ", outside the dungeon's blocks, at block ";
    you.words += std::to_string(marks.player.block.x) + "," + std::to_string(marks.player.block.z);
    layout.marks.push_back(std::move(you));
    // The player's mark is the only one so far, so front() is the player. The quest and near marks
    // added later do not widen these bounds; the shown thing does.
    layout.fitBounds = Unite(layout.blocksBounds, Around(layout.marks.front().at));

    const auto make = [&](MarkRole role, const std::string& name, const std::string& kind, bool quest,
                          const MapMark& mark) {
        LayoutMark m;
        m.role = role;
        m.name = name;
        m.kind = kind;
        m.quest = quest;
        m.at = LayoutAt(dungeon, mark.pos);
        m.block = mark.block;
        m.unitsBelow = Delta(mark.pos.U, player.U);
        m.levelsBelow = LevelsBelow(mark.pos, player);
        // Taken from the rounded storeys and not from the units, so a thing a few units lower
        // still counts as Same.
        m.height = m.levelsBelow > 0 ? MarkHeight::Below : m.levelsBelow < 0 ? MarkHeight::Above : MarkHeight::Same;
        // Height is left out: a thing straight below the player is 0 blocks away, and nearestFirst
        // then ranks it by unitsBelow.
        m.blocksAway = std::hypot(static_cast<double>(Delta(mark.pos.X, player.X)),
                                  static_cast<double>(Delta(mark.pos.Y, player.Y))) /
                       kBlock;
        m.onABlock = mark.onABlock;
        m.way = BlockWayText(mark.block, marks.player.block);
        m.distance = BlockDistanceText(mark.pos, player);
        m.heightText = HeightWords(m.unitsBelow);
        m.words = Words(m);
        return m;
    };

    std::optional<std::size_t> shownThing;
    // Both name and position must match, as several things may share a name. The first match wins;
    // a twin at the same spot stays among the other marks.
    if (shown)
        for (std::size_t i = 0; i < marks.things.size(); ++i)
            if (marks.things[i].name == shown->name && marks.things[i].mark.pos == shown->pos) {
                shownThing = i;
                break;
            }
    if (shown) {
        const MapThing* t = shownThing ? &marks.things[*shownThing] : nullptr;
        // With no match the kind comes from the shown thing, quest is false, and the position is
        // placed on the grid afresh.
        LayoutMark m = make(MarkRole::Shown, shown->name, t ? t->kind : shown->kind, t && t->quest,
                            t ? t->mark : MarkOn(dungeon, shown->pos));
        m.lastFound = shown->lastFound;
        // make() wrote the words while lastFound was still false, so they are made again to begin
        // with "Last found" where that holds.
        m.words = Words(m);
        m.thing = shownThing;
        layout.fitBounds = Unite(layout.fitBounds, Around(m.at));
        layout.marks.push_back(std::move(m));
    }
    std::vector<LayoutMark> quests, near;
    for (std::size_t i = 0; i < marks.things.size(); ++i) {
        // An empty optional equals no index, so when nothing matched every thing is kept.
        if (i == shownThing) continue;
        const MapThing& t = marks.things[i];
        LayoutMark m = make(t.quest ? MarkRole::Quest : MarkRole::Near, t.name, t.kind, t.quest, t.mark);
        m.thing = i;
        (t.quest ? quests : near).push_back(std::move(m));
    }
    // Equal level distances fall back on the height gap, up or down alike. Full ties keep the
    // order of marks.things, since the sort is stable.
    const auto nearestFirst = [](const LayoutMark& a, const LayoutMark& b) {
        if (a.blocksAway != b.blocksAway) return a.blocksAway < b.blocksAway;
        return std::llabs(a.unitsBelow) < std::llabs(b.unitsBelow);
    };
    std::stable_sort(quests.begin(), quests.end(), nearestFirst);
    std::stable_sort(near.begin(), near.end(), nearestFirst);
    for (auto* group : {&quests, &near})
        for (LayoutMark& m : *group) layout.marks.push_back(std::move(m));
    return layout;
}

std::optional<std::size_t> MarkNear(const MapLayout& layout, const LayoutPoint& p, double reach) {
    std::optional<std::size_t> best;
    double bestDistance = std::numeric_limits<double>::max();
    // The earlier marks (the player, the shown thing) are drawn on top, so a
    // tie goes to the one seen.
    for (std::size_t i = 0; i < layout.marks.size(); ++i) {
        const double d = std::hypot(layout.marks[i].at.x - p.x, layout.marks[i].at.y - p.y);
        // The strict comparison lets the earlier mark keep a tie; a mark exactly at `reach` still
        // counts.
        if (d <= reach && d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace tarnholt
