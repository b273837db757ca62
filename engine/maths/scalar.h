#pragma once

#include <algorithm>
#include <cmath>

namespace pelmora {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float TwoPi = 2 * Pi;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Square(float value) {
    return value * value;
}

/// Unlike std::clamp it allows `low` above `high`: `low` is tested first.
constexpr float Clamp(float value, float low, float high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// `t` is held to 0..1, here and in every other `Lerp`.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// How far `value` is on the way from `from` to `to`, held to 0..1. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out: 3t² - 2t³, with `t` held to 0..1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

/// 0 at `from`, 1 at `to`, eased in between.
constexpr float SmoothRamp(float from, float to, float value) {
    return SmoothStep(InverseLerp(from, to, value));
}

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

float MoveTowards(float current, float target, float maxStep);

/// The shortest turn from one angle to another, in degrees: above -180, up to 180.
float DeltaAngle(float from, float to);

/// One step of a critically damped spring that reaches `target` in about `smoothSeconds` and never passes
/// it. The caller keeps `velocity` between steps. A `delta` of 0 changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float delta);

}  // namespace pelmora
