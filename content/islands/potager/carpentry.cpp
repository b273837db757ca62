/*
 * Supplies the paints and small shapes from which the other props are put together. Timber picks
 * its tone by seed, DarkTimber is fixed, and Post and Plank apply them.
 */
#include "content/islands/potager/carpentry.h"

#include "content/kit/kit.h"

namespace pelmora::Potager {

using namespace Kit;

Paint Timber(int seed) {
    // The stream is made anew on each call, so equal seeds give equal boards.
    return Plump(Lerp(Color::Hex(0xB87C44), Color::Hex(0xDCA462), RandomStream(seed).Value()), 0.7f);
}

Paint DarkTimber() {
    return Plump(0x8C5834, 0.7f);
}

Shape Post(float height, float radius) {
    // The last point has radius 0 and closes the top; the foot stays open.
    return Lathe({{radius, 0}, {radius, height - radius * 0.4f}, {radius * 0.7f, height}, {0, height}},
                 {.sides = 7, .steps = 1})
        .Painted(Topped(DarkTimber(), 0xE6B878, 0.12f));
}

Shape Plank(Vec3 size, int seed) {
    return Block(size).Painted(Timber(seed));
}

Shape Sprig(float length, float width, float rise, const Paint& paint) {
    return Leaf({.length = length, .width = width, .roundness = 0.6f, .rise = rise, .droop = 55, .rows = 3})
        .Clipped([](const Vertex& vertex) { return -vertex.normal.y; })
        .Painted(paint);
}

Shape PumpkinShape(float radius, int color, int lobes) {
    const Color skin = Color::Hex(color);
    // Modelled with a radius of about 1 and scaled at the end, so the stalk keeps its proportion.
    // Three sides for each lobe let the ribs show.
    const Shape body =
        Lathe({{0.5f, 0}, {0.95f, 0.35f}, {1, 0.8f}, {0.72f, 1.25f}, {0.32f, 1.34f}, {0, 1.2f}},
              {.sides = 3 * lobes, .steps = 1})
            .Ribbed(lobes, 0.14f)
            .Painted(Plump(Stripes(skin, Shade(skin, 0.7f), lobes)))
            .Glossy(0.5f);
    const Shape stalk = Tube({{0, 1.15f, 0}, {0, 1.5f, 0}, {0.2f, 1.7f, 0}}, {0.2f, 0.11f},
                             {.sides = 5, .steps = 1, .ends = TubeEnds::Flat});
    return (body + stalk.Painted(Plump(0x4C8A34))).Scaled(radius);
}

}  // namespace pelmora::Potager
