#pragma once

#include <functional>
#include <vector>

#include "engine/maths/vectors.h"

/// The geometry that icons are composed of. Lengths are in pixels, with y up; angles turn anticlockwise.
namespace pelmora::UiIcons {

/// The signed distance from a point to a shape's edge, negative inside.
using Shape = std::function<float(Vec2 point)>;

Shape Circle(Vec2 center, float radius);
Shape Ring(Vec2 center, float outer, float inner);
Shape Box(Vec2 center, Vec2 halfSize, float degrees = 0);
Shape Capsule(Vec2 from, Vec2 to, float radius);

/// Convex, with its corners in anticlockwise order. Whatever grows it keeps those corners sharp.
Shape Poly(const std::vector<Vec2>& corners);

/// Its corners may come in either order.
Shape Triangle(Vec2 a, Vec2 b, Vec2 c);

/// Five tips, one of them straight up.
Shape StarShape(Vec2 center, float outer, float inner);

Shape Union(std::vector<Shape> shapes);
Shape Minus(Shape whole, Shape cut);

}  // namespace pelmora::UiIcons
