#include "content/islands/lave/lave.h"

#include <set>

#include <gtest/gtest.h>

#include "content/program.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/play/monsters/spawner.h"
#include "game/world/fitting/zone_pieces.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// Lave played alone, once its monsters are out.
class LavePlay : public testing::Test {
protected:
    LavePlay() {
        _engine.Start(GameProgram());
        EXPECT_TRUE(_engine.PlayUntil([] { return Spawner::All().back()->AliveCount() > 0; }));
    }

    static SceneObject& Decor() { return *Scenes::FindObject("Décor"); }

private:
    TestEngine _engine{{.arguments = {"-map", "lave"}}};
};

TEST_F(LavePlay, ClosesTheNorthWestCornerWithAThicketThatTheWorldCanClear) {
    // The world switches off every tree of that name whose foot is in this corner.
    constexpr Rect Corner{{-30, 20}, {-14, 30}};
    int trees = 0;
    for (const Handle<SceneObject> prop : Decor().Subtree(Inactive::Skip)) {
        const Vec3 at = prop->Position();
        trees += prop->Name().starts_with("Lv_ArbreCalcine") && at.x >= Corner.min.x &&
                 at.x <= Corner.max.x && at.z >= Corner.min.y && at.z <= Corner.max.y;
    }
    EXPECT_GT(trees, 40);
}

TEST_F(LavePlay, HasEightKindsOfMonsterForItsSheet) {
    std::set<std::string> kinds;
    for (const Handle<Spawner>& spawner : Spawner::All()) kinds.insert(spawner->definition->name);
    EXPECT_EQ(kinds.size(), 8u);
}

/// Each monster is posed on the stage and filmed from in front, further off the taller it is: nothing of the
/// decor may stand between, nor fill the picture behind it up close.
TEST_F(LavePlay, LeavesTheStageOpenToTheCameraOfEachMonster) {
    constexpr Vec3 Stage{0, 0, -12.5f};
    std::vector<Bounds> decor;
    for (const Handle<Renderer> renderer : Decor().GetAllInChildren<Renderer>()) {
        if (!IsParticles(*renderer)) decor.push_back(renderer->WorldBounds());
    }
    for (const MonsterLook& look : LaveMonsters()) {
        const float height = look.height, distance = 1.85f * height + 1;
        const Vec3 target = Stage + Vec3(0, 0.52f * height, 0);
        const Vec3 camera = target + Vec3(0, 0.26f * distance, distance);
        // Rays to the model's foot, its middle and both its sides.
        for (const Vec3 aim : {Stage, target, Stage + Vec3(look.radius + 0.5f, 0.1f, 0),
                               Stage - Vec3(look.radius + 0.5f, -0.1f, 0)}) {
            for (float along = 0.02f; along < 0.98f; along += 0.02f) {
                const Vec3 point = Lerp(camera, aim, along);
                for (const Bounds& box : decor)
                    EXPECT_FALSE(box.Contains(point))
                        << look.record << " is hidden at " << point.x << ", " << point.y << ", " << point.z;
            }
        }
    }
}

}  // namespace
}  // namespace pelmora
