/*
 * Holds the scalar helpers for wrapping and stepping, and a damped spring whose scalar form runs
 * the vector form along x.
 */
#include "engine/maths/vectors.h"

namespace pelmora {

// The floor wraps negative values upwards: Repeat(-30, 360) takes away -1 * 360 and gives 330.
float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

// From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float delta) {
    if (delta <= 0) return current;
    // The exact solution, x(t) = (x0 + (v0 + w x0) t) e^(-w t), so any frame length is stable.
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-rate * delta);
    const Vec3 offset = current - target;
    const Vec3 drift = (velocity + rate * offset) * delta;
    const Vec3 nextOffset = (offset + drift) * decay;
    // A negative product means that the new offset lies beyond the target, so the step ends there
    // at rest.
    const bool passesTarget = Dot(offset, nextOffset) < 0;
    velocity = passesTarget ? Vec3() : (velocity - rate * drift) * decay;
    return passesTarget ? target : target + nextOffset;
}

float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float delta) {
    Vec3 along{velocity, 0, 0};
    const Vec3 next = SmoothDamp({current, 0, 0}, {target, 0, 0}, along, smoothSeconds, delta);
    velocity = along.x;
    return next.x;
}

}  // namespace pelmora
