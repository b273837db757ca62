/*
 * Describes the chef's movements as tracks on the bones of his model and binds them into one
 * animation graph. Looping clips use functions of a phase that runs 0..1, while the blow and the
 * fall are lists of keys timed as shares of the clip. Tracks find their bones by name, so those
 * names must match the ones in his model.
 */
#include "content/chef/motions.h"

#include "engine/animation/animation_graph.h"

namespace pelmora {
namespace {

// Flattened to 0.3 of their height, and drawn back towards the middle of the head by the 0.8 in z,
// which uncovers the painted lashes.
constexpr Vec3 EyesShut{0.9f, 0.3f, 0.8f};

/// Swings a bone to and fro about `middle`, a whole number of times in the clip.
BoneTrack Sway(const char* bone, Vec3 degrees, float cycles = 1, Vec3 middle = {}) {
    // A whole number of cycles starts and ends the sine at zero, so the clip loops without a jump.
    // The values are captured by copy, since the function outlives this call.
    return {.bone = bone, .motion = [=](float phase) {
                return BoneOffset{.turn = middle + degrees * std::sin(TwoPi * cycles * phase)};
            }};
}

/// Hops twice in the clip, and rocks towards the foot that he lands on. Angles are degrees.
BoneTrack Bounce(float height, float rock, float lean = 0) {
    // The squared sine peaks at phases 0.25 and 0.75, while the plain one changes sign between
    // them: two hops, rocked to opposite sides. Run's values give height 0.07 and a turn of {7, 6,
    // 4} at 0.25.
    return {.bone = "root", .motion = [=](float phase) {
                const float wave = std::sin(TwoPi * phase);
                return BoneOffset{.move = {0, height * Square(wave), 0},
                                  .turn = {lean, 1.5f * rock * wave, rock * wave}};
            }};
}

/// `side` is 1 or -1. The leg slides as it swings, so that the clog shows past his belly from above.
BoneTrack Stride(const char* leg, float side) {
    // For side 1 at phase 0.25, the leg is turned 58 degrees back and moved by -0.19 in z; at 0.75
    // it is turned 58 forwards and moved by 0.11. The other side is half a cycle behind.
    return {.bone = leg, .motion = [=](float phase) {
                const float back = side * std::sin(TwoPi * phase);
                return BoneOffset{.move = {0, -0.1f * Square(back), -0.04f - 0.15f * back},
                                  .turn = {58 * back, 0, 0}};
            }};
}

AnimationClip Idle() {
    // The blink runs from 0.6 to 0.65 of 3.6 seconds, about 0.18 seconds.
    return {.seconds = 3.6f,
            .tracks = {
                Bounce(0.012f, 1),
                Sway("torso", {1.5f, 0, 0}, 2),
                Sway("head", {0, 9, -3}),
                Sway("arm-right", {-6, 0, 0}, 2),
                Sway("arm-left", {5, 0, 0}, 2),
                {"eyes",
                 {{.at = 0.6f},
                  {.at = 0.615f, .scale = EyesShut},
                  {.at = 0.635f, .scale = EyesShut},
                  {.at = 0.65f}}},
            }};
}

AnimationClip Run() {
    // At phase 0.25 the right leg is back and the right arm forward, and the left side does the
    // opposite. The right arm swings 20 degrees against 52 for the left.
    return {.seconds = 0.44f,
            .tracks = {
                Bounce(0.07f, 4, 7),
                Stride("leg-right", 1),
                Stride("leg-left", -1),
                Sway("arm-right", {-20, -10, 0}, 1, {-6, 8, 0}),
                Sway("arm-left", {52, 0, 0}, 1, {10, -10, 0}),
            }};
}

/// The blow lands as the clip starts, so the wind-up is brief and the follow-through long.
AnimationClip Swing() {
    // Starts and ends at rest, so it can be laid over another motion and lifted off again. The
    // struck pose is reached at 0.38 of 0.62 seconds, about 0.24, and then overshoots by 6
    // percent.
    const auto keys = [](Vec3 raised, Vec3 struck, Vec3 reach = {}) {
        return std::vector<BoneKey>{
            {.at = 0},
            {.at = 0.16f, .turn = raised, .pace = KeyPace::Decelerate},
            {.at = 0.38f, .move = reach, .turn = struck, .pace = KeyPace::Accelerate},
            {.at = 0.55f, .move = reach, .turn = struck * 1.06f, .pace = KeyPace::Decelerate},
            {.at = 1}};
    };
    // The head turns against the torso that carries it, 22 - 12 = 10 degrees and then -26 + 18 =
    // -8, which keeps his face towards the target.
    return {.seconds = 0.62f,
            .tracks = {
                {"arm-right", keys({-55, 40, 0}, {-14, -56, 0}, {0, 0, 0.24f})},
                {"arm-left", keys({-25, 0, 0}, {25, -25, 0})},
                {"torso", keys({-6, 22, 0}, {10, -26, 0})},
                {"head", keys({0, -12, 0}, {-4, 18, 0})},
            }};
}

/// He reels, then falls flat on his back with his feet in the air.
AnimationClip Fall() {
    // He tips over about the root at his feet, which would leave the axis of his body at ground
    // level. This raises it by 0.42 and shifts him forwards over the spot where he stood.
    constexpr Vec3 Lying{0, 0.42f, 0.45f};
    // The flung pose is held from 0.3 to 0.6, while the root lands at 0.55, so the limbs go limp
    // after the impact.
    const auto flop = [](const char* bone, Vec3 flung, Vec3 limp) {
        return BoneTrack{
            bone,
            {{.at = 0}, {.at = 0.3f, .turn = flung}, {.at = 0.6f, .turn = flung}, {.at = 1, .turn = limp}}};
    };
    return {
        .seconds = 0.9f,
        .tracks = {
            {"root",
             {{.at = 0},
              {.at = 0.25f, .move = {0, 0.45f, 0.1f}, .turn = {-25, 0, 0}, .pace = KeyPace::Decelerate},
              {.at = 0.55f, .move = Lying, .turn = {-88, 0, 0}, .pace = KeyPace::Accelerate},
              {.at = 0.72f,
               .move = Lying + Vec3(0, 0.12f, 0),
               .turn = {-80, 0, 0},
               .pace = KeyPace::Decelerate},
              {.at = 0.9f, .move = Lying, .turn = {-86, 0, 0}, .pace = KeyPace::Accelerate}}},
            flop("head", {-10, 0, 0}, {30, 22, 0}),
            flop("arm-right", {-70, 20, 0}, {-30, 48, 0}),
            flop("arm-left", {-95, -30, 0}, {-50, -70, 0}),
            flop("leg-right", {-70, 0, 0}, {-18, 0, 22}),
            flop("leg-left", {-45, 0, 0}, {-8, 0, -22}),
            {"eyes", {{.at = 0}, {.at = 0.2f, .scale = {1.15f, 1.25f, 1}}, {.at = 0.55f, .scale = EyesShut}}},
        }};
}

}  // namespace

Ref<const AnimationGraph> ChefMotions() {
    // Swing leaves the root and legs alone, so he can strike while running. Move fades in over 0,
    // so a respawned chef stands at once and does not rise from the lying pose. A new graph is
    // built at each call.
    return std::make_shared<AnimationGraph>(AnimationGraph{{
        {.name = "Move", .trigger = "Respawn", .clip = Idle(), .blend = {"Speed", Run()}, .fadeIn = 0},
        {.name = "Attack",
         .trigger = "Attack",
         .playback = Playback::Overlay,
         .clip = Swing(),
         .speedBy = "AttackRate",
         .fadeIn = 0.04f},
        {.name = "Dead", .trigger = "Die", .playback = Playback::Hold, .clip = Fall()},
    }});
}

}  // namespace pelmora
