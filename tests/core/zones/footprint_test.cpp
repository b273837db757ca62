/*
 * Checks a ground outline against shapes worked out by hand: where points lie and how far off,
 * what kind of shape it is, why it is refused and which way its normals point. The L shape of
 * Notched serves where a concave outline is needed. Reasons are compared word for word.
 */
#include "core/zones/footprint.h"

#include <limits>

#include <gtest/gtest.h>

namespace pelmora {

namespace {

/// A square of side 10 without its north-east quarter.
Footprint Notched() {
    return Footprint({{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}});
}

}  // namespace

TEST(Footprint, MeasuresPointsAroundAConcaveOutline) {
    const struct {
        GroundPoint point;
        bool contained;
        float toOutline;
    } cases[] = {{{2, 3}, true, 2},  {{4, 5}, true, 1},    {{10, 2}, true, 0}, {{5, 10}, true, 0},
                 {{8, 7}, false, 2}, {{-3, -4}, false, 5}, {{-1, 5}, false, 1}};
    const Footprint shape = Notched();
    // (4, 5) is 1 from the inner corner (5, 5). (8, 7) lies in the notch, 2 above the edge z = 5.
    // (-3, -4) is 5 from the corner (0, 0).
    for (const auto& [point, contained, toOutline] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.z);
        EXPECT_EQ(shape.Contains(point.x, point.z), contained);
        EXPECT_FLOAT_EQ(shape.DistanceToOutline(point.x, point.z), toOutline);
        EXPECT_FLOAT_EQ(shape.DistanceTo(point.x, point.z), contained ? 0 : toOutline);
    }
    // Contains takes in the outline itself, InsideStrict does not.
    EXPECT_FALSE(shape.InsideStrict(10, 2));
    // A segment of no length counts as a point: 3 across and 4 up give 5.
    EXPECT_FLOAT_EQ(Footprint::DistanceToSegment(4, 5, {1, 1}, {1, 1}), 5);
}

TEST(Footprint, AnEmptyOneIsFarFromEverything) {
    const Footprint empty(std::vector<GroundPoint>{});
    EXPECT_FALSE(empty.Contains(0, 0));
    EXPECT_EQ(empty.DistanceTo(0, 0), std::numeric_limits<float>::max());
    EXPECT_GT(empty.Bounds().minX, empty.Bounds().maxX);
}

TEST(Footprint, RecognisesItsShape) {
    EXPECT_TRUE(Footprint::Square(32).IsCentredSquare(32));
    EXPECT_FALSE(Footprint::Square(32).IsCentredSquare(31.99f));
    EXPECT_TRUE(Footprint::Square(32).IsConvex());
    EXPECT_TRUE(Footprint({{0, 0}, {0, 1}, {0, 2}, {2, 0}}).IsConvex())
        << "clockwise, with a straight corner";
    EXPECT_FALSE(Notched().IsConvex());
}

TEST(Footprint, SaysWhyItIsNotUsable) {
    // The third outline is a bow tie: edge 0, from (0, 0) to (1, 1), and edge 2, from (1, 0) to
    // (0, 1), cross at (0.5, 0.5).
    const std::pair<Footprint, std::string> cases[] = {
        {Footprint({{0, 0}, {1, 1}}), "un contour d'île demande au moins 3 points (il en a 2)"},
        {Footprint(std::vector<GroundPoint>(13)), "un contour d'île a au plus 12 points (il en a 13)"},
        {Footprint({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), "le contour se croise lui-même (arêtes 0 et 2)"},
        {Footprint({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}), ""},  // touches itself without crossing
        {Notched(), ""}};
    // Shared by all cases, so a valid outline after a refused one must clear the old reason.
    std::string reason;
    for (const auto& [shape, expected] : cases) {
        EXPECT_EQ(shape.IsValid(reason), expected.empty());
        EXPECT_EQ(reason, expected);
    }
}

TEST(Footprint, NormalsOnTheOutlinePointOutInEitherWinding) {
    const Footprint clockwise({{-32, 32}, {32, 32}, {32, -32}, {-32, -32}});
    for (const Footprint& square : {Footprint::Square(32), clockwise}) {
        EXPECT_EQ(square.OutwardNormalAt(0, 32), (GroundPoint{0, 1}));
        EXPECT_EQ(square.OutwardNormalAt(32, 0), (GroundPoint{1, 0}));
    }
    // Inside the outline the answer leads from the nearest edge, z = 32, to the point, and so it
    // points inward here.
    EXPECT_EQ(Footprint::Square(32).OutwardNormalAt(0, 31), (GroundPoint{0, -1}));
}

}  // namespace pelmora
