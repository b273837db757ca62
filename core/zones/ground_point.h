#pragma once

#include <cmath>

namespace pelmora {

/// A point or a direction in the horizontal plane: x to the east, z to the north.
struct GroundPoint {
    float x = 0;
    float z = 0;

    bool operator==(const GroundPoint&) const = default;

    friend constexpr GroundPoint operator+(GroundPoint a, GroundPoint b) { return {a.x + b.x, a.z + b.z}; }
    friend constexpr GroundPoint operator-(GroundPoint a, GroundPoint b) { return {a.x - b.x, a.z - b.z}; }
    friend constexpr GroundPoint operator-(GroundPoint a) { return {-a.x, -a.z}; }
    friend constexpr GroundPoint operator*(GroundPoint a, float scale) { return {a.x * scale, a.z * scale}; }
    friend constexpr GroundPoint operator/(GroundPoint a, float scale) { return {a.x / scale, a.z / scale}; }

    constexpr float Dot(GroundPoint other) const { return x * other.x + z * other.z; }
    /// Positive when `other` lies counter-clockwise of this, seen from above.
    constexpr float Cross(GroundPoint other) const { return x * other.z - z * other.x; }
    constexpr float LengthSquared() const { return Dot(*this); }
    float Length() const { return std::sqrt(LengthSquared()); }
};

struct GroundBounds {
    float minX = 0;
    float maxX = 0;
    float minZ = 0;
    float maxZ = 0;

    bool operator==(const GroundBounds&) const = default;
};

}  // namespace pelmora
