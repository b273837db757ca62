#include "content/world/layout.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "content/world/terrain.h"

namespace pelmora {
namespace {

constexpr Prop Stone{.model = {"stone"}, .radius = 0.5f, .solid = true};

TEST(Layout, ScattersSolidPropsApartAndOutOfTheWay) {
    const Terrain terrain{.paths = {{{{-20, -10}, {20, -10}}, 2}},
                          .waters = {{.track = {{{-20, 9}, {20, 9}}, 3}}}};
    Layout layout(ZoneId::Potager, terrain, {{{15, 20}, 4}});
    layout.Scatter({.props = {&Stone}, .count = 500, .scale = {1, 1}});

    ASSERT_EQ(layout.Props().size(), 500u);
    for (const PlacedProp& stone : layout.Props()) {
        const Vec2 at = XZ(stone.position), away = glm::abs(at);
        EXPECT_GE(Distance(at, {15, 20}), 4.5f);
        EXPECT_GE(std::min(terrain.DistanceToPath(at), terrain.DistanceToWater(at)), 0.5f);
        EXPECT_GE(std::min(away.x, away.y), std::max(away.x, away.y) > 20 ? 7.5f : 1.5f);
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
    EXPECT_EQ(SquareAround({1, 2}, 3), (Rect{{-2, -1}, {4, 5}}));
}

}  // namespace
}  // namespace pelmora
