#pragma once

#include <array>

#include "engine/maths/matrix.h"
#include "engine/render/quad_renderer.h"

namespace pelmora {

class Camera;

/// The space between six planes.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// The same, cut to the distances `from` to `to` along a unit direction from `origin`.
    Frustum Slice(Vec3 origin, Vec3 forward, float from, float to) const;

    /// Whether a box may touch it, somewhere on its way along `sweep`.
    bool Touches(Vec3 center, Vec3 extents, Vec3 sweep = {}) const {
        for (const Vec4& plane : _planes) {
            const Vec3 inward(plane);
            const float reach = Dot(glm::abs(inward), extents) + std::max(Dot(inward, sweep), 0.0f);
            if (Dot(inward, center) + plane.w + reach < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> _planes;  ///< Left, right, bottom, top, near, far.
};

/// A camera as it stands for one drawing.
struct View {
    View(const Camera& source, float pictureAspect);

    float DepthOf(Vec3 point) const { return Dot(point - position, axes.forward); }

    /// Whether the camera's cull distances leave out something on a layer.
    bool IsTooFar(Vec3 center, int layer) const;

    const Camera& camera;
    float aspect;
    Vec3 position;
    ViewAxes axes;
    Mat4 worldToClip;
    Frustum frustum;
};

}  // namespace pelmora
