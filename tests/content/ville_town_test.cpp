/*
 * Starts the town once and checks, from the world bounds of its renderers, how the terrace tables
 * stand to the buildings. Set-up plays the engine until the scene has a renderer; the tests then
 * only read names, positions and bounds, so neither depends on the other having run. Renderers are
 * picked by how their objects' names begin, so renaming an object can take it out of the checks.
 */
#include <gtest/gtest.h>

#include "content/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/world/launch/map_launcher.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// The town played alone, once for every test.
class VilleTown : public testing::Test {
protected:
    static void SetUpTestSuite() {
        engine = new TestEngine({.arguments = {"-map", MapLauncher::All()[IndexOf(ZoneId::Ville)].Arg}});
        engine->Start(GameProgram());
        ASSERT_TRUE(engine->PlayUntil([] { return !Scenes::FindAll<Renderer>().empty(); }));
    }
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
    }

    static std::vector<Handle<Renderer>> Named(const std::vector<std::string_view>& starts) {
        std::vector<Handle<Renderer>> found;
        for (const Handle<Renderer>& renderer : Scenes::FindAll<Renderer>()) {
            const std::string& name = renderer->Object().Name();
            // One matching start is enough, and a renderer that matches several is still added
            // once.
            if (std::ranges::any_of(starts, [&](std::string_view start) { return name.starts_with(start); }))
                found.push_back(renderer);
        }
        return found;
    }

    static inline TestEngine* engine = nullptr;
};

TEST_F(VilleTown, KeepsTheTerraceParasolsClearOfTheBuildingsAndTheirAwnings) {
    const auto parasols = Named({"ville/red-table", "ville/teal-table"});
    const auto buildings =
        Named({"ville/burger-shop", "ville/pizza-shop", "ville/donut-shop", "ville/soda-shop",
               "ville/fries-shop", "ville/brick-house", "ville/teal-house"});
    // Without these minimums, a start that matches nothing would leave the loops below with no
    // pairs, and the test would pass unchecked.
    ASSERT_GE(parasols.size(), 10u);
    ASSERT_GE(buildings.size(), 20u);
    for (const Handle<Renderer>& parasol : parasols) {
        for (const Handle<Renderer>& building : buildings) {
            const Vec3 at = parasol->Object().Position();
            // Boxes are compared, not the shapes inside them, so a pair can fail where only an
            // empty corner is entered.
            EXPECT_FALSE(parasol->WorldBounds().Intersects(building->WorldBounds()))
                << parasol->Object().Name() << " at " << at.x << ", " << at.z << " reaches into "
                << building->Object().Name();
        }
    }
}

TEST_F(VilleTown, ShadesTheTableUnderTheBurgerShopsAwningWithTheAwningAlone) {
    const auto tables = Named({"ville/awning-table"});
    // Exactly one, since front() below stands for the whole list.
    ASSERT_EQ(tables.size(), 1u);
    const Bounds bounds = tables.front()->WorldBounds();
    EXPECT_LT(bounds.max.y, 1.2f) << "a parasol would cut through the awning above it";
    // The close-up photographs its meal from the south-east, at the height of the table.
    EXPECT_NEAR(bounds.Center().x, -12.2f, 0.3f);
    EXPECT_NEAR(bounds.Center().z, -5.6f, 0.3f);
}

}  // namespace
}  // namespace pelmora
