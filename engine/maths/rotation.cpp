/*
 * Makes, compares and blends rotations, taking degrees and handing glm radians. The quaternions
 * are expected to have unit length, which `Inverse` relies on by merely conjugating.
 */
#include "engine/maths/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace pelmora {

namespace {

// Switches axis when `unit` is close to vertical, where a cross product with up would shrink
// towards zero.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.9f ? Axis::Up : Axis::Right, unit));
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return Yaw(degrees.y) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

Quat Yaw(float degrees) {
    return glm::angleAxis(Radians(degrees), Axis::Up);
}

float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    // `forward` lies along `up`, so there is no sideways axis to build from.
    if (x == Vec3()) return FromToRotation(Axis::Forward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // For opposite directions both the cosine sum and the cross product below vanish, so any
    // perpendicular axis serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // reading, at most 180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees) return to;
    // The angle is above `maxDegrees` here, so the division is by a positive number: 30 of 90
    // degrees gives a third of the way.
    return maxDegrees > 0 ? Slerp(from, to, maxDegrees / angle) : from;
}

}  // namespace pelmora
