#pragma once

#include <glm/ext/quaternion_float.hpp>

#include "engine/maths/vectors.h"

namespace pelmora {

/// No rotation by default. `p * q` applies q first, so a local turn after a rest pose is `rest * turn`.
using Quat = glm::quat;

/// Degrees about z, then x, then y. Positive y turns +z towards +x; positive x looks down.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);

Quat Yaw(float degrees);

/// The yaw that faces along a direction, in degrees.
float YawOf(Vec3 direction);

/// A zero axis gives no rotation.
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z to `forward`, with +y as near to `up` as can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Inverse(Quat rotation);

/// In degrees, 0..180.
float AngleBetween(Quat a, Quat b);

/// Along the shorter arc, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);

Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace pelmora
