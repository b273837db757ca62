#pragma once

#include <optional>
#include <span>

#include "engine/maths/matrix.h"

namespace pelmora {

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    /// The smallest box that holds the points; a point at the origin when there are none.
    static Bounds Of(std::span<const Vec3> points);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return (max - min) * 0.5f; }

    /// The faces count as inside, here and in `Intersects`.
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;

    void Encapsulate(Vec3 point);
    void Encapsulate(const Bounds& other);

    /// The same centre, with `amount` added to the size: half of it on each side.
    Bounds Expanded(Vec3 amount) const { return {min - amount * 0.5f, max + amount * 0.5f}; }

    /// The box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;

    /// Where a ray enters the box, in lengths of `direction`; negative when it starts inside.
    std::optional<float> RayDistance(Vec3 origin, Vec3 direction) const;
};

/// A rectangle along the axes, with y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace pelmora
