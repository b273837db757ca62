/*
 * Answers questions about an island's outline, a closed polygon in the island's own coordinates:
 * whether it is usable, whether a point is inside, how far away it is and which way leads out. The
 * loops walk the edges and rely on EdgeEnd to close the polygon. Distances come from
 * DistanceToSegment and the inside test from counting edge crossings. Construction computes the
 * bounds but checks nothing, so IsValid has to be called to learn whether the points are usable.
 */
#include "core/zones/footprint.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace pelmora {

namespace {

constexpr float Farthest = std::numeric_limits<float>::max();
constexpr float OutlineTolerance = 1e-5f;
constexpr float SquareTolerance = 1e-4f;
constexpr float MinTurn = 1e-6f;
constexpr float MinEdgeLength = 1e-6f;
constexpr float MinEdgeLengthSquared = 1e-12f;
constexpr float NormalProbeLength = 0.05f;

GroundBounds BoundsOf(const std::vector<GroundPoint>& points) {
    // Starts inside out, so that the first point replaces all four limits. With no points the box
    // stays that way, its minimum above its maximum.
    GroundBounds bounds{.minX = Farthest, .maxX = -Farthest, .minZ = Farthest, .maxZ = -Farthest};
    for (GroundPoint point : points) {
        bounds.minX = std::min(bounds.minX, point.x);
        bounds.maxX = std::max(bounds.maxX, point.x);
        bounds.minZ = std::min(bounds.minZ, point.z);
        bounds.maxZ = std::max(bounds.maxZ, point.z);
    }
    return bounds;
}

bool HaveOppositeSigns(float a, float b) {
    // Zero has neither sign. SegmentsCross therefore ignores mere contact, and the initial turn of
    // 0 in IsConvex conflicts with nothing.
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

}  // namespace

// The bounds must be read from `_points`, as `points` has been moved from by then. This works
// because `_points` is declared before `_bounds`.
Footprint::Footprint(std::vector<GroundPoint> points)
    : _points(std::move(points)), _bounds(BoundsOf(_points)) {}

Footprint Footprint::Square(float half) {
    return Footprint({{-half, -half}, {half, -half}, {half, half}, {-half, half}});
}

bool Footprint::IsCentredSquare(float half) const {
    // Only absolute values are compared, so the corners may come in any order and winding.
    const auto isHalf = [half](float value) { return std::abs(std::abs(value) - half) <= SquareTolerance; };
    const auto isCorner = [&](GroundPoint point) { return isHalf(point.x) && isHalf(point.z); };
    return _points.size() == 4 && std::ranges::all_of(_points, isCorner);
}

bool Footprint::IsConvex() const {
    float previousTurn = 0;
    for (std::size_t edge = 0; edge < _points.size(); ++edge) {
        const GroundPoint corner = EdgeEnd(edge);
        const float turn = (corner - _points[edge]).Cross(EdgeEnd((edge + 1) % _points.size()) - corner);
        // A point in the middle of a straight side makes no turn. Skipping it keeps the last real
        // turn for the next comparison.
        if (std::abs(turn) < MinTurn) continue;
        if (HaveOppositeSigns(turn, previousTurn)) return false;
        previousTurn = turn;
    }
    return true;
}

bool Footprint::IsValid(std::string& reason) const {
    reason = FirstProblem();
    return reason.empty();
}

std::string Footprint::FirstProblem() const {
    const std::size_t count = _points.size();
    if (count < 3) return fmt::format("un contour d'île demande au moins 3 points (il en a {})", count);
    if (count > MaxPoints)
        return fmt::format("un contour d'île a au plus {} points (il en a {})", MaxPoints, count);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 2; j < count; ++j) {
            // Edges that share a point are not compared: starting at i + 2 skips the next edge,
            // and this test skips the pair formed by the first and last edges. With 4 points, only
            // the pairs 0-2 and 1-3 remain.
            const bool neighbours = i == 0 && j == count - 1;
            if (!neighbours && SegmentsCross(_points[i], EdgeEnd(i), _points[j], EdgeEnd(j)))
                return fmt::format("le contour se croise lui-même (arêtes {} et {})", i, j);
        }
    }
    return {};
}

bool Footprint::Contains(float x, float z) const {
    // The second test takes in points on an edge, which the even-odd test may put on either side.
    return InsideStrict(x, z) || OnOutline(x, z);
}

bool Footprint::InsideStrict(float x, float z) const {
    bool inside = false;
    for (std::size_t edge = 0; edge < _points.size(); ++edge) {
        const GroundPoint from = _points[edge];
        const GroundPoint to = EdgeEnd(edge);
        // Passes over edges that do not span this z. That includes those running due east or west,
        // for which the division below would be by zero. An end exactly at z counts as not above
        // it, so a corner between two edges is not counted twice as the line passes through.
        if ((z < from.z) == (z < to.z)) continue;
        // Counts the edges met when going east from the point. From the centre of a square of half
        // 30, only the side at x = 30 lies ahead: one flip, so inside.
        if (x < to.x + (z - to.z) * (from.x - to.x) / (from.z - to.z)) inside = !inside;
    }
    return inside;
}

bool Footprint::OnOutline(float x, float z) const {
    return DistanceToOutline(x, z) < OutlineTolerance;
}

float Footprint::DistanceTo(float x, float z) const {
    return InsideStrict(x, z) ? 0 : DistanceToOutline(x, z);
}

float Footprint::DistanceToOutline(float x, float z) const {
    float nearest = Farthest;
    for (std::size_t edge = 0; edge < _points.size(); ++edge)
        nearest = std::min(nearest, DistanceToSegment(x, z, _points[edge], EdgeEnd(edge)));
    return nearest;
}

GroundPoint Footprint::OutwardNormalAt(float x, float z) const {
    GroundPoint normal{0, 1};
    float nearest = Farthest;
    for (std::size_t edge = 0; edge < _points.size(); ++edge) {
        const float distance = DistanceToSegment(x, z, _points[edge], EdgeEnd(edge));
        const GroundPoint along = EdgeEnd(edge) - _points[edge];
        // Edges too short to have a direction are left out, as dividing by their length would be
        // meaningless; if none is long enough, the result is north. At a corner, where two edges
        // are equally near, the earlier one wins.
        if (distance < nearest && along.Length() >= MinEdgeLength) {
            normal = GroundPoint{along.z, -along.x} / along.Length();
            nearest = distance;
        }
    }
    // On a clockwise outline, the right-hand normal points in.
    const GroundPoint probe = GroundPoint{x, z} + normal * NormalProbeLength;
    return InsideStrict(probe.x, probe.z) ? -normal : normal;
}

bool Footprint::SegmentsCross(GroundPoint a1, GroundPoint a2, GroundPoint b1, GroundPoint b2) {
    // Each segment must have its ends on both sides of the other's line. One condition alone would
    // also accept segments that meet only when extended.
    return HaveOppositeSigns(Cross(b1, b2, a1), Cross(b1, b2, a2)) &&
           HaveOppositeSigns(Cross(a1, a2, b1), Cross(a1, a2, b2));
}

float Footprint::DistanceToSegment(float px, float pz, GroundPoint a, GroundPoint b) {
    const GroundPoint point{px, pz};
    const GroundPoint along = b - a;
    const float lengthSquared = along.LengthSquared();
    // The clamp keeps the nearest point on the segment. From (14, 3) to the segment (0, 0)-(10,
    // 0), t is 1.4, cut to 1, and the distance is measured to (10, 0): 5. A segment of almost no
    // length is treated as the point `a`, which avoids dividing by zero.
    const float t = lengthSquared < MinEdgeLengthSquared
                        ? 0
                        : std::clamp((point - a).Dot(along) / lengthSquared, 0.0f, 1.0f);
    return (point - (a + along * t)).Length();
}

float Footprint::Cross(GroundPoint o, GroundPoint a, GroundPoint b) {
    return (a - o).Cross(b - o);
}

GroundPoint Footprint::EdgeEnd(std::size_t edge) const {
    return _points[edge + 1 == _points.size() ? 0 : edge + 1];
}

}  // namespace pelmora
