/*
 * Checks how a layout places props and closes the gaps between them, by building small layouts in
 * the Potager and reading back their props and walls. Placing and sealing are separate steps:
 * walls are looked at after SealNarrowGaps, which has to follow the last prop and closing. A wall
 * counts by the ground it covers, so the gap tests ask about points and share one helper for it.
 */
#include "content/world/layout.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "content/world/terrain.h"

namespace pelmora {
namespace {

constexpr Prop Stone{.model = {"stone"}, .radius = 0.5f, .solid = true};

TEST(Layout, ScattersSolidPropsApartAndOutOfTheWay) {
    const Terrain terrain{.paths = {{{{-20, -10}, {20, -10}}, 2}},
                          .waters = {{.track = {{{-20, 9}, {20, 9}}, 3}}}};
    Layout layout(ZoneId::Potager, terrain, {{{15, 20}, 4}});
    // The scale is pinned to 1, so that the stone's radius stays the 0.5 on which the bounds below
    // rest.
    layout.Scatter({.props = {&Stone}, .count = 500, .scale = {1, 1}});

    ASSERT_EQ(layout.Props().size(), 500u);
    for (const PlacedProp& stone : layout.Props()) {
        const Vec2 at = XZ(stone.position), away = glm::abs(at);
        // The clearing's radius of 4 plus the stone's own 0.5: its rim stays out, not just its
        // centre.
        EXPECT_GE(Distance(at, {15, 20}), 4.5f);
        EXPECT_GE(std::min(terrain.DistanceToPath(at), terrain.DistanceToWater(at)), 0.5f);
        // A strip along both axes stays free, 1.5 to either side, widening to 7.5 beyond 20 from
        // the centre.
        EXPECT_GE(std::min(away.x, away.y), std::max(away.x, away.y) > 20 ? 7.5f : 1.5f);
        // Distance runs from the other stone's rim, so 0.5 means centres 1 apart, two radii; the
        // one found is the stone itself.
        EXPECT_EQ(std::ranges::count_if(layout.Props(),
                                        [&](const PlacedProp& other) { return other.Distance(at) < 0.5f; }),
                  1);
    }
}

TEST(Layout, PlacesEachOnItsGroundTurnedItsOwnWay) {
    const Terrain terrain{.relief = [](Vec2 point) { return 0.1f * point.x; }};
    Layout layout(ZoneId::Potager, terrain, {});
    const Outline places{{2, 3}, {5, -4}, {-6, 1}};
    layout.PlaceEach(Stone, places, 1.5f);

    ASSERT_EQ(layout.Props().size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const PlacedProp& stone = layout.Props()[i];
        EXPECT_EQ(XZ(stone.position), places[i]);
        EXPECT_FLOAT_EQ(stone.position.y, terrain.Height(places[i]));
        EXPECT_EQ(stone.scale, 1.5f);
        if (i > 0) {
            EXPECT_NE(stone.yaw, layout.Props()[i - 1].yaw);
        }
    }
    // The second argument is half the side: 1 - 3 = -2 up to 1 + 3 = 4.
    EXPECT_EQ(SquareAround({1, 2}, 3), (Rect{{-2, -1}, {4, 5}}));
}

constexpr Prop Crate{.model = {"crate"}, .size = {1, 1}, .solid = true};

// Takes each wall as a rectangle about its midpoint, and compares the point's offset along and
// across it with half the length and half the thickness.
bool IsWalled(const Layout& layout, Vec2 point) {
    return std::ranges::any_of(layout.Walls(), [&](const Wall& wall) {
        const Vec2 along = Normalized(wall.to - wall.from), offset = point - (wall.from + wall.to) / 2.0f;
        return std::abs(Dot(offset, along)) <= Distance(wall.from, wall.to) / 2 &&
               std::abs(Dot(offset, Vec2(-along.y, along.x))) <= wall.thickness / 2;
    });
}

struct Gap {
    std::string_view what;
    const Prop* first;
    Vec2 firstAt;
    const Prop* second;  ///< None for the fence round the cell.
    Vec2 secondAt;
    Vec2 from, to;  ///< Across the gap, from one edge to the other.
    bool sealed;
};

// Rims 0.9 apart are sealed and 1.4 apart left open; the last pair, also 0.9 apart, stays open
// because the gap straddles x = 0.
const Gap Gaps[] = {
    {"too narrow", &Stone, {10, 10}, &Stone, {11.9f, 10}, {10.5f, 10}, {11.4f, 10}, true},
    {"wide enough", &Stone, {10, 16}, &Stone, {12.4f, 16}, {10.5f, 16}, {11.9f, 16}, false},
    {"beside a crate", &Crate, {-12, 12}, &Stone, {-12, 13.5f}, {-12, 12.5f}, {-12, 13}, true},
    {"beside the fence", &Stone, {29.9f, 15}, nullptr, {}, {30.4f, 15}, {31, 15}, true},
    {"across a line through the centre",
     &Stone,
     {-0.95f, 12},
     &Stone,
     {0.95f, 12},
     {-0.4f, 12},
     {0.4f, 12},
     false},
};

TEST(Layout, ClosesTheGapsTooNarrowForTheChefAndNoOthers) {
    for (const Gap& gap : Gaps) {
        Layout layout(ZoneId::Potager, {}, {});
        layout.Place(*gap.first, gap.firstAt);
        if (gap.second) layout.Place(*gap.second, gap.secondAt);
        layout.SealNarrowGaps();
        for (float share = 0; share <= 1; share += 0.1f) {
            EXPECT_EQ(IsWalled(layout, Lerp(gap.from, gap.to, share)), gap.sealed)
                << gap.what << " at " << share;
        }
    }
}

TEST(Layout, LaysAClosingOnceTheGapsAreSealedAndSealsNoneRoundIt) {
    // Two stones wide enough apart, and a closing between them that leaves a gap too narrow on either side.
    Layout layout(ZoneId::Potager, {}, {});
    layout.Place(Stone, {10, 10});
    layout.Place(Stone, {13, 10});
    // The closing spans 11.3 to 11.7, leaving 0.8 to each stone's rim, less than the 0.9 sealed
    // above.
    layout.Close({11.5f, 9.5f}, {11.5f, 10.5f}, 0.4f);
    // Close only records the closing; its wall appears with the sealing.
    EXPECT_TRUE(layout.Walls().empty());
    layout.SealNarrowGaps();
    ASSERT_EQ(layout.Walls().size(), 1u);
    EXPECT_TRUE(IsWalled(layout, {11.5f, 10}));
    EXPECT_FALSE(IsWalled(layout, {10.9f, 10}));
    EXPECT_FALSE(IsWalled(layout, {12.1f, 10}));
}

}  // namespace
}  // namespace pelmora
