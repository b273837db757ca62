#pragma once

#include <span>
#include <vector>

#include "engine/maths/rotation.h"

namespace pelmora {

class SceneObject;

/// Where a camera stands and what it takes in.
struct Viewpoint {
    Vec3 from;
    Vec3 at;
    float fov = 50;  ///< Vertical, in degrees.
};

/// The camera that follows the chef, were he standing at `point`.
Viewpoint PlayViewpoint(Vec3 point);

/// World points that outline all that is drawn of an object and its children.
std::vector<Vec3> VisiblePoints(const SceneObject& object);

/// The nearest that a camera turned this way can stand, with the points centred and within `fill` of the
/// picture's width and height. There must be at least one point.
Viewpoint FramePoints(std::span<const Vec3> points, Quat rotation, float fov, float aspect, float fill);

}  // namespace pelmora
