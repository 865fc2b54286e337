// Where the compass puts each item's dot, and the distance in blocks.

#include "directions/mapdots.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tarnholt {
namespace {

constexpr MapPos kPlayer{50000, -70000, 256};

MapPos At(std::int32_t dx, std::int32_t dy, std::int32_t du = 0) {
    return {kPlayer.X + dx, kPlayer.Y + dy, kPlayer.U + du};
}

struct DotCase {
    std::int32_t dx, dy;
    double x, y;  // on the disc, in units of its radius
};

class Dot : public testing::TestWithParam<DotCase> {};

TEST_P(Dot, LiesInTheItemsDirectionAsFarOutAsItsLargerDistanceIsOfTheLimit) {
    const DotCase& c = GetParam();
    const auto dot = DotOnDisc(At(c.dx, c.dy, 9999), kPlayer);
    ASSERT_TRUE(dot);
    EXPECT_NEAR(dot->x, c.x, 1e-9) << c.dx << "," << c.dy;
    EXPECT_NEAR(dot->y, c.y, 1e-9) << c.dx << "," << c.dy;
    EXPECT_LT(std::hypot(dot->x, dot->y), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dot,
    testing::Values(DotCase{0, 0, 0, 0},                                         // where the player stands
                    DotCase{10000, 0, 0.5, 0}, DotCase{-5000, 0, -0.25, 0},      // east is right, west left
                    DotCase{0, 10000, 0, -0.5}, DotCase{0, -19999, 0, 0.99995},  // north is up, south down
                    // Diagonals reach out by their larger distance, not their length.
                    DotCase{10000, 10000, 0.5 / std::sqrt(2.0), -0.5 / std::sqrt(2.0)},
                    DotCase{19999, -19999, 0.99995 / std::sqrt(2.0), 0.99995 / std::sqrt(2.0)},
                    DotCase{10000, 5000, 0.5 * 2 / std::sqrt(5.0), -0.5 / std::sqrt(5.0)}),
    [](const auto& info) {
        // "east_10000_north_5000": the offset the row places.
        const auto axis = [](std::int32_t d, const char* plus, const char* minus) {
            return std::string(d < 0 ? minus : plus) + "_" + std::to_string(d < 0 ? -std::int64_t{d} : d);
        };
        return axis(info.param.dx, "east", "west") + "_" + axis(info.param.dy, "north", "south");
    });

TEST(Dot, NoDotForAnItemThatIsNotNear) {
    EXPECT_FALSE(DotOnDisc(At(20000, 0), kPlayer));
    EXPECT_FALSE(DotOnDisc(At(0, -20000), kPlayer));
    EXPECT_FALSE(DotOnDisc({INT32_MAX, INT32_MAX, 0}, {INT32_MIN, INT32_MIN, 0}));
    EXPECT_TRUE(DotOnDisc(At(0, 0, INT32_MAX / 2), kPlayer)) << "up-down does not matter";
}

// The compass zooms so that the farthest dot lies at 0.9 of the radius.
struct ZoomCase {
    const char* what;
    std::vector<DiscPoint> dots;
    double zoom;
};

class Zoom : public testing::TestWithParam<ZoomCase> {};

TEST_P(Zoom, BringsTheFarthestDotJustInsideTheRim) { EXPECT_NEAR(DiscZoom(GetParam().dots), GetParam().zoom, 1e-12); }

INSTANTIATE_TEST_SUITE_P(
    Cases, Zoom,
    testing::Values(ZoomCase{"no dots", {}, 1.0}, ZoomCase{"one dot at the centre", {{0, 0}}, 1.0},
                    ZoomCase{"near dots are spread out", {{0.1, 0}, {0, -0.05}}, 9.0},
                    ZoomCase{"the farthest counts along its slant", {{0.3, 0.4}, {-0.1, 0.1}}, 1.8},
                    ZoomCase{"a dot at the edge is drawn in a little", {{0, 1.0}, {0.2, 0.2}}, 0.9}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(BlockDistance, StraightLineAcrossTheGroundInBlocksOf2048) {
    EXPECT_EQ(BlockDistanceText(At(3072, 0), kPlayer), "about 1.5 blocks away");
    EXPECT_EQ(BlockDistanceText(At(-6144, 8192, -5000), kPlayer),
              "about 5.0 blocks away");  // 3-4-5, whatever the height
    EXPECT_EQ(BlockDistanceText(At(0, -205), kPlayer), "about 0.1 blocks away");
    EXPECT_EQ(BlockDistanceText(At(102, 0), kPlayer), "less than 0.1 blocks away");
    EXPECT_EQ(BlockDistanceText(At(0, 0, 700), kPlayer), "straight below you");
    EXPECT_EQ(BlockDistanceText(At(0, 0, -700), kPlayer), "straight above you");
    EXPECT_EQ(BlockDistanceText(At(0, 0, 0), kPlayer), "at the same spot as you");
    EXPECT_EQ(BlockDistanceText({INT32_MAX, 0, 0}, {INT32_MIN, 0, 0}), "about 2097152.0 blocks away");
}

// The dot under the pointer is the one drawn on top: a quest's thing over a
// quest's person over a plain dot, the nearer of two alike, the later of equals.
TEST(DotNear, NamesTheDotDrawnOnTop) {
    const auto dot = [](double x, double y, bool quest, bool person, const char* name) {
        return CompassDot{{x, y}, quest, person, name, {}, {}};
    };
    const std::vector<CompassDot> dots{
        dot(0.50, 0.0, false, false, "plain"),     dot(0.52, 0.0, false, false, "plain, later"),
        dot(-0.5, 0.0, false, false, "under"),     dot(-0.49, 0.0, true, true, "person"),
        dot(0.0, 0.5, true, true, "person too"),   dot(0.0, 0.51, true, false, "thing"),
        dot(0.0, -0.5, false, false, "same spot"), dot(0.0, -0.5, false, false, "same spot, later"),
    };
    const struct {
        DiscPoint at;
        const char* name;  // nullptr: no dot
    } cases[] = {
        {{0.50, 0.0}, "plain"},
        {{0.515, 0.0}, "plain, later"},
        {{-0.5, 0.0}, "person"},
        {{0.0, 0.5}, "thing"},
        {{0.0, -0.5}, "same spot, later"},
        {{0.0, 0.0}, nullptr},
        {{0.5, 0.06}, nullptr},
        {{0.5, 0.04}, "plain"},
    };
    for (const auto& c : cases) {
        const auto found = DotNear(dots, c.at, 0.05);
        if (!c.name) {
            EXPECT_FALSE(found) << c.at.x << "," << c.at.y;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(dots[*found].name, c.name);
    }
    EXPECT_FALSE(DotNear({}, {0, 0}, 1.0));
}

}  // namespace
}  // namespace tarnholt
