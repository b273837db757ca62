/*
 * Derives from a camera the position, matrix and six planes that one drawing projects and culls
 * with; worldToClip must stay declared before frustum, which is built from it.
 */
#include "engine/render/forward/view.h"

#include "engine/render/camera.h"

namespace pelmora {

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // Inside means -w <= x <= w; the planes can stay unnormalised, since Touches only tests a
        // sign.
        _planes[axis * 2] = rows[3] + rows[axis];
        _planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

Frustum Frustum::Slice(Vec3 origin, Vec3 forward, float from, float to) const {
    Frustum slice = *this;
    // From 10 to 30, a point 20 along gives 10 on both planes, while one 5 along gives -5 here and
    // is out.
    slice._planes[4] = Vec4(forward, -Dot(forward, origin) - from);
    slice._planes[5] = Vec4(-forward, Dot(forward, origin) + to);
    return slice;
}

View::View(const Camera& source, float pictureAspect)
    : camera(source),
      aspect(pictureAspect),
      position(source.Position()),
      axes{source.Object().Right(), source.Object().Up(), source.Object().Forward(),
           source.Object().Position()},
      worldToClip(source.ProjectionMatrix(aspect) * source.ViewMatrix()),
      frustum(worldToClip) {}

bool View::IsTooFar(Vec3 center, int layer) const {
    const float limit = camera.cullDistances[layer];
    return limit > 0 && (camera.cullsSpherically ? Distance(position, center) : DepthOf(center)) > limit;
}

}  // namespace pelmora
