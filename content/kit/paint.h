#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"

namespace pelmora {

/// A corner of a shape's triangles.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;                      ///< 0..1 over the piece as it was made: x around or across it, y along it.
    Color color = Colors::White;  ///< sRGB.
    float gloss = 0.25f;
    float glow = 0;
};

/// What a paint knows of the place it colours. `color` is what is there already.
struct PaintPoint : Vertex {
    Vec3 unit;  ///< The position within the shape's box, 0..1 on each axis.
};

/// Colour as a function of place. A `Color`, a number 0xRRGGBB or a lambda can stand wherever one is wanted.
class Paint {
public:
    Paint(Color color);
    Paint(int rgb);
    template <std::invocable<const PaintPoint&> Function>
    requires(!std::same_as<Function, Paint>) Paint(Function function) : _function(std::move(function)) {}

    Color operator()(const PaintPoint& point) const { return _function ? _function(point) : _color; }

private:
    Color _color;
    std::function<Color(const PaintPoint&)> _function;
};

/// A part of space or of a surface: negative inside, and about proportional to the distance near its edge.
using Region = std::function<float(const Vertex&)>;

/// Paints colour vertices, so they blur over a triangle. For a crisp edge see `Shape::PaintedIn`.
namespace Paints {

/// The same hue in shadow (darker and cooler) and in the sun (lighter and warmer). `amount` is 0..1.
Color Shade(Color color, float amount = 1);
Color Sunlit(Color color, float amount = 1);

/// The house style: shaded at the base, sunlit on top and on what faces up.
Paint Plump(Paint paint, float strength = 1);

/// Evenly spread colours: from the base to the top, from the y axis outwards, and along `uv.y`.
Paint Upward(std::vector<Paint> stops);
Paint Outward(std::vector<Paint> stops);
Paint Lengthwise(std::vector<Paint> stops);

/// From one colour to the other between two points.
Paint Gradient(Vec3 from, Paint fromPaint, Vec3 to, Paint toPaint);

/// Soft stripes like a melon's, with `stripe` in the grooves of `Shape::Ribbed(count)`.
Paint Stripes(Paint base, Paint stripe, int count);

/// Clouds of one colour in the other, about `size` metres across.
Paint Mottled(Paint base, Paint patch, float size, int seed = 0);

/// Snow, moss, dust or icing on what faces up. `cover` is 0..1.
Paint Topped(Paint base, Paint top, float cover = 0.4f);

/// A soft round blush over what is there already.
Paint Blush(Vec3 center, float radius, Color color);

}  // namespace Paints

namespace Regions {

Region Above(float y);
Region Below(float y);
Region Beyond(Vec3 point, Vec3 direction);  ///< The side of a plane that `direction` points to.
Region Ball(Vec3 center, float radius);
Region Spots(std::vector<Vec3> centers, float radius);
Region Outside(Region region);

/// Above a wavy line: icing, sauce, a cap of snow.
Region Dripping(float y, float depth, int drips);

// Every other one of equal strips. The mesh needs at least two edges across each pair.
Region Bands(Vec3 direction, float period);  ///< Across a direction; `period` in metres.
Region Wedges(int count);                    ///< Around the y axis, as on a parasol.
Region Spiral(int around, float along);      ///< In `uv`, as on a candy cane. With 0 around, rings.

}  // namespace Regions
}  // namespace pelmora
