/*
 * Builds a pose matrix whose columns are the rotation's axes, each stretched by its scale, then
 * the position.
 */
#include "engine/maths/matrix.h"

#include <glm/gtc/quaternion.hpp>

namespace pelmora {

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace pelmora
