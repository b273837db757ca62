/*
 * Copies vectors component by component between the engine's maths and Bullet's, one function for
 * each direction.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "engine/maths/vectors.h"

namespace pelmora {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace pelmora
