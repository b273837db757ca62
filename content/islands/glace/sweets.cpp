/*
 * Builds sorbet, wafer, cherry and crystal shapes; Scoop and Crystal are modelled at unit size and
 * scaled afterwards, while WaferCone and Cherry work the given measurements into their parts.
 */
#include "content/islands/glace/sweets.h"

#include "content/islands/glace/palette.h"
#include "content/kit/kit.h"

namespace pelmora::Glace {

using namespace Kit;

Shape Scoop(float radius, Color flavour, int sides) {
    const Shape ball = Lathe({{0.9f, 0}, {1, 0.45f}, {0.72f, 1.08f}, {0, 1.36f}}, {.sides = sides});
    const Shape ruffle = Torus(0.95f, 0.2f, 18, 4).Ribbed(9, 0.16f).Moved(0, 0.06f, 0);
    return (ball + ruffle).Scaled(radius).Painted(Plump(flavour)).Glossy(0.4f);
}

Shape WaferCone(float radius, float height) {
    // Columns has to stay even for i + i / Columns to change parity from row to row: squares 0 and
    // 10 give 0 and 11. With 9 columns, squares 0 and 9 would give 0 and 10, and the chequers
    // would turn into stripes.
    constexpr int Columns = 10, Rows = 4;
    const auto square = [&](int i) {
        const Vec2 corner(i % Columns, i / Columns);
        return Sheet(1, 1,
                     [&](Vec2 uv) {
                         const Vec2 at = corner + uv;
                         const float up = at.y / Rows;
                         // At the top, 3% of the radius is left, so the cone ends in a tiny ring
                         // and not in a point.
                         return Around(360 * at.x / Columns, radius * (1 - 0.97f * up), height * up);
                     })
            .Painted((i + i / Columns) % 2 ? Wafer : Lerp(Wafer, Toast, 0.6f));
    };
    return Several(Columns * Rows, square);
}

Shape Cherry(float radius) {
    return Sphere(radius, 7).Moved(0, radius * 0.7f, 0).Painted(Plump(0xE01440)).Glossy(0.8f);
}

Shape Crystal(float height, Color root) {
    return Lathe({{0.13f, -0.1f}, {0.2f, 0.7f}, {0, 1}}, {.sides = 5, .steps = 1})
        .Scaled(height)
        .Faceted()
        .Painted(Upward({Shade(root), root, Lerp(root, PaleIce, 0.35f), PaleIce}))
        .Glossy(0.85f);
}

}  // namespace pelmora::Glace
