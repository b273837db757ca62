/*
 * Animates a monster's body in code, from springs, a gait and an attack that are merged into one
 * pose per frame. Alert and Hurt only push springs and set times, which LateUpdate then turns into
 * movement. Emerge and Die write the transform from routines of their own, and the busy flag keeps
 * LateUpdate away meanwhile. Offsets apply to the rest pose that OnCreate records, so they do not
 * pile up.
 */
#include "game/play/monsters/fruit_rig.h"

#include "engine/maths/random.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/player_vitals.h"

namespace pelmora {

namespace {

constexpr float LightestHeight = 1.4f;
constexpr float MostHeaviness = 1.8f;
constexpr float WalkingSpeed = 0.15f;
constexpr float StrideDegrees = 38;
constexpr float CrouchSquash = -0.18f;
constexpr float HardLandingSpeed = 2;
constexpr float EmergeSeconds = 0.45f;
constexpr float DieSeconds = 0.4f;

// A missing part still gets a default entry, so that the indices of parts and rest values keep
// matching.
template <class Value>
std::vector<Value> RestOf(const std::vector<Handle<SceneObject>>& parts, Value (SceneObject::*read)() const) {
    std::vector<Value> rest;
    rest.reserve(parts.size());
    for (const Handle<SceneObject> part : parts) rest.push_back(part ? (*part.*read)() : Value());
    return rest;
}

/// The two sides swing opposite ways, and both are raised alike.
void SwingLimbs(const std::vector<Handle<SceneObject>>& limbs, const std::vector<Quat>& rest, float swing,
                float raise) {
    for (std::size_t i = 0; i < std::min(limbs.size(), rest.size()); ++i) {
        // Even and odd indices are the two sides: a swing of 20 with a raise of 50 gives -30 and
        // -70 degrees.
        const float degrees = (i % 2 == 0 ? swing : -swing) - raise;
        if (limbs[i]) limbs[i]->SetLocalRotation(rest[i] * AngleAxis(degrees, Axis::Right));
    }
}

bool IsFarFromTheChef(Vec3 position) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // Without a chef nothing counts as far, and the rig stays animated.
    return chef && GroundDistance(chef->Position(), position) > FruitRig::AnimateRange;
}

}  // namespace

void FruitRig::OnCreate() {
    _agent = Object().GetInParents<NavigationAgent>();
    _legRest = RestOf(legs, &SceneObject::LocalRotation);
    _armRest = RestOf(arms, &SceneObject::LocalRotation);
    _eyeRest = RestOf(eyes, &SceneObject::LocalScale);
    _scaleRest = Object().LocalScale();
    if (_agent) _height = _agent->height;
    // Slows and dampens tall monsters: a height of 1.4 or less gives 1, 2.8 gives about 1.41, and
    // from about 4.5 it stays at 1.8.
    _heaviness = Clamp(std::sqrt(_height / LightestHeight), 1, MostHeaviness);
    // Random starts keep a group from breathing, blinking and looking about in unison.
    _phase = Random().Range(0, 10);
    _nextBlink = Time::Now() + Random().Range(0.5f, 4);
    _nextLook = Time::Now() + Random().Range(1, 4);
}

void FruitRig::Alert() {
    if (_busy) return;
    _squash.velocity += 4;
    _jump.velocity = 3.2f / _heaviness;
}

void FruitRig::Hurt(Vec3 from) {
    if (_busy) return;
    // The direction is taken in the parent's space, where PlaceBody applies the knock. The rig's
    // own space would tilt with the animation.
    const SceneObject& monster = Object().Parent() ? *Object().Parent() : Object();
    _knock.velocity +=
        Normalized(WithY(monster.DirectionToLocal(monster.Position() - from), 0)) * (2.2f / _heaviness);
    _squash.velocity -= 3 / _heaviness;
    _squintUntil = Time::Now() + 0.25f;
}

void FruitRig::LateUpdate() {
    const float delta = Time::Delta();
    if (_busy || delta <= 0) return;
    _dormant = IsFarFromTheChef(Position());
    if (_dormant) return;

    // The springs go first, because the attack further down overwrites the squash value they have
    // just computed.
    AdvanceSprings(delta);
    const float speed = _agent && _agent->IsEnabled() ? Length(_agent->Velocity()) : 0;
    const Gait gait = speed > WalkingSpeed ? Walk(speed, delta) : Idle(delta);
    _lookYaw = Lerp(_lookYaw, _lookTarget, 5 * delta);
    const Blow blow = AdvanceAttack(delta);

    PlaceBody(gait, blow);
    SwingLimbs(legs, _legRest, gait.legSwing, 0);
    SwingLimbs(arms, _armRest, gait.armSwing, blow.armRaise);
    Blink();
}

void FruitRig::AdvanceSprings(float delta) {
    _squash.Advance(delta);
    _knock.Advance(delta);
    // A hard landing passes its force on to the squash spring.
    if (_jump.Advance(delta) > HardLandingSpeed) _squash.velocity -= 2;
}

FruitRig::Gait FruitRig::Walk(float speed, float delta) {
    // The phase is added up rather than computed from the time, so a change of speed causes no
    // jump in the stride. At speed 1 it advances 9 radians a second, or 6 with a heaviness of 1.5.
    _phase += delta * (2 * speed + 7) / _heaviness;
    _lookTarget = 0;
    const float stride = std::sin(_phase);
    // The absolute value lifts the body twice per cycle, once for each step, while the roll sways
    // to each side once.
    return {.bob = _height * 0.12f * std::abs(stride) / _heaviness,
            .lean = std::min(4 * speed, 14.0f),
            .roll = 9 * stride,
            .legSwing = StrideDegrees * stride,
            .armSwing = -0.8f * StrideDegrees * stride,
            .squash = 0.06f * std::abs(stride)};
}

FruitRig::Gait FruitRig::Idle(float delta) {
    _phase += delta * 2;
    if (Time::Now() > _nextLook) {
        _lookTarget = Random().Range(-35, 35);
        _nextLook = Time::Now() + Random().Range(1.5f, 4);
    }
    const float breath = std::sin(_phase);
    return {.armSwing = 8 * breath, .squash = 0.035f * breath};
}

FruitRig::Blow FruitRig::AdvanceAttack(float delta) {
    if (!_attackTime) return {};
    // Dividing stretches the whole attack: a heaviness of 1.5 makes it last half as long again.
    const float time = (*_attackTime += delta) / _heaviness;
    if (const float p = time / WindUp; p < 1) {
        _squash.value = Lerp(_squash.value, CrouchSquash, p);
        return {.pitch = -14 * p, .armRaise = 150 * p};
    }
    // Each phase starts where the one before ended: the pitch goes from 0 to -14, to 26 and back
    // to 0, and the squash springs from -0.18 to 0.22.
    if (const float p = (time - WindUp) / Strike; p < 1) {
        _squash.value = CrouchSquash + 0.4f * p;
        return {.pitch = Lerp(-14, 26, p), .armRaise = Lerp(150, -40, p), .lunge = std::sin(p * Pi / 2)};
    }
    if (const float p = (time - WindUp - Strike) / Recover; p < 1) {
        return {.pitch = Lerp(26, 0, p), .armRaise = Lerp(-40, 0, p), .lunge = 1 - p};
    }
    _attackTime.reset();
    return {};
}

void FruitRig::PlaceBody(const Gait& gait, const Blow& blow) {
    const Vec3 knock = _knock.value;
    Object().SetLocalPosition(knock * 0.35f + Vec3{0, gait.bob + _jump.height, 0.3f * _height * blow.lunge});
    Object().SetLocalRotation(
        Euler(gait.lean + blow.pitch - 20 * knock.z, _lookYaw, gait.roll + 20 * knock.x));
    // The limits keep the factor between 0.72 and 1.4, however hard the springs were pushed.
    Object().SetLocalScale(_scaleRest * SquashScale(1 + Clamp(_squash.value + gait.squash, -0.28f, 0.4f)));
}

void FruitRig::Blink() {
    const float now = Time::Now();
    if (now >= _nextBlink) {
        _blinkUntil = now + 0.12f;
        _nextBlink = now + Random().Range(2, 5);
    }
    // A blink wins over the squint from a blow, as it closes the eye further.
    const float openness = now < _blinkUntil ? 0.12f : now < _squintUntil ? 0.35f : 1;
    for (std::size_t i = 0; i < std::min(eyes.size(), _eyeRest.size()); ++i) {
        if (eyes[i]) eyes[i]->SetLocalScale(_eyeRest[i] * Vec3{1, openness, 1});
    }
}

// Hides the rig until Emerge. The busy flag matters here, since LateUpdate would otherwise restore
// its scale.
void FruitRig::Bury() {
    _busy = true;
    Object().SetLocalScale(0);
}

void FruitRig::Emerge() {
    _busy = true;
    // Two rising routines would fight over the transform, and the first to end would clear the
    // busy flag under the other.
    StopRoutine(_emerging);
    _emerging = Run(Rise());
}

Routine FruitRig::Rise() {
    for (float p = 0; p < 1; p += Time::Delta() / EmergeSeconds) {
        Object().SetLocalPosition({0, -0.6f * _height * (1 - p), 0});
        Object().SetLocalRotation(Yaw(240 * (1 - p)));
        // The floor keeps the scale above zero at the start, where the easing begins.
        Object().SetLocalScale(_scaleRest * std::max(0.05f, EaseOutBack(p)));
        co_await NextFrame();
    }
    // Whole and upright, since out of range it will not be posed again.
    PlaceBody({}, {});
    // Cleared only after the last pose, so LateUpdate takes over from a body at rest.
    _busy = false;
    _squash.velocity += 5;
}

RoutineHandle FruitRig::Die() {
    _busy = true;
    // A rise that went on would clear the busy flag and pose the body during its death.
    StopRoutine(_emerging);
    for (const Handle<SceneObject> eye : eyes) {
        if (eye) eye->SetLocalScale(eye->LocalScale() * Vec3{1, 0.15f, 1});
    }
    return Run(SpinAway());
}

Routine FruitRig::SpinAway() {
    const float spin = Random().Value() < 0.5f ? -1 : 1;
    for (float p = 0; p < 1; p += Time::Delta() / DieSeconds) {
        const float height = p < 0.25f ? 1 + 1.2f * p : 1 - (p - 0.25f) / 0.75f;
        // The width follows from the height: 1.3 high gives 0.91, so it thins as it stretches, and
        // 0.5 high gives 0.75, so it spreads as it flattens.
        const float width = height * (2 - height);
        Object().SetLocalPosition({0, std::sin(Pi * p) * _height * 0.45f, 0});
        // Squaring makes the spin speed up: half a turn by the middle, two full turns by the end.
        Object().SetLocalRotation(Euler(-20 * p, 720 * spin * p * p, 25 * spin * p));
        Object().SetLocalScale(_scaleRest * Vec3{width, height, width});
        co_await NextFrame();
    }
    // The loop stops before posing the end, so the body is hidden here while it waits for its
    // object to be destroyed.
    Object().SetLocalScale(0);
}

}  // namespace pelmora
