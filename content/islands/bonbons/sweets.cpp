/*
 * Each function starts from a Kit primitive and sizes, paints or polishes it in one chain, and
 * only Sprinkles draws on another shape and on Flavour.
 */
#include "content/islands/bonbons/sweets.h"

#include "content/kit/kit.h"

namespace pelmora::Bonbons {

using namespace Kit;

Color Flavour(int index) {
    constexpr Color Flavours[] = {Berry, Lemon, Sky, Mint, Violet};
    // The remainder is unsigned, so a negative index stays inside the table but does not carry the
    // cycle on backwards: -1 gives Berry, as 0 does.
    return Flavours[index % std::size(Flavours)];
}

Shape StripedStick(const Polyline& path, float radius, Color stripe) {
    return Tube(path, radius, {.steps = 1, .ends = TubeEnds::Flat})
        .Painted(Cream)
        .PaintedIn(Bands(Normalized(Vec3(0.6f, 1, 0.6f)), radius * 4.5f), stripe)
        .Glossy(0.7f);
}

Shape Whip(float radius, float height, Color color) {
    // The profile is drawn at unit size, and Scaled then stretches its width by radius and its
    // height by height.
    return Lathe({{0.8f, 0}, {1, 0.17f}, {0.7f, 0.36f}, {0.72f, 0.5f}, {0.38f, 0.68f}, {0.36f, 0.8f}, {0, 1}},
                 {.sides = 12, .steps = 1})
        .Scaled({radius, height, radius})
        .Painted(Plump(Upward(
            {Shade(color, 0.5f), color, Shade(color, 0.5f), color, Shade(color, 0.4f), color, color})));
}

Shape PaperCase(float radius, float height, Color color) {
    return Lathe({{0, 0}, {0.72f * radius, 0}, {radius, height}, {0, height}}, {.sides = 20, .steps = 1})
        .Ribbed(10, 0.08f)
        .Painted(Plump(Stripes(color, Shade(color), 10)));
}

Shape Cherry(float radius) {
    return Sphere(radius, 7).Moved(0, radius * 0.7f, 0).Painted(Plump(0xE01038)).Glossy(0.8f);
}

Shape Sprinkles(const Shape& on, float above, int count, float length) {
    // The grains are counted from the places returned, not from count, so places[i] stays in
    // range.
    const std::vector<SurfacePoint> places = on.Scatter(count, 1, Above(above));
    return Several(int(places.size()), [&](int i) {
        return Dome(Vec3(0.22f, 0.3f, 0.6f) * length, 4)
            .Turned(0, 67.0f * i, 0)
            .Painted(Flavour(i))
            .On(places[i]);
    });
}

}  // namespace pelmora::Bonbons
