#include "gamedata/maplayout.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

// A dungeon whose origin is off zero, so that every place below has it taken off.
Dungeon FourBlocks() {
    Dungeon d;
    d.record.name = "Greymoor Deep";
    d.record.origin = {100000, 200000, 512};
    d.blocks = {{0, 0, 71, true, 0, "N0000071.RDB"},
                {-2, 1, 3, false, 4, "B0000003.RDB"},
                {1, -1, 9, false, 5, "M0000009.RDB"},
                {0, 1, 4, false, 0, "N0000004.RDB"}};
    return d;
}

// `dx` east, `dy` north of the origin, `u` absolute.
MapPos At(std::int32_t dx, std::int32_t dy, std::int32_t u) { return {100000 + dx, 200000 + dy, u}; }

MapThing Thing(const Dungeon& d, std::string name, std::string kind, bool quest, const MapPos& pos,
               const MapPos& player) {
    return {std::move(name), std::move(kind), quest, false, MarkOn(d, pos), LevelsBelow(pos, player), {}};
}

TEST(MapLayout, BlocksLieOnTheirGridNorthUpWithTheirPlans) {
    const Dungeon d = FourBlocks();
    std::vector<BlockPlan> plans(4);
    // A model and a light in the first block; the second block's plan did not read.
    plans[0].objects = {{100, -64, 300, 1, 12345}, {500, 0, 500, 2, 0}};
    plans[1].error = ReadError{"BLOCKS.BSA", "holds no B0000003.RDB"};
    plans[2].objects = {{0, 0, 2048, 1, 7}};
    MapMarks marks;
    marks.player = MarkOn(d, At(1024, 1024, 512));
    const MapLayout layout = LayOutMap(d, plans, marks, std::nullopt, "Dwynnen");

    EXPECT_EQ(layout.title, "Greymoor Deep, Dwynnen");
    ASSERT_EQ(layout.blocks.size(), 4u);
    // y grows south: block (0, 0) spans north 0..2048, so its top is -2048.
    EXPECT_EQ(layout.blocks[0].square, (LayoutRect{0, -2048, 2048, 2048}));
    EXPECT_EQ(layout.blocks[1].square, (LayoutRect{-4096, -4096, 2048, 2048}));
    EXPECT_EQ(layout.blocks[2].square, (LayoutRect{2048, 0, 2048, 2048}));
    EXPECT_TRUE(layout.blocks[0].start);
    EXPECT_FALSE(layout.blocks[1].start);
    EXPECT_EQ(layout.blocks[1].file, "B0000003.RDB");
    // Only models make the plan; z north from the block's south-west corner.
    EXPECT_EQ(layout.blocks[0].models, (std::vector<LayoutPoint>{{100, -300}}));
    EXPECT_TRUE(layout.blocks[1].planMissing);
    EXPECT_TRUE(layout.blocks[1].models.empty());
    EXPECT_EQ(layout.blocks[2].models, (std::vector<LayoutPoint>{{2048, 0}}));
    EXPECT_EQ(layout.blocksBounds, (LayoutRect{-4096, -4096, 8192, 6144}));

    ASSERT_EQ(layout.marks.size(), 1u);
    EXPECT_EQ(layout.marks[0].role, MarkRole::Player);
    EXPECT_EQ(layout.marks[0].at, (LayoutPoint{1024, -1024}));
    EXPECT_EQ(layout.marks[0].words, "You, in block 0,0");
}

TEST(MapLayout, MarksInOrderWithTheirHeightAndWords) {
    const Dungeon d = FourBlocks();
    const MapPos player = At(1024, 1024, 768);
    MapMarks marks;
    marks.player = MarkOn(d, player);
    marks.things = {
        Thing(d, "Bone", "item", false, At(1024, 1124, 768), player),
        Thing(d, "Ruby Amulet", "item", true, At(1024, 3072, 1024), player),
        Thing(d, "Orc", "monster", false, At(3072, -1024, 512), player),
        Thing(d, "Lost Note", "item", true, At(1024, 1500, 808), player),
        Thing(d, "Far Key", "item", false, At(100000, 1024, 768), player),
    };
    marks.facing = 90;
    const MapLayout layout = LayOutMap(d, {}, marks, std::nullopt);

    EXPECT_EQ(layout.facingDegrees, 90.0);
    // The player, then the quest things, then the rest, each nearest first.
    std::vector<std::string> names;
    for (const LayoutMark& m : layout.marks) names.push_back(m.name);
    EXPECT_EQ(names, (std::vector<std::string>{"You", "Lost Note", "Ruby Amulet", "Bone", "Orc", "Far Key"}));
    EXPECT_EQ(layout.marks[0].words, "You, facing east, in block 0,0");

    const LayoutMark& ruby = layout.marks[2];
    EXPECT_EQ(ruby.thing, 1u);
    EXPECT_EQ(ruby.role, MarkRole::Quest);
    EXPECT_EQ(ruby.at, (LayoutPoint{1024, -3072}));
    EXPECT_EQ(ruby.unitsBelow, 256);
    EXPECT_EQ(ruby.levelsBelow, 1);
    EXPECT_EQ(ruby.height, MarkHeight::Below);
    EXPECT_DOUBLE_EQ(ruby.blocksAway, 1.0);
    EXPECT_EQ(ruby.words,
              "Ruby Amulet: one block north of you, 256 units below, 1 level down, about 1.0 blocks away; "
              "item, a quest thing");

    const LayoutMark& note = layout.marks[1];
    EXPECT_EQ(note.height, MarkHeight::Same);
    EXPECT_EQ(note.words,
              "Lost Note: in your block, 40 units below, on your level, about 0.2 blocks away; item, a "
              "quest thing");

    const LayoutMark& orc = layout.marks[4];
    EXPECT_EQ(orc.height, MarkHeight::Above);
    EXPECT_EQ(orc.levelsBelow, -1);
    EXPECT_EQ(orc.words,
              "Orc: one block south and 1 block east of you, 256 units above, 1 level up, about 1.4 "
              "blocks away; monster");

    const LayoutMark& far = layout.marks[5];
    EXPECT_FALSE(far.onABlock);
    EXPECT_EQ(far.words,
              "Far Key: 48 blocks east of you, on your level, about 48.3 blocks away, outside the "
              "dungeon's blocks; item");
    // Fitting shows the blocks and the player, not a far stray mark.
    EXPECT_EQ(layout.fitBounds, layout.blocksBounds);
}

TEST(MapLayout, TheShownThingComesAfterThePlayerHighlighted) {
    const Dungeon d = FourBlocks();
    const MapPos player = At(1024, 1024, 768);
    MapMarks marks;
    marks.player = MarkOn(d, player);
    marks.things = {Thing(d, "Ruby Amulet", "item", true, At(1024, 3072, 1024), player),
                    Thing(d, "Ruby Amulet", "item", false, At(9000, 1024, 768), player)};

    // Matched by name and place: the second amulet, not the first.
    MapLayout layout = LayOutMap(d, {}, marks, ShownThing{"Ruby Amulet", "item", At(9000, 1024, 768)});
    ASSERT_EQ(layout.marks.size(), 3u);
    EXPECT_EQ(layout.marks[1].role, MarkRole::Shown);
    EXPECT_EQ(layout.marks[1].thing, 1u);
    EXPECT_EQ(layout.marks[2].thing, 0u);
    EXPECT_EQ(layout.marks[1].words.rfind("Shown, Ruby Amulet: 4 blocks east of you", 0), 0u);
    // Off the blocks, yet fitting shows it.
    EXPECT_GE(layout.fitBounds.right(), 9000 + 1024);

    // The last one found, after a search found no other, says so.
    layout = LayOutMap(d, {}, marks, ShownThing{"Ruby Amulet", "item", At(9000, 1024, 768), true});
    EXPECT_TRUE(layout.marks[1].lastFound);
    EXPECT_EQ(layout.marks[1].words.rfind("Last found, Ruby Amulet: 4 blocks east of you", 0), 0u);

    // A shown thing the map does not list still gets its mark, and the list keeps all of its own.
    layout = LayOutMap(d, {}, marks, ShownThing{"Silver Key", "item in a chest", At(1024, -1024, 768)});
    ASSERT_EQ(layout.marks.size(), 4u);
    EXPECT_EQ(layout.marks[1].role, MarkRole::Shown);
    EXPECT_EQ(layout.marks[1].thing, std::nullopt);
    EXPECT_EQ(layout.marks[1].words,
              "Shown, Silver Key: one block south of you, on your level, about 1.0 blocks "
              "away, outside the dungeon's blocks; item in a chest");
}

TEST(MapLayout, MarkNearPicksTheNearestAndPrefersTheOneOnTop) {
    const Dungeon d = FourBlocks();
    const MapPos player = At(1024, 1024, 768);
    MapMarks marks;
    marks.player = MarkOn(d, player);
    marks.things = {Thing(d, "Bone", "item", false, player, player),
                    Thing(d, "Key", "item", false, At(1400, 1024, 768), player)};
    const MapLayout layout = LayOutMap(d, {}, marks, std::nullopt);
    EXPECT_EQ(MarkNear(layout, {1024, -1024}, 50), 0u);  // the player hides the bone beneath
    EXPECT_EQ(MarkNear(layout, {1390, -1030}, 50), 2u);
    EXPECT_EQ(MarkNear(layout, {1200, -1024}, 50), std::nullopt);
}

TEST(HeightWords, SayUnitsAndLevels) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "on your level"},
        {40, "40 units below, on your level"},
        {-127, "127 units above, on your level"},
        {128, "128 units below, 1 level down"},
        {256, "256 units below, 1 level down"},
        {-512, "512 units above, 2 levels up"},
        {3000000000LL, "3000000000 units below, 11718750 levels down"},
    };
    for (const auto& [units, words] : cases) EXPECT_EQ(HeightWords(units), words) << units;
}

}  // namespace
}  // namespace tarnholt
