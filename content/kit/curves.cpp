/*
 * Computes the curves and outlines that shapes are drawn from, and distances to them. Smoothing
 * rests on one Catmull-Rom formula: open lines and `Varying` reach it through `AlongSpan`, which
 * invents the neighbours missing at the ends, while loops wrap round to find theirs. Closed
 * outlines do not repeat their first point at the end, and `SignedDistance` joins the last point
 * to the first itself. Open curves include both ends.
 */
#include "content/kit/curves.h"

#include <limits>

namespace pelmora {
namespace {

/// The Catmull-Rom curve from `b` to `c`.
template <class T>
T Interpolate(T a, T b, T c, T d, float t) {
    // Gives exactly `b` at 0 and `c` at 1, so neighbouring spans meet. It leaves `b` with the
    // slope (c - a) / 2, which the span before arrives with too, so there is no kink.
    return b +
           ((c - a) + ((a * 2.0f - b * 5.0f + c * 4.0f - d) + ((b - c) * 3.0f + d - a) * t) * t) * (0.5f * t);
}

/// Beyond its ends, an open line is taken to go straight on.
template <class T>
T AlongSpan(const std::vector<T>& points, std::size_t span, float t) {
    const T from = points[span];
    const T to = points[span + 1];
    const T before = span > 0 ? points[span - 1] : from * 2.0f - to;
    const T after = span + 2 < points.size() ? points[span + 2] : to * 2.0f - from;
    return Interpolate(before, from, to, after, t);
}

template <class T>
std::vector<T> SmoothOpen(const std::vector<T>& points, int steps) {
    if (points.size() < 2) return points;
    std::vector<T> line;
    for (std::size_t span = 0; span + 1 < points.size(); ++span) {
        for (int step = 0; step < steps; ++step) line.push_back(AlongSpan(points, span, float(step) / steps));
    }
    // Each span leaves out its end, which the next one begins with, so the last point has to be
    // added by hand: 3 points at 4 steps give 9.
    line.push_back(points.back());
    return line;
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

float Varying::At(float t) const {
    // A single value has no span to lie on, and `size() - 2` would wrap round.
    if (_values.size() == 1) return _values.front();
    const float place = Clamp01(t) * (_values.size() - 1);
    // With three values, 0.75 gives place 1.5: halfway along span 1. At `t` = 1 the place is 2,
    // and the limit keeps the span at 1 with a fraction of 1, so that `span + 1` stays in range.
    const std::size_t span = std::min(static_cast<std::size_t>(place), _values.size() - 2);
    return AlongSpan(_values, span, place - span);
}

namespace Curves {

Outline Smooth(const Outline& points, int steps) {
    return SmoothOpen(points, steps);
}

Polyline Smooth(const Polyline& points, int steps) {
    return SmoothOpen(points, steps);
}

Outline SmoothLoop(const Outline& points, int steps) {
    const std::size_t count = points.size();
    Outline loop;
    for (std::size_t i = 0; i < count; ++i) {
        for (int step = 0; step < steps; ++step) {
            // `count` is added before 1 is taken away because the index is unsigned: with 4
            // points, the one before point 0 is (0 + 4 - 1) % 4 = 3.
            loop.push_back(Interpolate(points[(i + count - 1) % count], points[i], points[(i + 1) % count],
                                       points[(i + 2) % count], float(step) / steps));
        }
    }
    return loop;
}

Outline RoundCorners(const Outline& polygon, float radius, int steps) {
    // Just under half a side, so that the curves of two corners never share a point.
    constexpr float MostOfSide = 0.48f;
    const std::size_t count = polygon.size();
    Outline rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = polygon[i];
        // With a radius of 1, a side of 10 is cut 1 from the corner, but a side of 1 only 0.48
        // from it.
        const Vec2 from =
            corner + ClampLength((polygon[(i + count - 1) % count] - corner) * MostOfSide, radius);
        const Vec2 to = corner + ClampLength((polygon[(i + 1) % count] - corner) * MostOfSide, radius);
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            // A quadratic Bézier curve that is pulled towards the corner without reaching it. Both
            // its ends are included, so each corner turns into `steps + 1` points.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Ellipse(Vec2 radii, int points) {
    Outline outline;
    for (int i = 0; i < points; ++i) outline.push_back(OnCircle(TwoPi * i / points) * radii);
    return outline;
}

Outline Rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline Star(int tips, float outerRadius, float innerRadius) {
    Outline outline;
    for (int i = 0; i < 2 * tips; ++i) {
        // Even points are tips and odd ones notches. Five tips make 10 points, 36 degrees apart,
        // starting at 90 degrees.
        outline.push_back(OnCircle(Pi / 2 + Pi * i / tips) * (i % 2 ? innerRadius : outerRadius));
    }
    return outline;
}

Polyline Arc(float radius, float fromDegrees, float toDegrees, int segments) {
    Polyline curve;
    for (int i = 0; i <= segments; ++i) {
        curve.emplace_back(OnCircle(Radians(Lerp(fromDegrees, toDegrees, float(i) / segments))) * radius, 0);
    }
    return curve;
}

Polyline Helix(const Varying& radius, float height, float turns, int segmentsPerTurn) {
    // Negative turns wind the other way but still need a positive count. At least one segment is
    // kept, since `t` divides by it: 0.05 turns at 8 a turn would round down to 0.
    const int segments = std::max(1, static_cast<int>(std::abs(turns) * segmentsPerTurn));
    Polyline curve;
    for (int i = 0; i <= segments; ++i) {
        const float t = float(i) / segments;
        curve.push_back(Around(360 * turns * t, radius.At(t), height * t));
    }
    return curve;
}

Vec3 Around(float yawDegrees, float radius, float y) {
    return {std::sin(Radians(yawDegrees)) * radius, y, std::cos(Radians(yawDegrees)) * radius};
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The dot product is 0 level with `from` and the squared length level with `to`, so their
    // ratio is the place along the segment, with no square root needed.
    return Distance(point, Lerp(from, to, InverseLerp(0, SquaredLength(along), Dot(point - from, along))));
}

float DistanceToLine(Vec2 point, const Outline& line) {
    // Stays at this huge value for a line of fewer than two points, which has no segment.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        nearest = std::min(nearest, DistanceToSegment(point, line[i], line[i + 1]));
    }
    return nearest;
}

float SignedDistance(Vec2 point, const Outline& polygon) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        // Counts the edges crossed on the way from the point towards +x; an odd number means
        // inside, whichever way the polygon winds. An edge counts only if exactly one end is above
        // the point, so level edges drop out, which also avoids dividing by their zero height, and
        // a corner that the ray passes through is not counted twice.
        const bool level = (a.y > point.y) != (b.y > point.y);
        if (level && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

}  // namespace Curves
}  // namespace pelmora
