// The direction words and lines.
#include "directions/readout.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>

#include "fixture.h"

namespace tarnholt {
namespace {

// Checks how signed offsets turn into fixed-width direction lines and into the end point of a
// needle. Two tables drive parameterised tests, one row per named test, and plain tests cover
// offset arithmetic, coordinate padding and the wording for an unknown direction. The extreme rows
// use differences of 32-bit values that only fit in 64 bits.
struct LineCase {
    const char* what;
    Axis axis;
    std::int64_t offset;
    const char* line;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the case type; a failure then names the row.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class DirectionLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(DirectionLineTest, WordRightAlignedInSixAndDistanceInTen) {
    EXPECT_EQ(DirectionLine(GetParam().axis, GetParam().offset), GetParam().line);
}

// The line is "Go", the word padded to six, a space, and the number padded to ten: 2 + 6 + 1 + 10
// = 19 characters. The sign only picks the word, and 4294967295 fills the number field exactly.
INSTANTIATE_TEST_SUITE_P(
    Lines, DirectionLineTest,
    testing::Values(LineCase{"east", Axis::EastWest, 1234, "Go  East       1234"},
                    LineCase{"south", Axis::NorthSouth, -56, "Go South         56"},
                    LineCase{"zero takes the second word", Axis::EastWest, 0, "Go  West          0"},
                    LineCase{"north", Axis::NorthSouth, 7, "Go North          7"},
                    LineCase{"down, as U grows downward", Axis::UpDown, 300, "Go  Down        300"},
                    LineCase{"up", Axis::UpDown, -300, "Go    Up        300"},
                    // The widest difference of two 32-bit values, shown whole.
                    LineCase{"widest east", Axis::EastWest, std::int64_t{INT32_MAX} - INT32_MIN, "Go  East 4294967295"},
                    LineCase{"widest up", Axis::UpDown, std::int64_t{INT32_MIN} - INT32_MAX, "Go    Up 4294967295"}),
    [](const auto& info) { return test::Identifier(info.param.what); });

// Each offset is the first point minus the second, widened before subtracting: INT32_MAX - (-1)
// gives 2147483648, one more than 32 signed bits hold.
TEST(Offsets, NeverWrap) {
    const Offsets d = OffsetsBetween({INT32_MAX, INT32_MIN, INT32_MAX}, {INT32_MIN, INT32_MAX, -1});
    EXPECT_EQ(d.dx, 4294967295LL);
    EXPECT_EQ(d.dy, -4294967295LL);
    EXPECT_EQ(d.du, 2147483648LL);
}

// Ten is a minimum width: INT32_MIN takes eleven characters and is printed whole.
TEST(CoordinateText, RightAlignedInTen) {
    EXPECT_EQ(CoordinateText(16), "        16");
    EXPECT_EQ(CoordinateText(-1), "        -1");
    EXPECT_EQ(CoordinateText(INT32_MIN), "-2147483648");
}

TEST(UnknownDirection, QuestionTexts) {
    EXPECT_EQ(UnknownDirectionLine(Axis::EastWest), "Go East-West ?");
    EXPECT_EQ(UnknownDirectionLine(Axis::NorthSouth), "Go North-South ?");
    EXPECT_EQ(UnknownDirectionLine(Axis::UpDown), "Go Up-Down ?");
}

struct NeedleCase {
    const char* what;
    std::int64_t dx, dy;
    Point end;
};

void PrintTo(const NeedleCase& c, std::ostream* os) { *os << c.what; }

class NeedleTest : public testing::TestWithParam<NeedleCase> {};

// The cut applies to the finished coordinate, not to the distance from the centre: 84 - 59.40 =
// 24.60 gives 24, while cutting 59.40 first would give 25.
TEST_P(NeedleTest, EndsOnTheRimCutTowardZero) {
    EXPECT_EQ(NeedleCentre(169), (Point{84, 84}));
    const auto end = NeedleEnd(169, GetParam().dx, GetParam().dy);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Width169, NeedleTest,
                         testing::Values(NeedleCase{"north east", 3, 4, {134, 16}},        // (134.4, 16.8)
                                         NeedleCase{"south west", -100, -100, {24, 143}},  // (24.60, 143.39)
                                         NeedleCase{"east is right", 500, 0, {168, 84}},
                                         NeedleCase{"north is up", 0, 500, {84, 0}},
                                         NeedleCase{"south is down", 0, -1, {84, 168}},
                                         NeedleCase{"west is left", -7, 0, {0, 84}},
                                         NeedleCase{"widest east", std::int64_t{INT32_MAX} - INT32_MIN, 0, {168, 84}}),
                         [](const auto& info) { return test::Identifier(info.param.what); });

// Two zero offsets have no length to scale by, so the result is empty and callers must test it
// before use.
TEST(Needle, NoDirectionWhenStraightAboveOrBelow) { EXPECT_FALSE(NeedleEnd(169, 0, 0)); }

}  // namespace
}  // namespace tarnholt
