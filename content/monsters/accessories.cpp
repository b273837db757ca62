/*
 * Builds what monsters wear and hold by joining a few kit shapes, each part coloured before the
 * sum so that it keeps its own paint. Band alone needs a finished body, because it measures the
 * skin. Band and Knot set no paint, so their colour is left to the caller.
 */
#include "content/monsters/accessories.h"

#include "content/kit/kit.h"

namespace pelmora::Accessories {

using namespace Kit;

Shape Toque() {
    // The seven stripes go with the seven ribs: change both counts together.
    const Shape puff =
        Lathe({{0.2f, 0.1f}, {0.24f, 0.26f}, {0.37f, 0.38f}, {0.32f, 0.53f}, {0, 0.58f}}, {.sides = 28})
            .Ribbed(7, 0.24f)
            .Painted(Plump(Stripes(0xFFFFFF, 0xD5D8EC, 7), 0.4f));
    return (puff + Cylinder(0.235f, 0.15f, 0.02f, 14).Painted(Plump(0xF4F2F6, 0.4f))).Glossy(0.1f);
}

Shape Crown() {
    constexpr int Points = 6;
    const Paint gold = Upward({0xE08E14, 0xFFD23E, 0xFFE67A});
    const Shape wall = Lathe({{0.2f, 0}, {0.21f, 0.1f}, {0.26f, 0.2f}, {0.23f, 0.2f}, {0.17f, 0}},
                             {.sides = 4 * Points, .steps = 1})
                           .Warped([](Vec3 p) {
                               // A triangle wave round the wall, 1 at each of the six points and 0
                               // between them. It scales the height by 0.6 to 1.3, so the rim at
                               // 0.2 runs from 0.12 to 0.26, while the foot at 0 stays level. One
                               // peak lies on +z, where the ring of pearls starts.
                               const float peak = std::abs(Repeat(std::atan2(p.x, p.z) * Points / Pi, 2) - 1);
                               return WithY(p, p.y * (0.6f + 0.7f * peak));
                           });
    const Shape pearls = Sphere(0.035f, 8).Moved(0, 0.27f, 0.25f).Ring(Points).Painted(0xFFE98A);
    const Shape gems =
        Ellipsoid({0.032f, 0.042f, 0.02f}, 6).Moved(0, 0.11f, 0.215f).Ring(Points).Painted(0xE0205A);
    return (wall.Painted(gold) + Torus(0.205f, 0.028f, 18, 5).Moved(0, 0.02f, 0).Painted(0xFFC42E) + pearls +
            gems)
        .Glossy(0.85f);
}

Shape Knife() {
    const Outline edge{{-0.05f, 0.13f}, {0.17f, 0.13f}, {0.18f, 0.42f},
                       {0.14f, 0.62f},  {0.06f, 0.78f}, {-0.05f, 0.9f}};
    const Shape blade =
        Extrusion(edge, 0.035f, 0.016f).Painted(Gradient({-0.05f, 0, 0}, 0xA5B4CC, {0.16f, 0, 0}, 0xFFFFFF));
    const Shape handle =
        RoundedBox({0.09f, 0.32f, 0.07f}, 0.03f).Moved(0, -0.04f, 0).Painted(Plump(0x6A3A22));
    // The guard spans y 0.105 to 0.155 and so hides the gap between the handle, which ends at
    // 0.12, and the blade, which starts at 0.13.
    return blade.Glossy(0.85f) + handle +
           RoundedBox({0.15f, 0.05f, 0.09f}, 0.02f).Moved(0.015f, 0.13f, 0).Painted(0xF2B838);
}

Shape WoodenSpoon() {
    // Stretched before it is turned, so that the longer z axis ends up along the handle. The bowl
    // then reaches down to about 0.43, where the handle runs into it.
    const Shape bowl = Lathe({{0, -0.05f}, {0.11f, -0.02f}, {0.14f, 0.04f}, {0.11f, 0.03f}, {0, -0.01f}},
                             {.sides = 12, .steps = 1})
                           .Painted(Outward({0x9A5E2C, 0xC98C4C, 0xF0C080}))
                           .Scaled({1, 1, 1.35f})
                           .Turned(90, 0, 0);
    return bowl.Moved(0, 0.62f, 0) + Capsule({0, -0.18f, 0}, {0, 0.46f, 0}, 0.034f, 6).Painted(0xDDA662);
}

Shape Moustache(Color color) {
    const Polyline curl{{0.02f, 0, 0.02f},
                        {0.12f, -0.04f, 0.02f},
                        {0.24f, -0.03f, 0},
                        {0.31f, 0.05f, -0.02f},
                        {0.27f, 0.1f, -0.02f}};
    return Tube(curl, {0.035f, 0.058f, 0.038f, 0.022f, 0.01f}, {.steps = 2}).Painted(Plump(color)).Paired();
}

Shape Band(const Shape& body, Vec3 center, float width, float tilt) {
    constexpr int Sides = 24;
    constexpr float Lift[] = {-0.01f, 0.025f, 0.025f, -0.01f};
    constexpr float Across[] = {-0.5f, -0.4f, 0.4f, 0.5f};
    const Quat tipped = Euler(-tilt, 0, 0);
    return Sheet(Sides, 3, [&](Vec2 uv) {
        // Three rows of cells have four rows of points, so this gives 0 to 3. Rounding matters, as
        // a product just under 2 would be cut to 1.
        const auto row = std::lround(uv.y * 3);
        // The angle wraps, so the last column casts the same ray as the first and the seam closes.
        const Vec3 outwards = tipped * Around(Repeat(360 * uv.x, 360), 1);
        // The two outer rows sink 0.01 into the body and the inner ones stand 0.025 off it, which
        // leaves no open edge.
        return body.Skin(center + tipped * Vec3(0, Across[row] * width, 0), outwards).position +
               outwards * Lift[row];
    });
}

Shape Knot() {
    const Shape end =
        Leaf({.length = 0.34f, .width = 0.14f, .widestAt = 0.6f, .rise = 30, .droop = 50, .rows = 4});
    return Sphere(0.06f, 6) + end.Turned(0, 42, 0).Paired();
}

}  // namespace pelmora::Accessories
