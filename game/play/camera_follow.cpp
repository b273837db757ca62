/*
 * Eases the camera towards a point set off from its target, and pulls it in on another point while
 * a focus lasts. Shake and Focus only write to one state shared for the run, which LateUpdate
 * reads each frame, so callers need no handle to the camera. Start must settle the offset's length
 * first, since each later position is a multiple of that offset.
 */
#include "game/play/camera_follow.h"

#include "base/number_text.h"
#include "engine/maths/random.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/occlusion_fade.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr float LeastDistance = 5;
constexpr float LeastHeroScale = 0.2f;
constexpr float ZoomSeconds = 0.6f;
constexpr float FocusTravelSeconds = 0.55f;
// Below this the camera is still on its way back from a focus and keeps the slow travel time.
// Going straight back to the short follow time would make it snap.
constexpr float SettledZoom = 0.98f;
constexpr float TraumaFadePerSecond = 1.8f;
constexpr float FullShakeMetres = 0.6f;
constexpr float ShakeFrequency = 30;

struct Direction {
    float trauma = 0;
    std::optional<Vec3> focusPoint;
    float focusUntil = 0;
};

float SwitchValue(std::string_view name, float fallback) {
    return ParseFloat(WorldMode::ArgValue(name).value_or("")).value_or(fallback);
}

Vec3 ShakeOffset(float trauma) {
    // Squaring the trauma lets small shakes die away softly: 0.5 shakes a quarter as far as 1. The
    // height is left alone.
    const float phase = Time::Now() * ShakeFrequency;
    return Vec3{Noise(phase, 0) - 0.5f, 0, Noise(0, phase) - 0.5f} * (2 * Square(trauma) * FullShakeMetres);
}

}  // namespace

void CameraFollow::Shake(float amount) {
    float& trauma = PerRun<Direction>().trauma;
    trauma = Clamp01(trauma + amount);
}

void CameraFollow::Focus(Vec3 point, float seconds) {
    PerRun<Direction>().focusPoint = point;
    PerRun<Direction>().focusUntil = Time::Now() + seconds;
}

void CameraFollow::ReleaseFocus() {
    PerRun<Direction>().focusPoint.reset();
}

void CameraFollow::Start() {
    const float distance = SwitchValue("-cam-dist", DefaultDistance);
    // Keeps the direction and changes only the length: the default offset is about 25.8 long and
    // becomes 22.
    if (distance > LeastDistance) offset = Normalized(offset) * distance;
    const float heroScale = SwitchValue("-hero-scale", DefaultHeroScale);
    if (heroScale > LeastHeroScale && target) target->SetLocalScale(target->LocalScale() * heroScale);
    _base = Position();
    Object().GetOrAdd<OcclusionFade>();
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    Direction& direction = PerRun<Direction>();
    // A focus that has run out keeps its point, but the time check makes it count for nothing.
    const bool focusing = direction.focusPoint && Time::Now() < direction.focusUntil;
    _zoom = SmoothDamp(_zoom, focusing ? focusZoom : 1, _zoomVelocity, ZoomSeconds, Time::Delta());
    const Vec3 aim = focusing ? *direction.focusPoint : target->Position();
    const float followSeconds = focusing || _zoom < SettledZoom ? FocusTravelSeconds : smoothTime;
    _base = SmoothDamp(_base, aim + offset * _zoom, _velocity, followSeconds, Time::Delta());

    direction.trauma = MoveTowards(direction.trauma, 0, TraumaFadePerSecond * Time::Delta());
    const Vec3 shake = ShakeOffset(direction.trauma);
    Object().SetPosition(_base + shake);
    // Looks from the unshaken base back along the offset, not at the target itself, so the angle
    // of view holds while the camera lags behind. Half the shake is added so that the view also
    // tilts a little.
    Object().LookAt(_base - offset * _zoom + shake * 0.5f);
}

}  // namespace pelmora
