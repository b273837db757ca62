#pragma once

#include "content/kit/shape.h"

/// Things that monsters wear and hold, sized for a body about a metre across.
namespace pelmora::Accessories {

// Hats stand on the origin.
Shape Toque();
Shape Crown();

// Tools are gripped at the origin and point along +y.
Shape Knife();
Shape WoodenSpoon();

/// Faces +z: hang it with `Against`.
Shape Moustache(Color color);

/// A band that hugs `body` all round `center`, tipped up at the front by `tilt` degrees.
Shape Band(const Shape& body, Vec3 center, float width, float tilt = 0);

/// A knot with two flying ends, which faces +z.
Shape Knot();

}  // namespace pelmora::Accessories
