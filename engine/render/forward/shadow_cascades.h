#pragma once

#include <vector>

#include "engine/render/forward/view.h"

namespace pelmora {

/// Shares the view's depth out among squares of the sun's shadow map. Each square keeps its size however the
/// camera turns and moves by whole texels, so the edges of shadows stay still.
class ShadowCascades {
public:
    static constexpr int MaxCount = 4;
    static constexpr int Resolution = 1536;  ///< Texels along the side of one.

    struct Cascade {
        float from = 0;  ///< Metres along the view.
        float to = 0;
        Vec2 center;  ///< In the sun's space.
        float radius = 0;
        Int2 corner;  ///< In the map, in texels.
    };

    /// With no distance there are no cascades.
    void Fit(const View& view, Quat sunRotation, float distance, int count);

    std::span<const Cascade> All() const { return _cascades; }
    Int2 MapSize() const {
        return Int2(_cascades.size() > 1 ? 2 : 1, _cascades.size() > 2 ? 2 : 1) * Resolution;
    }

    /// The way the light travels.
    Vec3 Direction() const { return _direction; }

    /// To metres across the light in x and y, and to the map's depth, 0..1, in z.
    const Mat4& WorldToSun() const { return _worldToSun; }

    Mat4 WorldToClip(const Cascade& cascade) const;

private:
    std::vector<Cascade> _cascades;
    Vec3 _direction;
    Mat4 _worldToSun;
};

}  // namespace pelmora
