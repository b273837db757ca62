#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/zones/ground_point.h"

namespace pelmora {

/// An island's outline, with the island's centre as origin. Edge k runs from point k to the next one.
/// An empty outline contains nothing and is the largest float away from everything.
class Footprint {
public:
    static constexpr std::size_t MaxPoints = 12;

    /// Takes any points: `IsValid` tells whether they make a usable outline.
    explicit Footprint(std::vector<GroundPoint> points);

    /// Counter-clockwise seen from above, from the south-west corner.
    static Footprint Square(float half);

    const std::vector<GroundPoint>& Points() const { return _points; }
    const GroundBounds& Bounds() const { return _bounds; }

    bool IsCentredSquare(float half) const;
    bool IsConvex() const;
    /// `reason` is left empty for a usable outline, and otherwise says in French what is wrong.
    bool IsValid(std::string& reason) const;

    /// Inside, or on an edge.
    bool Contains(float x, float z) const;
    /// The even-odd test, with no tolerance.
    bool InsideStrict(float x, float z) const;
    bool OnOutline(float x, float z) const;

    /// 0 inside.
    float DistanceTo(float x, float z) const;
    /// To the nearest edge, from inside or outside.
    float DistanceToOutline(float x, float z) const;

    /// The unit normal of the nearest edge. Meant for points on the outline: well inside, it points inward.
    GroundPoint OutwardNormalAt(float x, float z) const;

    /// Only a proper crossing counts: touching, sharing an end or overlapping in line does not.
    static bool SegmentsCross(GroundPoint a1, GroundPoint a2, GroundPoint b1, GroundPoint b2);
    static float DistanceToSegment(float px, float pz, GroundPoint a, GroundPoint b);
    /// Positive when `o`, `a`, `b` turn counter-clockwise.
    static float Cross(GroundPoint o, GroundPoint a, GroundPoint b);

private:
    GroundPoint EdgeEnd(std::size_t edge) const;
    std::string FirstProblem() const;

    std::vector<GroundPoint> _points;
    GroundBounds _bounds;
};

}  // namespace pelmora
