/*
 * Models flames, peppers, stewpots and grates by turning profiles on a lathe and joining the
 * painted parts. Flames, Pepper and Grate are shaped at about unit size and scaled near the end,
 * so that bends and thicknesses keep their proportions. Stewpot has one set size, and its caller
 * picks the metal and the number of sides.
 */
#include "content/islands/lave/fire.h"

#include "content/kit/kit.h"

namespace pelmora::Lave {

using namespace Kit;

Shape Flames(float height) {
    const Shape tongue = Lathe({{0.08f, 0}, {0.2f, 0.22f}, {0.11f, 0.58f}, {0, 1}}, {.sides = 5, .steps = 1});
    const Shape outer = tongue.Painted(Upward({0xFF9820, Ember, 0xE82810})).Bent(-35).Scaled(0.68f);
    return (tongue.Painted(Upward({Ember, Gold, Gold})).Bent(15) +
            outer.Turned(35, 0, 0).Moved(0, 0, 0.1f).Ring(4))
        .Scaled(height)
        .Glowing(0.7f);
}

Shape Pepper(float length) {
    const Shape pod = Lathe({{0, 0}, {0.13f, 0.35f}, {0.18f, 0.8f}, {0.1f, 0.95f}}, {.sides = 5, .steps = 1});
    return (pod.Painted(Chili) + Cone(0.13f, 0.3f, 4).Moved(0, 0.92f, 0).Painted(Green))
        .Bent(30)
        .Scaled(length);
}

Shape Stewpot(Color metal, int sides) {
    const Shape pot = Lathe({{0, 0}, {0.75f, 0.1f}, {1, 0.6f}, {0.85f, 1.25f}}, {.sides = sides});
    const Shape handles = Torus(0.2f, 0.055f, 8, 4).Moved(1.08f, 1.1f, 0).Paired();
    const Shape stew = Dome({0.84f, 0.1f, 0.84f}, sides).Moved(0, 1.22f, 0);
    // The number of beans follows the number of sides, by whole-number division: 12 sides ask for
    // 8 dark red ones and 4 smaller green ones.
    const Shape bean = Dome({0.13f, 0.08f, 0.08f}, 5);
    return pot.Painted(Plump(metal)) +
           (Torus(0.88f, 0.09f, sides, 5).Moved(0, 1.27f, 0) + handles).Painted(Copper) +
           stew.Painted(Outward({0xFF8820, 0xD82810})).Glowing(0.4f) +
           Sprinkled(bean.Painted(0x701820), stew.Scatter(sides * 2 / 3, 1)) +
           Sprinkled(bean.Scaled(0.7f).Painted(Green), stew.Scatter(sides / 3, 2));
}

Shape Grate(float radius) {
    const Shape bars = Several(5, [](int i) {
        // Half the chord of the unit circle at x, so that each bar ends on the rim: 1 at x = 0,
        // about 0.73 at x = 0.68. Past x = 1 the root is not a number, so more bars need a
        // narrower spacing.
        const float x = 0.34f * (i - 2), half = std::sqrt(1 - x * x);
        return Tube({{x, 0, -half}, {x, 0, half}}, 0.05f, {.sides = 4, .steps = 1, .ends = TubeEnds::Open});
    });
    return ((bars + Torus(1, 0.08f, 14, 4)).Painted(Steel) +
            Disc(0.98f, 14).Moved(0, -0.04f, 0).Painted(Outward({0xFF9820, 0xC82008})).Glowing(0.7f))
        .Scaled(radius);
}

}  // namespace pelmora::Lave
