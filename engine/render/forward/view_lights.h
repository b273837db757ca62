#pragma once

#include <array>
#include <vector>

#include "engine/render/forward/view.h"

namespace pelmora {

class Light;

/// The lights that count in one view.
class ViewLights {
public:
    static constexpr std::size_t MaxDirectional = 3;
    static constexpr std::size_t MaxPoints = 16;

    struct Point {
        Vec3 position;
        float range = 0;
        const Light* light = nullptr;
    };

    void Gather(const View& view);

    /// The sun first, if there is any.
    std::span<const Light* const> Directional() const { return _directional; }

    /// Of those whose range reaches into the view, the nearest to its middle first.
    std::span<const Point> Points() const { return _points; }

    /// One bit for each of `Points` that lights a box, as many as the quality allows: the closest, and among
    /// those that stand over it the first. Intensity has no say, or flickering lights would swap every frame.
    std::uint32_t PointsOn(Vec3 center, Vec3 extents) const;

private:
    std::vector<const Light*> _directional;
    std::vector<Point> _points;
    std::size_t _pointsPerObject = 0;
};

}  // namespace pelmora
