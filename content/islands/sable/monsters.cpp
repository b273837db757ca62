/*
 * Models eight monsters from primitive shapes and lists them with their names, heights and radii.
 * Each recipe paints a body, passes it to Fruit for the face, limbs and pose, then adds trimming
 * and sometimes something to hold. GrownTo measures the body with its trimming and chooses the
 * scale that brings the figure to the wanted height, so a recipe need not be drawn at its final
 * size. SableMonsters returns a table of builders, and a model is made only when its builder is
 * called.
 */
#include "content/islands/sable/palette.h"
#include "content/islands/sable/sable.h"
#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace Sable;

/// A fruit about a metre across with a face and limbs to suit its skin, for a recipe to dress.
Monster Fruit(const Shape& body, int rind, Temper temper, float faceHeight, float eyeRadius) {
    // The rind colours the face and, shaded, the limbs. It is given apart from the body because a
    // body may carry a gradient or stripes with no single colour to read back.
    const Color skin = Color::Hex(rind);
    return {.body = body.Glossy(0.55f),
            .face = {.temper = temper,
                     .from = {0, faceHeight, 0},
                     .tilt = 18,
                     .eyeRadius = eyeRadius,
                     .skin = skin,
                     .sides = 14},
            .legs = {.hip = {0.17f, 0.36f, 0}, .color = Shade(skin), .shoes = Umber},
            .arms = {.height = faceHeight - 0.06f, .length = 0.25f, .color = Shade(skin), .hands = Linen},
            .lean = 22,
            .occlusion = 0.45f};
}

// The body must already stand at its final place in the recipe, since the limits below are
// measured in those coordinates.
Shape Studs(const Shape& body, const Shape& stud, int count) {
    // The face point is captured once, before the scattering, and not worked out again for each
    // vertex.
    return Sprinkled(stud, body.Scatter(count, 3, [face = body.Skin(0, 8).position](const Vertex& at) {
        // Negative only where both limits hold: more than 0.42 from the face point and higher than
        // 0.36. A vertex 0.5 away at height 0.7 gives max(-0.08, -0.34) = -0.08; one 0.3 away
        // gives 0.12, whatever its height.
        return std::max(0.42f - Distance(at.position, face), 0.36f - at.position.y);
    }));
}

// Built about height 0 and lifted by y as a whole at the end, so folds, jewel and plume keep their
// places on any head.
Shape Turban(Color cloth, float y) {
    const Shape fold = Torus(0.2f, 0.1f, 12, 5);
    return ((fold.Turned(0, 0, 14).Paired() + Sphere(0.19f, 8).Moved(0, 0.1f, 0)).Painted(Plump(cloth)) +
            Sphere(0.07f, 6).Painted(Turquoise).Moved(0, 0.07f, 0.29f) +
            Leaf({.length = 0.32f, .width = 0.13f, .rise = 95, .rows = 3})
                .Painted(Gold)
                .Moved(0, 0.1f, 0.25f))
        .Moved(0, y, -0.04f);
}

Shape Scimitar() {
    // Paint and gloss bind to the blade alone; the guard is a separate shape with its own gold.
    return Extrusion({{-0.03f, 0.1f}, {0.04f, 0.1f}, {0.17f, 0.45f}, {0.02f, 0.74f}, {0.03f, 0.45f}}, 0.03f,
                     0.01f)
               .Painted(0xE0E8F0)
               .Glossy(0.8f) +
           Capsule({-0.09f, 0.11f, 0}, {0.1f, 0.11f, 0}, 0.03f, 5).Painted(Gold);
}

Monster PricklyPear() {
    const Shape body = Ellipsoid({0.42f, 0.5f, 0.34f}, 16)
                           .Moved(0, 0.7f, 0)
                           .Painted(Plump(Upward({0x68A848, 0xC82870, 0xE83888})));
    const Shape pad = Ellipsoid({0.17f, 0.25f, 0.07f}, 8).Painted(Plump(0x48A850));
    Monster pear = Fruit(body, 0xD83078, Tempers::Furious, 0.68f, 0.14f);
    // Each pad gets its spines before it is tilted, moved and paired, so they travel with it. The
    // gold leaves sit at 1.19, just under the body's top at 0.7 + 0.5 = 1.2, which leaves no gap.
    pear.trimming = Studs(body, Cone(0.035f, 0.14f, 4).Painted(Linen), 24) +
                    (pad + Sprinkled(Cone(0.02f, 0.08f, 3).Painted(Linen), pad.Scatter(8)))
                        .Turned(0, 0, -32)
                        .Moved(0.3f, 1.27f, 0)
                        .Paired() +
                    Leaf({.length = 0.2f, .width = 0.14f, .rise = 50, .rows = 2})
                        .Painted(Gold)
                        .Ring(6)
                        .Moved(0, 1.19f, 0);
    return pear;
}

Monster DesertDate() {
    const Shape body = Superellipsoid({0.33f, 0.54f, 0.31f}, 0.25f, 20)
                           .Ribbed(10, 0.08f)
                           .Roughened(0.015f, 0.15f)
                           .Moved(0, 0.74f, 0);
    // Ribs and stripes both count 10; change them together to keep the colour in step with the
    // relief.
    Monster date =
        Fruit(body.Painted(Plump(Stripes(0x8C3C1C, 0x50200C, 10))), 0x8C3C1C, Tempers::Sleepy, 0.72f, 0.125f);
    date.trimming = Turban(Lapis, 1.25f);
    date.held = Leaf({.length = 0.7f, .width = 0.3f, .rise = 85}).Painted(Plump(0x48A840));
    return date;
}

Monster Lime() {
    const Shape body = Ellipsoid({0.52f, 0.42f, 0.44f}, 16).Moved(0, 0.62f, 0).Painted(Plump(0x58C028));
    // The layers are stacked with small steps, the rind's top at 0.06, the pith at 0.065 and the
    // segments at 0.075, so that no two faces share a plane and flicker.
    const Shape slice = Cylinder(0.36f, 0.06f, 0.02f, 16).Painted(0x2C8C28) +
                        Disc(0.32f, 16).Painted(Linen).Moved(0, 0.065f, 0) +
                        Polygon({{0, 0.03f}, {0.1f, 0.27f}, {-0.1f, 0.27f}})
                            .TwoSided()
                            .Turned(90, 0, 0)
                            .Painted(0xB0E040)
                            .Ring(8)
                            .Moved(0, 0.075f, 0);
    Monster lime = Fruit(body, 0x58C028, Tempers::Sly, 0.6f, 0.15f);
    lime.trimming =
        Cone(0.14f, 0.18f, 8).Painted(0x70D038).Turned(0, 0, -90).Moved(0.48f, 0.66f, 0).Paired() +
        slice.Turned(25, 0, -12).Moved(0.05f, 1.12f, -0.2f);
    return lime;
}

Monster Grenade() {
    const Shape body =
        Ellipsoid({0.5f, 0.46f, 0.48f}, 18).Ribbed(3, 0.04f).Moved(0, 0.66f, 0).Painted(Plump(0xC81830));
    Monster bomb = Fruit(body, 0xC81830, Tempers::Manic, 0.64f, 0.15f);
    // Ring(6) applies to the cones only, not to the cylinder they surround. The fuse starts at
    // 1.1, inside that cylinder, and the star sits by its far end.
    bomb.trimming =
        (Cylinder(0.14f, 0.16f) + Cone(0.07f, 0.2f, 4).Turned(35, 0, 0).Moved(0, 0.12f, 0.1f).Ring(6))
            .Painted(Plump(0x981428))
            .Moved(0, 1.06f, 0) +
        Tube({{0, 1.1f, 0}, {0, 1.36f, 0}, {0.14f, 1.46f, 0}}, 0.03f).Painted(Umber) +
        Extrusion(Star(6, 0.13f, 0.06f), 0.04f, 0.01f).Painted(Gold).Moved(0.17f, 1.48f, 0) +
        Studs(body, Dome(Vec3(0.06f), 5).Painted(0xFF6078).Glossy(0.9f), 12);
    return bomb;
}

Monster BanditCoconut() {
    const Shape body = Ellipsoid({0.5f, 0.5f, 0.48f}, 18)
                           .Moved(0, 0.7f, 0)
                           .Painted(Plump(Mottled(0x7C4C2C, 0x583420, 0.12f)));
    // The mask is the band where the function is negative, from height 0.74 to 0.98. It is painted
    // on a copy, so the plain body still serves for the studs below.
    Monster bandit = Fruit(
        body.PaintedIn([](const Vertex& at) { return std::abs(at.position.y - 0.86f) - 0.12f; }, 0x201828),
        0x302028, Tempers::Grumpy, 0.68f, 0.15f);
    // Both profiles share the rim point {0.42, 0.24}, so the outer shell and the white lining
    // close without a gap. The hole of radius 0.15 underneath ends up inside the head.
    const Shape halfShell =
        Lathe({{0.15f, 0}, {0.36f, 0.1f}, {0.42f, 0.24f}}).Painted(0x684028) +
        Lathe({{0.42f, 0.24f}, {0.33f, 0.25f}, {0.25f, 0.15f}, {0, 0.12f}}).Painted(Linen);
    bandit.trimming = Studs(body, Cone(0.025f, 0.13f, 3).Painted(0xB08050), 50) +
                      Torus(0.38f, 0.08f).Painted(Plump(Madder)).Moved(0, 0.36f, 0) +
                      halfShell.Moved(0, 1.1f, -0.12f);
    bandit.held = Scimitar();
    return bandit;
}

Monster PastequeScarab() {
    const Shape body = Ellipsoid({0.56f, 0.44f, 0.58f}, 28)
                           .Moved(0, 0.64f, 0)
                           .Painted(Plump(Stripes(0x68C050, 0x145830, 7)));
    // Half a disc, flat side up: the arc gives the curved edge and closing the outline gives the
    // straight one.
    const auto wedge = [](float radius, float depth, Color color) {
        Outline half;
        for (const Vec3 point : Arc(radius, 180, 360)) half.push_back({point.x, point.y});
        return Extrusion(half, depth, 0.01f).Painted(color);
    };
    // The smaller the layer, the thicker it is: radii 0.4, 0.35 and 0.31 have depths 0.06, 0.08
    // and 0.1. Each therefore stands proud of the one around it and stays visible.
    const Shape wing =
        wedge(0.4f, 0.06f, Color::Hex(0x288040)) + wedge(0.35f, 0.08f, Linen) +
        wedge(0.31f, 0.1f, Color::Hex(0xF84058)) +
        Ellipsoid({0.02f, 0.04f, 0.06f}, 5).Painted(Umber).Row(3, {0.15f, 0, 0}).Moved(0, -0.12f, 0);
    Monster scarab = Fruit(body, 0x48A048, Tempers::Furious, 0.6f, 0.155f);
    scarab.trimming =
        wing.Turned(0, 0, 35).Moved(0.58f, 1.14f, -0.2f).Paired() +
        Sphere(0.13f, 8).Painted(Gold).Moved(0, 1.42f, 0.05f) +
        (Tube({{0.06f, 1, 0.1f}, {0.24f, 1.25f, 0.08f}, {0.12f, 1.55f, 0.05f}}, {0.07f, 0.02f}) +
         Tube({{0.4f, 0.5f, 0}, {0.72f, 0.5f, 0}, {0.8f, 0.22f, 0}}, 0.04f, {.steps = 2})
             .Row(2, {0, 0, 0.3f})
             .Moved(0, 0, -0.2f))
            .Painted(0x202858)
            .Paired();
    return scarab;
}

Monster DjinnChili() {
    const Shape pod =
        Lathe({{0.12f, 0.4f}, {0.28f, 0.65f}, {0.37f, 1}, {0.3f, 1.3f}, {0, 1.4f}}).Painted(Plump(0xE82418));
    Monster djinn = Fruit(pod, 0xE82418, Tempers::Haughty, 0.95f, 0.13f);
    djinn.trimming =
        Tube({{0, 0.52f, 0}, {0.08f, 0.34f, -0.12f}, {0.34f, 0.3f, -0.2f}, {0.52f, 0.48f, -0.2f}},
             {0.18f, 0.1f, 0.02f}, {.sides = 8})
            .Painted(Lengthwise({0xD82018, 0xFF9020})) +
        Torus(0.22f, 0.05f).Painted(Gold).Moved(0, 0.54f, 0) + Turban(Linen, 1.42f) +
        Leaf({.length = 0.44f, .rise = 0, .rows = 3})
            .Painted(0x48A838)
            .Ring(5)
            .Turned(0, 36, 0)
            .Moved(0, 1.4f, 0);
    // Replaces the legs from Fruit outright, so nothing of their skin shade remains. The hips rise
    // to 0.54, level with the gold belt, and move inwards to suit the narrow pod.
    djinn.legs = {.hip = {0.12f, 0.54f, 0}, .thickness = 0.05f, .color = Lapis, .shoes = Gold};
    djinn.held = Scimitar();
    return djinn;
}

Monster AnanasPharaoh() {
    const Shape body =
        Superellipsoid({0.46f, 0.54f, 0.44f}, 0.2f, 24).Moved(0, 0.74f, 0).Painted(Plump(0xF8B020));
    const Shape blade = Leaf({.length = 0.55f, .width = 0.17f, .roundness = 0, .rise = 45})
                            .Painted(Lengthwise({0x18683C, 0x60C050}));
    const Shape nemes = Several(8, [](int i) {
        // Widest at i = 2, with a half width of 0.76, and narrowing to 0.46 at i = 7.
        const float half = 0.76f - 0.012f * (i - 2) * (i - 2);
        // Bands are 0.115 high but only 0.105 apart, so neighbours overlap by 0.01 and show no
        // slit.
        return RoundedBox({2 * half, 0.115f, 0.26f}, 0.04f)
            .Painted(i % 2 ? Gold : Lapis)
            .Moved(0, 0.5f + 0.105f * i, -0.16f);
    });
    Monster pharaoh = Fruit(body, 0xF8B020, Tempers::Furious, 0.7f, 0.145f);
    pharaoh.face.sides = 24;
    // Each tier of leaves is tilted before it is ringed, so every blade leans by the same amount
    // about the crown and the smaller tiers stand steeper.
    pharaoh.trimming =
        Studs(body, Cone(0.09f, 0.06f, 4).Painted(Upward({0xE89818, 0x985010})), 70) + nemes +
        (blade.Ring(8) + blade.Turned(-25, 20, 0).Ring(6) + blade.Turned(-48, 0, 0).Ring(3))
            .Moved(0, 1.26f, 0) +
        Torus(0.3f, 0.05f).Painted(Lapis).Moved(0, 1.21f, 0) +
        Sphere(0.07f).Painted(Madder).Moved(0, 1.25f, 0.33f) +
        Torus(0.37f, 0.06f, 24).Painted(Turquoise).PaintedIn(Wedges(6), Gold).Moved(0, 0.33f, 0);
    // The bands go on after the gold, which would otherwise paint over them.
    pharaoh.held =
        Tube({{0, -0.2f, 0}, {0, 0.3f, 0}, {0.02f, 0.7f, 0}, {0.14f, 0.82f, 0}, {0.24f, 0.66f, 0}}, 0.035f)
            .Painted(Gold)
            .PaintedIn(Bands(Axis::Up, 0.24f), Lapis)
            .Turned(15, 0, 0);
    return pharaoh;
}

/// Scaled so that its top, once it leans back about its waist, is `height` metres up.
Model GrownTo(float height, Monster monster) {
    // Taken from the body alone, so that a tall hat does not raise the waist: a body 1.2 high
    // bends at 0.48.
    const Vec3 waist{0, 0.4f * monster.body.Extent().max.y, 0};
    // Moving the waist to the origin and back makes it the pivot. What the monster holds is not
    // measured and may reach above the given height.
    const Shape leaning =
        (monster.body + monster.trimming).Moved(-waist).Turned(-monster.lean, 0, 0).Moved(waist);
    // A leaning top at 1.5 and a height of 3 give a scale of 2.
    monster.scale = height / leaning.Extent().max.y;
    return Assemble(monster);
}

/// The look of a monster grown to stand this many centimetres tall.
template <Monster (*Make)(), int Centimetres>
constexpr MonsterLook Look(std::string_view record, std::string_view model, float radius) {
    constexpr float Height = Centimetres / 100.0f;
    // Make and Height are known at compile time, so the lambda captures nothing and the table can
    // be constexpr. The same Height drives the builder and is stored in the look, so the two
    // cannot drift apart.
    return {record, {model, [] { return GrownTo(Height, Make()); }}, radius, Height};
}

}  // namespace

std::span<const MonsterLook> SableMonsters() {
    // Static, because the returned span only points at this array and would dangle if it were an
    // ordinary local.
    static constexpr MonsterLook Looks[] = {
        Look<PricklyPear, 150>("PricklyPear", "sable/prickly-pear", 0.5f),
        Look<DesertDate, 150>("DesertDate", "sable/desert-date", 0.45f),
        Look<Lime, 130>("Lime", "sable/lime", 0.5f),
        Look<Grenade, 150>("Grenade", "sable/grenade", 0.5f),
        Look<BanditCoconut, 270>("BanditCoconut", "sable/bandit-coconut", 0.85f),
        Look<PastequeScarab, 270>("PastequeScarab", "sable/pasteque-scarab", 0.85f),
        Look<DjinnChili, 300>("DjinnChili", "sable/djinn-chili", 0.75f),
        Look<AnanasPharaoh, 750>("AnanasPharaoh", "sable/ananas-pharaoh", 2),
    };
    return Looks;
}

}  // namespace pelmora
