/*
 * Turns a running phase into a local pose, every frame. Start keeps the pose to move about and
 * draws a random phase; Update then advances the phase by the frame's time and hands it to the
 * motion that `kind` selects. Each motion computes its pose afresh from the phase instead of
 * adding to the last one, so nothing drifts, whatever the frame rate.
 */
#include "game/atmosphere/decor/decor_motion.h"

#include "engine/maths/random.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

constexpr float PhaseSpread = 20;  // so that props of one kind do not move in step
constexpr float RockDegrees = 2;
constexpr float SwayDegreesPerUnit = 100;
constexpr float CircleRadiansPerPhase = 0.25f;

}  // namespace

/// The head dips during the first `busy` of every `cycle`, both in units of phase.
struct DecorMotion::Feeding {
    float cycle;
    float busy;
    float pace;
    float degrees;
};

void DecorMotion::Start() {
    _home = Object().LocalPosition();
    _rotation = Object().LocalRotation();
    _phase = Random().Value() * PhaseSpread;
}

void DecorMotion::Update() {
    _phase += Time::Delta() * speed;
    switch (kind) {
        case Kind::Bob: return Bob();
        case Kind::Peck: return Feed({.cycle = 5, .busy = 2.2f, .pace = 7, .degrees = 55});
        case Kind::Sway: return Sway();
        case Kind::Graze: return Feed({.cycle = 9, .busy = 5.5f, .pace = 1.6f, .degrees = 40});
        case Kind::Circle: return Circle();
    }
}

Vec3 DecorMotion::Bobbing() const {
    return Axis::Up * (amplitude * std::sin(2 * _phase));
}

void DecorMotion::Bob() {
    const Vec3 rock(std::sin(1.3f * _phase), 0, std::sin(1.7f * _phase));
    Object().SetLocalPosition(_home + Bobbing());
    Object().SetLocalRotation(_rotation * Euler(rock * RockDegrees));
}

void DecorMotion::Sway() {
    const Vec3 lean(std::sin(_phase), 0, std::sin(0.8f * _phase));
    // At the default amplitude of 0.03 the lean reaches 100 * 0.03 = 3 degrees.
    Object().SetLocalRotation(_rotation * Euler(lean * (SwayDegreesPerUnit * amplitude)));
}

void DecorMotion::Feed(const Feeding& feeding) {
    // For `Peck`, phase 12 wraps to 2, still busy, and dips |sin(14)| * 55, about 54 degrees;
    // phase 13 wraps to 3, past 2.2, and rests at 0.
    const float inCycle = Repeat(_phase, feeding.cycle);
    const float dip = inCycle < feeding.busy ? std::abs(std::sin(feeding.pace * inCycle)) : 0;
    (head ? *head : Object()).SetLocalRotation(Euler(dip * feeding.degrees, 0, 0));
}

void DecorMotion::Circle() {
    const float angle = CircleRadiansPerPhase * _phase;
    Object().SetLocalPosition(_home + Vec3(std::cos(angle), 0, std::sin(angle)) * radius + Bobbing());
    Object().SetLocalRotation(Yaw(-Degrees(angle)) * _rotation);
}

}  // namespace pelmora
