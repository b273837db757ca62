/*
 * Runs decorative motions and light flickers frame by frame and compares the extremes they reach
 * with the expected limits. The motion tests follow a prop or a head over many frames, keeping the
 * greatest distance and angle, and one also counts the frames at rest. The flicker checks are one
 * template run for four component types, and they end by stopping the game's time.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using Kind = DecorMotion::Kind;

TEST(DecorMotion, EachKindReachesItsLimitsAboutItsRestPose) {
    // The greatest distance and turn from rest. 180 degrees is the most that two headings can
    // differ, so the circling prop must at some point face backwards.
    const struct {
        Kind kind;
        float metres;
        float degrees;
    } cases[] = {{Kind::Bob, 0.03f, 2.8f}, {Kind::Sway, 0, 4.1f}, {Kind::Circle, 0.8f, 180}};
    for (const auto& expected : cases) {
        TestEngine engine;
        SceneObject& prop = SceneObject::Create("Zone").CreateChild("Prop", {3, 1, 2});
        // The zone stands at x = 64 and the prop at 3 within it, so the rest position in the world
        // is 67. A motion that wrote its local offset as a world position would miss it.
        prop.Parent()->SetPosition({64, 0, 0});
        // A rest rotation other than none shows that the turn is added to it and does not replace
        // it.
        prop.SetLocalRotation(Yaw(70));
        prop.Add<DecorMotion>(expected.kind).speed = 4;
        float metres = 0;
        float degrees = 0;
        for (int frame = 0; frame < 600; ++frame) {
            engine.Step();
            metres = std::max(metres, Distance(prop.Position(), Vec3(67, 1, 2)));
            degrees = std::max(degrees, AngleBetween(prop.Rotation(), Yaw(70)));
        }
        EXPECT_NEAR(metres, expected.metres, 0.002f);
        EXPECT_NEAR(degrees, expected.degrees, expected.degrees * 0.05f);
    }
}

TEST(DecorMotion, AFeedingAnimalDipsItsHeadThenRests) {
    for (const auto& [kind, cycle, rest, depth] :
         {std::tuple{Kind::Peck, 5, 2.8f, 55.0f}, {Kind::Graze, 9, 3.5f, 40.0f}}) {
        TestEngine engine;
        SceneObject& body = SceneObject::Create("Poule");
        SceneObject& head = body.CreateChild("Tete");
        body.Add<DecorMotion>(kind).head = head;
        float deepest = 0;
        int resting = 0;
        // One whole cycle is sampled, 5 × 60 = 300 frames for a peck, so the figures do not depend
        // on where in the cycle the animal begins.
        for (int frame = 0; frame < cycle * 60; ++frame) {
            engine.Step();
            // A head bent down by 55 degrees has a forward y of about -0.82, whose negated arcsine
            // gives the 55 back.
            const float dip = Degrees(std::asin(-(head.LocalRotation() * Axis::Forward).y));
            deepest = std::max(deepest, dip);
            // The comparison is exact: a resting head must return to no rotation at all, or its
            // frames would not count.
            resting += head.LocalRotation() == Quat();
        }
        EXPECT_NEAR(deepest, depth, 0.5f);
        EXPECT_NEAR(resting / 60.0f, rest, 0.05f);
        EXPECT_EQ(body.LocalRotation(), Quat());
    }
}

template <class FlickerKind>
void ExpectFlicker() {
    TestEngine engine;
    SceneObject& lamp = SceneObject::Create("Lampe");
    const Light& light = lamp.Add<Light>(LightType::Point, Colors::White, 2);
    // The amount is a share of the light's own intensity, here 2, so the swing allowed is twice
    // the amount.
    const float swing = 2 * lamp.Add<FlickerKind>().amount;
    // Cloned once the flicker is on, so the twin has the same light and settings and can differ by
    // its phase alone.
    const Light& twin = *lamp.Clone().Find<Light>();
    // A flicker with no light beside it must get through the same frames without failing.
    SceneObject::Create("Sans lampe").Add<FlickerKind>();

    float widest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step();
        widest = std::max(widest, std::abs(light.intensity - 2));
    }
    EXPECT_GT(widest, swing / 4);
    EXPECT_LE(widest, swing);
    EXPECT_NE(light.intensity, twin.intensity);

    Time::SetScale(0);
    const float paused = light.intensity;
    engine.Step(10);
    EXPECT_EQ(light.intensity, paused);
}

TEST(Flicker, WaversWithinItsAmountOutOfStepWithItsNeighbourAndFreezesInAPause) {
    ExpectFlicker<FlickerLight>();
    ExpectFlicker<ForetFlicker>();
    ExpectFlicker<GlaceFlicker>();
    ExpectFlicker<CimetiereFlicker>();
}

}  // namespace
}  // namespace pelmora
