/*
 * Plays one small graph on a model with a leg and an arm and compares bone positions at exact
 * frames. Graph holds a looping blend, an overlay, a one-shot and a held pose. A step is 1/60
 * second and a clip lasts one second unless it says otherwise, so n steps at normal speed reach n
 * / 60 of it. Moves are offsets from the rest pose, hence ArmMove.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_graph.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/near.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

constexpr Vec3 ArmRest{0.5f, 1, 0};

/// Moves a bone evenly over a whole clip.
BoneTrack Slide(std::string bone, Vec3 to) {
    return {std::move(bone), {{.at = 0}, {.at = 1, .move = to, .pace = KeyPace::Linear}}};
}

Ref<const AnimationGraph> Graph() {
    const AnimationClip idle{.tracks = {{"leg", {{.move = {0, 1, 0}}}}, Slide("absent", {1, 1, 1})}};
    const AnimationClip run{.tracks = {Slide("leg", {0, 0, 1}), {"arm", {{.move = {0, 0, -1}}}}}};
    const AnimationClip swing{.tracks = {Slide("arm", {1, 0, 0})}};
    // Key times are shares of the clip: `at` 1 is reached after half a second here.
    const AnimationClip fall{.seconds = 0.5f,
                             .tracks = {{"arm", {{.at = 0}, {.at = 1, .turn = {90, 0, 0}}}}}};
    return std::make_shared<AnimationGraph>(AnimationGraph{{
        {.name = "Move", .trigger = "Respawn", .clip = idle, .blend = {"Speed", run}, .fadeIn = 0},
        {.name = "Attack",
         .trigger = "Attack",
         .playback = Playback::Overlay,
         .clip = swing,
         .speedBy = "Rate"},
        {.name = "Wave", .trigger = "Wave", .playback = Playback::Once, .clip = swing},
        {.name = "Dead", .trigger = "Die", .playback = Playback::Hold, .clip = fall},
    }});
}

struct AnimatorTest : testing::Test {
    // The turn at rest makes the bone's own axes differ from those of its parent.
    AnimatorTest() { arm.SetLocalRotation(Yaw(90)); }

    Vec3 ArmMove() const { return arm.LocalPosition() - ArmRest; }

    TestEngine engine;
    SceneObject& model = SceneObject::Create("Model");
    Animator& animator = model.Add<Animator>(Graph());
    SceneObject& leg = model.CreateChild("leg");
    SceneObject& arm = model.CreateChild("torso").CreateChild("arm", ArmRest);
};

TEST(BoneTrack, PacesTheWayBetweenKeysAndHoldsTheEnds) {
    for (auto [pace, degrees] : {std::pair{KeyPace::Linear, 80.0f},
                                 {KeyPace::Smooth, 50.0f},
                                 {KeyPace::Accelerate, 20.0f},
                                 {KeyPace::Decelerate, 140.0f}}) {
        // 0.3 is a quarter of the way from 0.2 to 0.6. Of the 320 degrees that gives 80 evenly,
        // 0.15625 or 50 smoothly, 0.0625 or 20 when speeding up, and 0.4375 or 140 when slowing
        // down.
        const BoneTrack track{"arm", {{.at = 0.2f}, {.at = 0.6f, .turn = {320, 0, 0}, .pace = pace}}};
        EXPECT_NEAR(track.Sample(0.3f).turn.x, degrees, 0.01f);
        EXPECT_EQ(track.Sample(0).turn.x, 0);
        EXPECT_EQ(track.Sample(1).turn.x, 320);
    }
}

TEST_F(AnimatorTest, BlendsLoopingClipsByAFloatWithoutAJump) {
    animator.SetFloat("Speed", 0.5f);
    engine.Step();
    EXPECT_GT(leg.LocalPosition().y, 0.8f);
    engine.Step(89);
    // After 90 steps the clips are half-way through their second round. Half of idle gives y =
    // 0.5, and half of the run's z = 0.5 gives 0.25.
    EXPECT_TRUE(IsNear(leg.LocalPosition(), {0, 0.5f, 0.25f}));
}

TEST_F(AnimatorTest, AnOverlayTakesItsOwnBonesAtItsOwnSpeedThenFadesOut) {
    animator.SetFloat("Speed", 1);
    animator.SetFloat("Rate", 2);
    engine.Step(15);
    animator.SetTrigger("Attack");
    engine.Step();
    EXPECT_LT(ArmMove().z, -0.9f);
    EXPECT_TRUE(IsNear(leg.LocalPosition(), {0, 0, 16 / 60.0f}));
    engine.Step(14);
    EXPECT_TRUE(IsNear(ArmMove(), {0.5f, 0, 0}));

    // 33 steps at rate 2 pass the end of the swing, which comes at 30. The arm is still fading
    // back, and ten steps later it follows the run again.
    engine.Step(18);
    EXPECT_FALSE(animator.IsPlaying("Attack"));
    EXPECT_GT(ArmMove().x, 0.5f);
    engine.Step(10);
    EXPECT_TRUE(IsNear(ArmMove(), {0, 0, -1}));
}

TEST_F(AnimatorTest, AOneShotReturnsButAHeldPoseWaitsForItsTrigger) {
    animator.SetTrigger("Wave");
    engine.Step(30);
    // The swing has no track for the leg, and a one-shot, unlike an overlay, then leaves it at
    // rest.
    EXPECT_TRUE(IsNear(leg.LocalPosition(), {}));
    engine.Step(35);
    EXPECT_TRUE(animator.IsPlaying("Move"));

    animator.SetTrigger("Attack");
    animator.SetTrigger("Die");
    EXPECT_FALSE(animator.IsPlaying("Attack"));
    engine.Play(3);
    // Ignored while the pose is held, and not kept for after the respawn.
    animator.SetTrigger("Attack");
    engine.Step(20);
    EXPECT_TRUE(IsNear(ArmMove(), {}));
    // After the yaw of 90, a turn about the arm's own x axis tips its up side to the right; about
    // the parent's it would tip forward.
    EXPECT_TRUE(IsNear(arm.Up(), Axis::Right)) << "a turn is about the bone's own axes";

    animator.SetTrigger("Respawn");
    engine.Step();
    EXPECT_TRUE(IsNear(arm.Up(), Axis::Up));
    EXPECT_FALSE(animator.IsPlaying("Attack"));
}

TEST_F(AnimatorTest, LateStepsBuildOnAFreshPoseEveryFrame) {
    struct Lift : Component {
        void LateUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + Axis::Up); }
    };
    leg.Add<Lift>();
    engine.Step(3);
    // Idle puts the leg at 1 and Lift adds 1. If the pose were not written afresh, three steps
    // would pile up to 4.
    EXPECT_TRUE(IsNear(leg.LocalPosition(), {0, 2, 0}));
}

TEST_F(AnimatorTest, ACloneStartsFromRestAndCanPlayThroughAPause) {
    animator.SetFloat("Speed", 1);
    animator.SetTrigger("Attack");
    engine.Step(30);
    SceneObject& clone = model.Clone();
    const Handle<SceneObject> cloneArm = clone.FindInChildren("arm");
    EXPECT_TRUE(IsNear(cloneArm->LocalPosition(), ArmRest));

    Time::SetScale(0);
    clone.Get<Animator>()->UseRealTime(true);
    clone.Get<Animator>()->SetTrigger("Attack");
    engine.Step(15);
    EXPECT_TRUE(IsNear(cloneArm->LocalPosition() - ArmRest, {0.25f, 0, 0}));
    // The clone did not take over Speed, so it shows idle alone.
    EXPECT_TRUE(IsNear(clone.FindChild("leg")->LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(IsNear(ArmMove(), {0.5f, 0, 0}));
}

}  // namespace
}  // namespace pelmora
