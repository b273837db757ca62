/*
 * Plays the Asie zone and examines the running scene, first for decor within given bounds, then
 * along rays from fixed cameras to the places of posed monsters. The tests share one engine,
 * started before the first of them and deleted after the last. They only read the scene, and a
 * test that changed it would change what the next one sees.
 */
#include <gtest/gtest.h>

#include "content/program.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/world/launch/map_launcher.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// The garden played alone, once for every test.
class AsieGarden : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The zone's index picks the launch argument, so MapLauncher::All() must keep the order of
        // the ZoneId values.
        engine = new TestEngine({.arguments = {"-map", MapLauncher::All()[IndexOf(ZoneId::Asie)].Arg}});
        engine->Start(GameProgram());
        // A living monster at the last spawner is taken as the sign that the map is up and
        // populated.
        ASSERT_TRUE(engine->PlayUntil([] { return Spawner::All().back()->AliveCount() > 0; }));
    }
    static void TearDownTestSuite() {
        delete engine;
        engine = nullptr;
    }

    static inline TestEngine* engine = nullptr;
};

/// A piece of decor that something outside the garden counts on finding.
struct Expected {
    std::string_view name;  ///< The start of its object's name.
    // These are points on the ground, so their y is compared with the z of the world position.
    Vec2 min, max;          ///< Where its pivot stands, bounds included.
    std::string_view why;
};

TEST_F(AsieGarden, HasTheDecorThatTheWorldAndThePhotographsLookFor) {
    const Expected expected[] = {
        {"A_Bambous0", {25, -18.5f}, {28, -15.5f}, "the bamboo that the world clears east of the pond"},
        {"asie/red-gate", {-1, 14}, {1, 18}, "the arch over the path to the arena"},
        {"A_Bambous0", {-27, -10}, {-22, -7}, "the bamboo grove of the vegetation view"},
        {"asie/pond-wall", {13, -27}, {25, -17}, "the wall round the carp pond"},
        {"asie/noodle-stall", {-8, -26}, {-4, -21}, "the camp's stall"},
        {"asie/standing-stones", {-27, -15}, {-23, -11}, "the stones of the raked bed in the close-up"},
    };
    const std::vector<Handle<Renderer>> renderers = Scenes::FindAll<Renderer>();
    for (const Expected& decor : expected) {
        // The name is matched by its start, so any ending is accepted. Bounds tell apart entries
        // that share a name: A_Bambous0 is listed twice, and each place needs a piece of its own.
        const auto found = std::ranges::count_if(renderers, [&](const Handle<Renderer>& renderer) {
            const SceneObject& object = renderer->Object();
            const Vec3 at = object.Position();
            return object.Name().starts_with(decor.name) && at.x >= decor.min.x && at.x <= decor.max.x &&
                   at.z >= decor.min.y && at.z <= decor.max.y;
        });
        EXPECT_GT(found, 0) << decor.why << ": no " << decor.name;
    }
}

/// A camera of the photographs, and the places where it expects to see a posed monster.
struct SightLine {
    Vec3 camera;
    std::vector<Vec3> subjects;
};

TEST_F(AsieGarden, LeavesTheCamerasAClearViewOfThePosedMonsters) {
    constexpr float Chest = 1;
    const SightLine lines[] = {
        // The roster: a row of four and three behind it.
        {{0, 3.2f, -23},
         {{-3, Chest, -6},
          {-1, Chest, -6},
          {1, Chest, -6},
          {3, Chest, -6},
          {-3.2f, Chest, -2.6f},
          {0, Chest, -2.2f},
          {3.4f, Chest, -2.4f}}},
        // The mini-boss.
        {{1.4f, 2, -12.4f}, {{0, 1.2f, -6}, {0, 2.2f, -6}}},
        // The boss, from the bridge.
        {{0.5f, 3, 11.4f}, {{0, 3.6f, 21}}},
    };
    std::array<RayHit, 16> buffer;
    for (const SightLine& line : lines) {
        for (const Vec3 subject : line.subjects) {
            const Vec3 way = subject - line.camera;
            // The ray is as long as the way to the subject, so whatever stands behind the subject
            // does not count. From the mini-boss camera to the lower of its two points, that is
            // 6.6 m.
            for (const RayHit& hit : Physics::RaycastAll(line.camera, Normalized(way), Length(way), buffer)) {
                const SceneObject& object = hit.collider->Object();
                // The chef and the monsters are not decor, so they may stand in the way, as may
                // objects whose name starts with Limite. A monster's collider can sit on a child
                // object, hence the search through the parents.
                const bool living = object.Name() == "Chef" || object.GetInParents<EnemyBrain>() ||
                                    object.Name().starts_with("Limite");
                EXPECT_TRUE(hit.collider->isTrigger || living)
                    << object.Name() << " stands between " << line.camera.z << " and " << subject.x << ", "
                    << subject.z;
            }
        }
    }
}

}  // namespace
}  // namespace pelmora
