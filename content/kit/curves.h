#pragma once

#include <initializer_list>
#include <vector>

#include "engine/maths/vectors.h"

namespace pelmora {

using Outline = std::vector<Vec2>;  ///< Points in a plane: a profile, a polygon, a track on the ground.
using Polyline = std::vector<Vec3>;

/// A number that varies smoothly along something: one value, or several evenly spread from start to end.
class Varying {
public:
    Varying(float constant) : _values{constant} {}
    Varying(std::initializer_list<float> values) : _values(values) {}
    explicit Varying(std::vector<float> values) : _values(std::move(values)) {}

    /// `t` runs from 0 to 1.
    float At(float t) const;

private:
    std::vector<float> _values;
};

namespace Curves {

/// A smooth line through all the points, with `steps` segments from each to the next.
Outline Smooth(const Outline& points, int steps);
Polyline Smooth(const Polyline& points, int steps);
Outline SmoothLoop(const Outline& points, int steps);

/// Replaces each corner of a polygon with a curve of `steps` segments that begins `radius` before it.
Outline RoundCorners(const Outline& polygon, float radius, int steps = 2);

Outline Ellipse(Vec2 radii, int points = 16);
Outline Rectangle(Vec2 size);
Outline Star(int tips, float outerRadius, float innerRadius);  ///< One tip points along +y.

/// Part of a circle in the xy plane. 0 degrees is +x and 90 is +y.
Polyline Arc(float radius, float fromDegrees, float toDegrees, int segments = 8);

/// Winds up around +y from the ground.
Polyline Helix(const Varying& radius, float height, float turns, int segmentsPerTurn = 8);

/// The point of a circle on the ground that lies towards a yaw: 0 degrees is +z and 90 is +x.
Vec3 Around(float yawDegrees, float radius, float y = 0);

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);
float DistanceToLine(Vec2 point, const Outline& line);

/// The distance to a polygon's edge, negative inside it.
float SignedDistance(Vec2 point, const Outline& polygon);

}  // namespace Curves
}  // namespace pelmora
