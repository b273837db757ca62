#include "content/islands/glace/monsters.h"

#include "content/islands/glace/palette.h"
#include "content/islands/glace/sweets.h"
#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Glace;
using namespace Kit;

constexpr Color Twig = Color::Hex(0x6C4428), Green = Color::Hex(0x38A048);

Shape Scarf(float y, float radius, Color color) {
    return (Torus(radius, 0.075f, 12, 5) +
            RoundedBox({0.4f, 0.05f, 0.17f}, 0.02f).Turned(0, -25, -25).Moved(radius + 0.14f, -0.05f, 0.12f))
        .Moved(0, y, 0)
        .Painted(Plump(color));
}

Shape Greenery(const LeafForm& form) {
    return Leaf(form).Painted(Lengthwise({0x207040, Green, 0x84D458}));
}

/// Spikes of frost on the back of the head, above a height.
Shape Frost(const Shape& body, int count, float above, float length) {
    const Region behind = [=](const Vertex& at) { return std::max(above - at.position.y, at.position.z); };
    return Sprinkled(Crystal(length, Ice), body.Scatter(count, 1, behind));
}

Model FrostedBlueberry() {
    constexpr Color Blue = Color::Hex(0x4048C8), Navy = Color::Hex(0x242468);
    const Shape body = Ellipsoid({0.56f, 0.46f, 0.53f}, 14)
                           .Moved(0, 0.64f, 0)
                           .Painted(Upward({Navy, Blue, 0x8494F0}))
                           .Glossy(0.5f);
    const Shape calyx =
        Cone(0.1f, 0.2f, 4).Turned(40, 0, 0).Moved(0, 0, 0.13f).Ring(5) + Disc(0.15f, 8).Moved(0, 0.04f, 0);
    return Assemble(
        {.body = body,
         .trimming = calyx.Painted(Navy).Moved(0, 1.08f, -0.03f) + Frost(body, 7, 0.7f, 0.26f),
         .face =
             {.temper = Tempers::Sleepy, .from = {0, 0.6f, 0}, .eyeRadius = 0.16f, .skin = Blue, .sides = 14},
         .legs = {.color = Navy, .shoes = Wool},
         .arms = {.length = 0.22f, .color = Navy, .hands = Wool}});
}

Model IceCreamCone() {
    const Shape body = Scoop(0.42f, Raspberry, 12).Moved(0, 0.74f, 0);
    return Assemble(
        {.body = body,
         .trimming = WaferCone(0.4f, 0.68f).Turned(180, 0, 0).Moved(0, 0.76f, 0) +
                     (Scoop(0.2f, Mint, 8) + Cherry(0.08f).Moved(0, 0.26f, 0)).Moved(0, 1.24f, -0.12f),
         .face = {.from = {0, 1, 0}, .tilt = 20, .eyeRadius = 0.125f, .skin = Raspberry, .sides = 14},
         .legs = {.hip = {0.12f, 0.36f, 0}, .color = Toast, .shoes = Twig},
         .arms = {.height = 0.86f, .color = Toast, .hands = Snow},
         .lean = 20});
}

Model FrozenLemon() {
    constexpr Color Yellow = Color::Hex(0xFFD818);
    const Shape body =
        Lathe(
            {{0, -0.72f}, {0.1f, -0.6f}, {0.33f, -0.4f}, {0.44f, 0}, {0.33f, 0.4f}, {0.1f, 0.6f}, {0, 0.72f}},
            {.sides = 12})
            .Turned(0, 0, 90)
            .Moved(0, 0.64f, 0)
            .Painted(Plump(Yellow))
            .Glossy(0.55f);
    const Shape cube =
        RoundedBox(Vec3(0.32f), 0.05f).Turned(10, 30, 12).Painted(Upward({Ice, PaleIce})).Glossy(0.85f);
    return Assemble(
        {.body = body,
         .trimming =
             (cube + Greenery({.length = 0.5f, .rows = 4}).Turned(0, 100, 0)).Moved(0, 1.12f, -0.12f) +
             Frost(body, 5, 0.7f, 0.25f),
         .face = {.temper = Tempers::Grumpy, .from = {0, 0.62f, 0}, .skin = Yellow, .sides = 14},
         .legs = {.color = Green, .shoes = DeepIce},
         .arms = {.height = 0.44f, .length = 0.2f, .color = Green, .hands = DeepIce}});
}

Model WhiteRadish() {
    constexpr Color Flesh = Color::Hex(0xFFF4E4), Purple = Color::Hex(0xB040A8);
    const Shape body =
        Lathe({{0, 0.08f}, {0.15f, 0.3f}, {0.3f, 0.62f}, {0.34f, 0.95f}, {0.24f, 1.15f}, {0, 1.2f}},
              {.sides = 14})
            .Painted(Upward({Flesh, Flesh, Flesh, Flesh, 0xB0DC78}));
    const Shape leaves =
        Greenery({.length = 0.6f, .width = 0.28f, .roundness = 0.8f, .rise = 65, .rows = 4}).Ring(5);
    return Assemble(
        {.body = body,
         .trimming = leaves.Turned(-12, 36, 0).Moved(0, 1.14f, -0.04f) + Scarf(0.52f, 0.26f, Purple),
         .face = {.temper = Tempers::Manic,
                  .from = {0, 0.86f, 0},
                  .tilt = 18,
                  .eyeRadius = 0.125f,
                  .skin = Flesh,
                  .sides = 14},
         .legs = {.hip = {0.12f, 0.36f, 0}, .color = Flesh, .shoes = Purple},
         .arms = {.height = 0.7f, .color = Flesh, .hands = Purple},
         .lean = 22});
}

Model FrostPear() {
    constexpr Color Skin = Color::Hex(0x9CD038);
    const Shape body =
        Lathe({{0, 0.18f}, {0.4f, 0.26f}, {0.5f, 0.55f}, {0.3f, 0.92f}, {0.21f, 1.2f}, {0, 1.33f}},
              {.sides = 14})
            .Painted(Plump(Skin))
            .Glossy(0.55f);
    const Shape muffs = Tube(Arc(0.27f, 0, 180, 6), 0.03f, {.sides = 4, .steps = 1}).Painted(Coal) +
                        Sphere(0.13f, 7).Moved(0.28f, 0, 0).Paired().Painted(Plump(Raspberry));
    const Shape stalk =
        Capsule({}, {0.06f, 0.22f, 0}, 0.035f, 5).Painted(Twig) +
        Greenery({.length = 0.35f, .width = 0.2f, .rows = 3}).Turned(0, -80, 0).Moved(0, 0.12f, 0);
    return Assemble(
        {.body = body,
         .trimming = muffs.Moved(0, 1.08f, 0) + stalk.Moved(0, 1.3f, 0) + Frost(body, 4, 0.6f, 0.24f),
         .face =
             {.temper = Tempers::Sly, .from = {0, 0.6f, 0}, .eyeRadius = 0.14f, .skin = Skin, .sides = 14},
         .legs = {.color = Twig, .shoes = Raspberry},
         .arms = {.height = 0.55f, .length = 0.24f, .color = Twig, .hands = Raspberry}});
}

Model FrozenSprout() {
    constexpr Color Heart = Color::Hex(0x90D460);
    const Shape body = Ellipsoid({0.5f, 0.5f, 0.48f}, 14).Moved(0, 0.68f, 0).Painted(Plump(Heart));
    const Shape leaf = Greenery(
        {.length = 1.05f, .width = 0.66f, .roundness = 1, .rise = 5, .droop = -125, .rows = 5, .columns = 3});
    const Shape leaves =
        Several(5, [&](int i) { return leaf.Moved(0, 0.18f, 0.12f).Turned(0, 70 + 55.0f * i, 0); });
    const Shape hat = Dome({0.32f, 0.32f, 0.32f}, 12).Painted(Wool).PaintedIn(Bands(Axis::Up, 0.2f), Snow) +
                      Torus(0.32f, 0.07f, 12, 4).Painted(Wool) +
                      Sphere(0.11f, 8).Moved(0, 0.38f, 0).Painted(Snow);
    Temper shivering = Tempers::Furious;
    shivering.frown = -20;
    shivering.teeth = Teeth::Row;
    return Assemble(
        {.body = body,
         .trimming = leaves + hat.Turned(-14, 0, 0).Moved(0, 1.09f, -0.1f) + Scarf(0.33f, 0.38f, Wool),
         .face = {.temper = shivering, .from = {0, 0.66f, 0}, .tilt = 22, .skin = Heart, .sides = 14},
         .legs = {.color = Green, .shoes = Twig},
         .arms = {.length = 0.36f, .color = Green, .hands = Wool},
         .held = Crystal(0.8f, DeepIce).Scaled({0.6f, 1, 0.6f}),
         .lean = 18,
         .occlusion = 0.35f,
         .scale = 1.6f});
}

Model GiantLolly() {
    constexpr Color Chocolate = Color::Hex(0x7C4024);
    const Shape body = Superellipsoid({0.42f, 0.62f, 0.2f}, 0.55f, 18)
                           .Moved(0, 1.06f, 0)
                           .Painted(Plump(Chocolate))
                           .PaintedIn(Spots({{0.38f, 1.52f, 0}, {0.2f, 1.68f, 0}}, 0.24f), 0xFFF0CC)
                           .Glossy(0.7f);
    const Shape almonds = Sprinkled(Dome({0.05f, 0.03f, 0.03f}, 5).Painted(Wafer),
                                    body.Scatter(16, 2, Outside(Ball({0, 1.1f, 0.2f}, 0.36f))));
    return Assemble(
        {.body = body,
         .trimming = almonds + RoundedBox({0.18f, 0.5f, 0.07f}, 0.03f).Moved(0, 0.3f, 0).Painted(Wafer),
         .face = {.temper = Tempers::Haughty,
                  .from = {0, 1.16f, 0},
                  .tilt = 10,
                  .skin = Chocolate,
                  .brows = Wafer,
                  .sides = 14},
         .legs = {.hip = {0.25f, 0.56f, 0}, .color = Wafer, .shoes = Wool},
         .arms = {.height = 0.95f, .length = 0.34f, .color = Wafer, .hands = Snow},
         .held = Accessories::WoodenSpoon(),
         .lean = 26,
         .scale = 1.8f});
}

Model CrushedIceSnowman() {
    const Shape head = Ellipsoid({0.42f, 0.37f, 0.4f}, 16).Moved(0, 1.25f, 0).Painted(Plump(Snow));
    const Shape belly = Ellipsoid({0.62f, 0.46f, 0.58f}, 14)
                            .Roughened(0.04f, 0.15f)
                            .Moved(0, 0.58f, 0)
                            .Faceted()
                            .Painted(Plump(Snow))
                            .PaintedIn(Outside(Dripping(0.86f, 0.08f, 6)), Plump(Ice))
                            .PaintedIn(Outside(Dripping(0.66f, 0.1f, 7)), Plump(Raspberry));
    const Shape chips = Sprinkled(Crystal(0.17f, Ice), belly.Scatter(20, 3, Above(0.4f)));
    const Shape hat =
        (Cylinder(0.34f, 0.04f, 0.01f, 14) + Cylinder(0.22f, 0.32f, 0.02f, 14)).Painted(Plump(Coal)) +
        Torus(0.22f, 0.04f, 14, 4).Moved(0, 0.08f, 0).Painted(Wool) + Cherry(0.08f).Moved(0, 0.32f, 0);
    Temper temper = Tempers::Wicked;
    temper.mouthWidth = 3.4f;
    const Face face{.temper = temper,
                    .from = {0, 1.25f, 0},
                    .tilt = 25,
                    .eyeRadius = 0.105f,
                    .mouthDrop = 1.7f,
                    .skin = BlueSnow,
                    .iris = DeepIce,
                    .sides = 20};
    const Shape nose = Cone(0.055f, 0.3f, 8).Painted(Plump(0xFF8418)).On(OnFace(face, head, {0, -0.9f}));
    return Assemble(
        {.body = head + belly,
         .trimming = chips + nose + hat.Turned(-18, 0, 8).Moved(0, 1.55f, -0.13f) + Scarf(0.98f, 0.36f, Wool),
         .face = face,
         .legs = {.hip = {0.27f, 0.26f, 0}, .thickness = 0.085f, .color = Ice, .shoes = Coal},
         .arms = {.height = 0.78f, .length = 0.42f, .spread = 75, .color = Twig, .hands = Wool},
         .held = Crystal(0.9f, DeepIce).Scaled({0.6f, 1, 0.6f}),
         .occlusion = 0.4f,
         .scale = 3.9f});
}

constexpr MonsterLook Looks[] = {
    {"FrostedBlueberry", {"glace/frosted-blueberry", FrostedBlueberry}, 0.55f, 1.27f},
    {"IceCreamCone", {"glace/ice-cream-cone", IceCreamCone}, 0.45f, 1.53f},
    {"FrozenLemon", {"glace/frozen-lemon", FrozenLemon}, 0.55f, 1.24f},
    {"WhiteRadish", {"glace/white-radish", WhiteRadish}, 0.45f, 1.61f},
    {"FrostPear", {"glace/frost-pear", FrostPear}, 0.5f, 1.52f},
    {"FrozenSprout", {"glace/frozen-sprout", FrozenSprout}, 0.85f, 2.33f},
    {"GiantLolly", {"glace/giant-lolly", GiantLolly}, 0.8f, 2.93f},
    {"CrushedIceSnowman", {"glace/crushed-ice-snowman", CrushedIceSnowman}, 2, 7.32f},
};

}  // namespace

std::span<const MonsterLook> GlaceMonsters() {
    return Looks;
}

}  // namespace pelmora
