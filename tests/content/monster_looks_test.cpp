/*
 * Holds the monsters' models to the figures stated in their looks, then builds one monster in a
 * scene to check the limbs handed to the rig.
 */
#include <gtest/gtest.h>

#include "content/kit/models.h"
#include "content/monsters/bestiary.h"
#include "engine/scene/scene_object.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(MonsterLooks, StandOnTheGroundAtTheirStatedHeightWithinBudget) {
    std::vector<MonsterLook> looks;
    for (const ZoneId zone : AllZones) std::ranges::copy(RosterOf(zone), std::back_inserter(looks));
    for (const MonsterLook& look : looks) {
        const Model model = look.model.make();
        EXPECT_NEAR(model.Extent().min.y, 0, 0.01f) << look.record;
        EXPECT_NEAR(model.Extent().max.y, look.height, 0.03f * look.height) << look.record;
        // Taller monsters may use more triangles; a height of exactly 5 still falls under 4000,
        // and exactly 2 under 2750.
        EXPECT_LE(model.TriangleCount(), look.height > 5   ? 8000u
                                         : look.height > 2 ? 4000u
                                                           : 2750u)
            << look.record;
    }
}

TEST(MonsterLooks, GiveTheRigLimbsOnAlternateSidesThatSwingForwards) {
    TestEngine engine;
    const MonsterFigure figure =
        InstantiateMonster(RosterOf(ZoneId::Potager).front(), SceneObject::Create("Monster"));
    EXPECT_EQ(figure.eyes.size(), 1u);
    for (const auto& limbs : {figure.legs, figure.arms}) {
        ASSERT_EQ(limbs.size(), 2u);
        // The product is negative only when the two limbs stand on opposite sides of x = 0.
        EXPECT_LT(limbs[0]->Position().x * limbs[1]->Position().x, 0);
        // A limb swings about its right axis, which must stay close to the world's x on both
        // sides; a mirrored limb would swing backwards.
        for (const Handle<SceneObject>& limb : limbs) EXPECT_GT(limb->Right().x, 0.9f);
    }
}

}  // namespace
}  // namespace pelmora
