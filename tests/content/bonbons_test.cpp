#include "content/islands/bonbons/bonbons.h"

#include <gtest/gtest.h>

#include "content/islands/bonbons/plan.h"
#include "content/islands/bonbons/props.h"
#include "content/kit/models.h"

namespace pelmora {
namespace {

using namespace Bonbons;

/// The nearest copy of a prop, in metres from the point, or a great distance when there is none.
float NearestOf(const Layout& layout, const Prop& prop, Vec2 point) {
    float nearest = 1e9f;
    for (const PlacedProp& placed : layout.Props())
        if (placed.prop == &prop) nearest = std::min(nearest, Distance(XZ(placed.position), point));
    return nearest;
}

class BonbonsLand : public testing::Test {
protected:
    const Island _island = BonbonsIsland();
    const Layout _layout = LayOut(_island);
};

TEST_F(BonbonsLand, ShowsEachPhotographedPlaceItsSubject) {
    struct Subject {
        std::string_view view;
        Vec2 at;
        const Prop* prop;
        float within;
    };
    const Subject subjects[] = {
        {"the houses", {24, 17}, &House, 3.5f},
        {"the trees", {-25, -6.5f}, &RedLollipop, 1},
        {"the camp", {-4, -24}, &Fondue, 1},
        {"the close-up", {-3.4f, -21.4f}, &ToffeeHeap, 0.3f},
        {"the stream's source", {-21, 9}, &Fountain, 4},
        {"the stream's bridge", {0.3f, 6.5f}, &Bridge, 2.5f},
        {"the stream's basin", {11, 4}, &Doughnut, 5.5f},
    };
    for (const auto& [view, at, prop, within] : subjects)
        EXPECT_LE(NearestOf(_layout, *prop, at), within) << view;

    // Seen along its length, and standing points that look east at the source and the basin.
    EXPECT_LT(_island.terrain.DistanceToWater({4, 9.5f}), 0);
    EXPECT_GT(Source.x, -21);
    EXPECT_GT(Basin.x, 11);
}

TEST_F(BonbonsLand, ClosesItsOuterSideWithCakeHigherThanThePlayCameraSees) {
    // From a chef 7 m short of the edge, the top of the portrait screen meets the rim at about 9.5 m.
    constexpr float RimHeight = 9.5f, RimFrom = 28;
    std::vector<std::pair<float, float>> spans;
    for (const PlacedProp& placed : _layout.Props()) {
        if (placed.position.z < RimFrom || placed.IsBackdrop()) continue;
        const Bounds extent = Models::ExtentOf(placed.prop->model);
        if (extent.max.y * placed.scale < RimHeight) continue;
        const float half = extent.Size().x / 2 * placed.scale * std::abs(std::cos(Radians(placed.yaw)));
        spans.emplace_back(placed.position.x - half, placed.position.x + half);
    }
    for (float x = -30; x <= 30; x += 0.25f) {
        EXPECT_TRUE(
            std::ranges::any_of(spans, [x](auto span) { return span.first <= x && x <= span.second; }))
            << "the sea shows beyond the north edge at x " << x;
    }
}

TEST_F(BonbonsLand, LeavesTheRosterItsGround) {
    // The monsters are posed two metres apart on this ground, and would stand in whatever lies there.
    constexpr Rect Roster{{-4.5f, -7.5f}, {4.5f, -1.5f}};
    for (const PlacedProp& placed : _layout.Props()) {
        const Vec2 at = XZ(placed.position);
        const Vec2 nearest = glm::clamp(at, Roster.min, Roster.max);
        const float tall = Models::ExtentOf(placed.prop->model).max.y * placed.scale;
        if (tall <= 0.3f) continue;
        EXPECT_GT(Distance(at, nearest), placed.Reach())
            << placed.prop->model.name << " at " << at.x << ", " << at.y;
    }
}

TEST_F(BonbonsLand, KeepsItsBossInTheArena) {
    const auto boss = std::ranges::find(_island.spawners, "WeddingCake", &SpawnerPlan::record);
    ASSERT_NE(boss, _island.spawners.end());
    EXPECT_GT(boss->at.y, 16);
    EXPECT_LT(Distance(Vec2(boss->at), Vec2(-1, 22)), 2);
}

}  // namespace
}  // namespace pelmora
