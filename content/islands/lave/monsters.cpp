/*
 * Builds the monsters' models and offers them as one read-only table. A recipe function joins
 * primitive shapes with +, paints and places them, then hands body, face, legs, arms and extras to
 * Assemble for the finished Model. Looks pairs each recipe with a name, a key and two measures,
 * and LaveMonsters is the way to reach that table from outside. The recipes take no arguments and
 * change no shared state, so they can run in any order. RedChili and DragonChili both build on Pod
 * and Calyx, whose measures have to fit each other.
 */
#include "content/islands/lave/fire.h"
#include "content/islands/lave/lave.h"
#include "content/kit/kit.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace Lave;

constexpr Color Cream = Color::Hex(0xFFFAEC), Char = Color::Hex(0x58240C);

/// A pod whose tip curls out to one side.
Shape Pod(Color color) {
    // Points and radii run in the same order, from the thin tip (radius 0.02 at x 0.62) to the
    // broad top (radius 0.31 at y 1). Reversing only one of the lists would put the thick end on
    // the curl.
    return Tube({{0.62f, 0.42f, -0.1f}, {0.36f, 0.24f, -0.05f}, {0.06f, 0.42f, 0}, {0, 0.75f, 0}, {0, 1, 0}},
                {0.02f, 0.12f, 0.24f, 0.31f, 0.31f}, {.sides = 12})
        .Painted(Plump(color))
        .Glossy(0.7f);
}

// The lift of 1.32 belongs to Pod: its last centre point is at y 1 and its radius there is 0.31,
// which makes 1.31. A taller or wider pod needs a new lift here, or the leaves float or sink.
Shape Calyx() {
    return (Leaf({.length = 0.3f, .width = 0.18f, .rise = 5, .rows = 3}).Ring(5) +
            Tube({{0, -0.05f, 0}, {0, 0.15f, 0}, {-0.15f, 0.26f, 0}}, {0.07f, 0.04f}))
        .Painted(Plump(Green))
        .Moved(0, 1.32f, -0.03f);
}

// Chili is given to the pod, to the face's skin and to the hands, so a new body color has to be
// changed in all three places.
Model RedChili() {
    return Assemble({.body = Pod(Chili),
                     .trimming = Calyx(),
                     .face = {.temper = Tempers::Furious,
                              .from = {0, 0.88f, 0},
                              .tilt = 20,
                              .eyeRadius = 0.125f,
                              .skin = Chili},
                     .legs = {.hip = {0.12f, 0.42f, 0}, .color = Green, .shoes = Char},
                     .arms = {.height = 0.75f, .color = Green, .hands = Chili}});
}

Model GrilledSaucisse() {
    constexpr Color Meat = Color::Hex(0xD0683E), Casing = Color::Hex(0x8C3C1C);
    // A region is a signed number per vertex: below zero is inside and gets the paint, above zero
    // is outside. The bands are built once in the capture, not again for each vertex.
    const Region sears = [bands = Bands(Normalized(Vec3(0.3f, 1, 0)), 0.15f)](const Vertex& at) {
        // The grill's bars, straight across where it lay on them, but not over the face.
        const Vec3 p = at.position;
        // This box surrounds the point the face is placed from, y 0.92, on the front side only. If
        // the face moves, the limits 0.7 and 1.15 have to move with it, or the bars run across it.
        const bool face = p.z > 0.1f && p.y > 0.7f && p.y < 1.15f;
        // Taking the larger value intersects the conditions, so a vertex is seared only where
        // bands exceeds 0.62 and y lies between 0.42 and 1.3. At y 0.3 the term 0.42 - y is 0.12,
        // which keeps the vertex outside whatever the bands say.
        return face ? 1 : std::max(0.62f - bands(at), std::max(0.42f - p.y, p.y - 1.3f));
    };
    // Long and a little bent, plumper in the middle, with its casing twisted shut at the top.
    const Shape body =
        Tube({{0.08f, 0.3f, 0}, {-0.05f, 0.66f, 0.02f}, {-0.02f, 1.02f, 0.02f}, {0.1f, 1.32f, 0}},
             {0.2f, 0.255f, 0.255f, 0.19f}, {.sides = 12, .steps = 4})
            .Painted(Topped(Plump(Meat), Color::Hex(0xE8885C)))
            .PaintedIn(sears, Casing)
            .Glossy(0.75f);
    // The knot starts at y 1.4, only 0.08 from the body's last centre point and so within its
    // radius of 0.19. The overlap hides the joint.
    const Shape knot = Tube({{0.11f, 1.4f, 0}, {0.14f, 1.46f, 0}, {0.12f, 1.51f, 0}}, {0.05f, 0.035f, 0.06f},
                            {.sides = 6, .steps = 2})
                           .Painted(Casing);
    // The crossbar at 0.58 and the tines at 0.6 meet the end of the 0.6 long handle. One tine is
    // modelled at x 0.08, and Paired supplies the other.
    const Shape fork = Cylinder(0.025f, 0.6f, 0.01f, 5) + Block({0.2f, 0.04f, 0.04f}).Moved(0, 0.58f, 0) +
                       Cone(0.03f, 0.28f, 4).Moved(0.08f, 0.6f, 0).Paired();
    return Assemble({.body = body,
                     .trimming = knot,
                     .face = {.temper = Tempers::Grumpy,
                              .from = {0, 0.92f, 0},
                              .tilt = 20,
                              .eyeRadius = 0.115f,
                              .skin = Meat},
                     .legs = {.hip = {0.12f, 0.3f, 0}, .color = Char, .shoes = Gold},
                     .arms = {.height = 0.74f, .color = Char, .hands = Gold},
                     .held = fork.Painted(Steel)});
}

Model BurningMango() {
    // The turn comes before the lift so that the fruit tilts about its own centre. In the other
    // order the centre would swing about 0.25 to the side (0.68 times the sine of 22 degrees) and
    // leave the face and legs behind.
    const Shape body = Ellipsoid({0.43f, 0.52f, 0.38f}, 16)
                           .Turned(0, 0, -22)
                           .Moved(0, 0.68f, 0)
                           .Painted(Upward({0x58C038, 0xFFD828, 0xFFA020, 0xF03828}))
                           .Glossy(0.6f);
    const Shape leaf = Leaf({.length = 0.55f, .width = 0.22f}).Turned(0, 100, 0).Painted(Green);
    return Assemble(
        {.body = body,
         .trimming = (Flames(0.6f) + leaf).Moved(0.06f, 1.1f, -0.1f),
         .face = {.temper = Tempers::Manic, .from = {0, 0.66f, 0}, .eyeRadius = 0.14f, .skin = Gold},
         .legs = {.color = Green, .shoes = Char},
         .arms = {.color = Green, .hands = Gold}});
}

Model Popcorn() {
    // Each profile point is a radius and a height. The first has radius 0 and closes the bottom;
    // the last stays at 0.44, so the top is open and the puffs have to fill it.
    const Shape tub = Lathe({{0, 0.22f}, {0.3f, 0.22f}, {0.36f, 0.6f}, {0.44f, 1}}, {.sides = 24, .steps = 1})
                          .Painted(Cream)
                          .PaintedIn(Wedges(6), Chili);
    // The first seven puffs form a lower ring in steps of 51 degrees, from 0 to 306, close to an
    // even seventh of the circle. The other four sit higher and nearer the middle: 90 times 7, 8,
    // 9 and 10 comes to 270, 0, 90 and 180 degrees, one for each quarter.
    const Shape puffs = Several(11, [](int i) {
        const Shape puff = Sphere(0.12f, 6) + Sphere(0.085f, 5).Moved(0, 0.06f, 0.1f).Ring(3);
        // Turning each puff by an amount that grows with i shows the same cluster from a different
        // side each time. This has to precede the move, or the puffs would leave their places on
        // the rings.
        return puff.Painted(Upward({0xFFE890, Cream, Cream}))
            .Glowing(0.12f)
            .Turned(20.0f * i, 50.0f * i, 0)
            .Moved(i < 7 ? Around(51.0f * i, 0.29f, 1.05f) : Around(90.0f * i, 0.13f, 1.22f));
    });
    return Assemble({.body = tub,
                     .trimming = puffs,
                     .face = {.from = {0, 0.68f, 0}, .tilt = 10, .eyeRadius = 0.13f, .skin = Cream},
                     .legs = {.hip = {0.16f, 0.3f, 0}, .color = Gold, .shoes = Chili},
                     .arms = {.color = Gold, .hands = Cream},
                     .lean = 26,
                     .occlusion = 0.3f});
}

Model MeltedMarshmallow() {
    const Shape body =
        Lathe({{0, 0.22f}, {0.44f, 0.26f}, {0.42f, 0.6f}, {0.42f, 0.98f}, {0.3f, 1.06f}, {0, 1.06f}},
              {.sides = 18, .steps = 3})
            .Painted(Cream)
            .PaintedIn(Dripping(0.92f, 0.08f, 7), Outward({Char, 0xC87830, 0xF0B860}));
    // Ring(6) leaves 60 degrees between drips and begins with one straight ahead at +z. Turning by
    // half a step, 30 degrees, puts a gap there instead, below the face.
    const Shape drips =
        Ellipsoid({0.12f, 0.15f, 0.1f}, 6).Moved(0, 0.3f, 0.42f).Ring(6).Turned(0, 30, 0).Painted(Cream);
    // The stick begins at y 1, under the marshmallow's top at 1.06, so its lower end is buried.
    const Shape stick = Capsule({0, 1, 0}, {0.12f, 1.45f, -0.1f}, 0.04f, 5).Painted(Wood);
    return Assemble({.body = body,
                     .trimming = drips + stick + Flames(0.3f).Moved(-0.2f, 1.04f, -0.1f),
                     .face = {.temper = Tempers::Sleepy,
                              .from = {0, 0.62f, 0},
                              .tilt = 18,
                              .eyeRadius = 0.14f,
                              .skin = Cream},
                     .legs = {.color = Cream, .shoes = Wood},
                     .arms = {.color = Cream, .hands = Wood},
                     .lean = 22});
}

Model DragonChili() {
    constexpr Color Scales = Color::Hex(0xFF7018);
    const Outline web{{0, 0},         {0.35f, 0.5f},  {0.85f, 0.42f}, {0.66f, 0.2f},
                      {0.7f, -0.05f}, {0.45f, 0.02f}, {0.34f, -0.22f}};
    // Only one wing is modelled, on the +x side, as is the one horn. Paired supplies the others
    // when the model is assembled.
    const Shape wings = Extrusion(web, 0.05f, 0.015f)
                            .Painted(Outward({Chili, Gold}))
                            .Turned(-30, 15, 0)
                            .Moved(0.2f, 0.95f, -0.15f);
    const Shape horns =
        Cone(0.07f, 0.36f, 6).Bent(-40).Turned(0, 0, -25).Moved(0.17f, 1.18f, 0).Painted(Cream);
    // Calyx and the flames are added after Paired, so they are not doubled. The flames are placed
    // at (0.62, 0.4, -0.1), next to the first point of Pod's curve, so they burn at the curled tip
    // and have to follow any change to it.
    return Assemble({.body = Pod(Scales),
                     .trimming = (wings + horns).Paired() + Calyx() + Flames(0.4f).Moved(0.62f, 0.4f, -0.1f),
                     .face = {.temper = Tempers::Furious,
                              .from = {0, 0.88f, 0},
                              .tilt = 20,
                              .eyeRadius = 0.115f,
                              .skin = Scales,
                              .iris = Green},
                     .legs = {.hip = {0.14f, 0.42f, 0}, .thickness = 0.075f, .color = Chili, .shoes = Cream},
                     .arms = {.height = 0.72f, .color = Chili, .hands = Cream},
                     .scale = 1.8f});
}

Model BlazingBarbecue() {
    constexpr Color Enamel = Color::Hex(0x38A8C8);
    const Shape kettle = Lathe({{0, 0.32f}, {0.38f, 0.4f}, {0.55f, 0.7f}, {0.55f, 1.02f}}, {.sides = 18})
                             .Painted(Plump(Enamel));
    // The lid is modelled lying flat, then moved 0.55, its own radius, so that its rear edge lies
    // on the origin and serves as the hinge. The turn of -80 degrees swings it open about that
    // edge, and the last move sets the hinge on the kettle's back rim at height 1.02. The three
    // steps only work in this order. The disc is the lid's inner face, which shows once it is
    // open.
    const Shape lid = (Dome({0.55f, 0.24f, 0.55f}, 14).Painted(Plump(Enamel)) +
                       Disc(0.55f, 14).InsideOut().Painted(Outward({0x98A8B8, 0x5C6878, Soot})) +
                       (Capsule({-0.13f, 0.31f, 0}, {0.13f, 0.31f, 0}, 0.04f, 6).Painted(Wood) +
                        Cylinder(0.02f, 0.1f, 0.005f, 4).Moved(0.1f, 0.22f, 0).Paired().Painted(Steel)))
                          .Moved(0, 0, 0.55f)
                          .Turned(-80, 0, 0)
                          .Moved(0, 1.02f, -0.52f);
    // The sausages' centres are at 1.11 and their radius is 0.06, so they reach down to 1.05, just
    // above the grate at 1.04. The grate in turn clears the kettle's rim at 1.02.
    const Shape sausages =
        Capsule({-0.2f, 1.11f, 0.2f}, {0.2f, 1.11f, 0.2f}, 0.06f, 6).Row(2, {0, 0, 0.16f}).Painted(0xC86838);
    return Assemble(
        {.body = kettle,
         .trimming = lid + sausages +
                     (Grate(0.54f) + Flames(0.5f).Moved(0.2f, 0, -0.18f).Paired()).Moved(0, 1.04f, 0),
         .face = {.temper = Tempers::Grumpy,
                  .from = {0, 0.74f, 0},
                  .tilt = 8,
                  .eyeRadius = 0.13f,
                  .skin = Enamel,
                  .iris = Ember},
         .legs = {.hip = {0.25f, 0.45f, 0}, .color = Steel, .shoes = Soot},
         .arms = {.height = 0.8f, .color = Steel, .hands = Chili},
         .held = (Cylinder(0.025f, 0.45f, 0.01f, 5) + Block({0.2f, 0.26f, 0.03f}).Moved(0, 0.42f, 0))
                     .Painted(Steel),
         .lean = 24,
         .scale = 1.7f});
}

Model ChiliMarmite() {
    constexpr Color Enamel = Color::Hex(0x58C8A0);
    // Even i gives a pepper and odd i gives flames, so three peppers alternate with two fires. The
    // angles run from 110 to 250 degrees, centred on 180, and leave the other 220 degrees of the
    // rim free.
    const Shape crown = Several(5, [](int i) {
        return (i % 2 ? Flames(0.8f) : Pepper(0.75f).Turned(180, 0, 0).Moved(0, 0.75f, 0))
            .Moved(Around(110 + 35.0f * i, 0.6f, 1.5f));
    });
    const Shape ladle =
        Cylinder(0.045f, 1, 0.01f, 6) + Ellipsoid({0.24f, 0.24f, 0.12f}, 10).Moved(0, 1.1f, 0);
    // This is a copy, so the wider mouth applies to this monster alone and Tempers::Wicked keeps
    // its own width.
    Temper temper = Tempers::Wicked;
    temper.mouthWidth = 3.8f;
    return Assemble(
        {.body = Stewpot(Enamel, 26).Moved(0, 0.3f, 0),
         .trimming = crown,
         .face = {.temper = temper,
                  .from = {0, 0.98f, 0},
                  .tilt = 10,
                  .eyeRadius = 0.22f,
                  .skin = Enamel,
                  .iris = Ember,
                  .throat = Color::Hex(0xC02808),
                  .sides = 24},
         .legs = {.hip = {0.45f, 0.45f, 0}, .thickness = 0.13f, .color = Iron, .shoes = Copper},
         .arms = {.height = 0.95f, .length = 0.45f, .thickness = 0.09f, .color = Iron, .hands = Chili},
         .held = ladle.Painted(Plump(Copper)),
         .lean = 20,
         .occlusion = 0.4f,
         .scale = 3});
}

// The two numbers are for the finished size, with Assemble's scale already in them. DragonChili is
// a pod like RedChili at scale 1.8, and 1.56 times 1.8 is about 2.8. A new scale in a recipe
// therefore needs new numbers here. They are set by position, so swapping them would still
// compile.
constexpr MonsterLook Looks[] = {
    {"RedChili", {"lave/red-chili", RedChili}, 0.45f, 1.56f},
    {"GrilledSaucisse", {"lave/grilled-saucisse", GrilledSaucisse}, 0.4f, 1.56f},
    {"BurningMango", {"lave/burning-mango", BurningMango}, 0.5f, 1.65f},
    {"Popcorn", {"lave/popcorn", Popcorn}, 0.5f, 1.3f},
    {"MeltedMarshmallow", {"lave/melted-marshmallow", MeltedMarshmallow}, 0.5f, 1.4f},
    {"DragonChili", {"lave/dragon-chili", DragonChili}, 0.8f, 2.8f},
    {"BlazingBarbecue", {"lave/blazing-barbecue", BlazingBarbecue}, 0.9f, 3.1f},
    {"ChiliMarmite", {"lave/chili-marmite", ChiliMarmite}, 2.3f, 6.3f},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and callers need not copy it.
std::span<const MonsterLook> LaveMonsters() {
    return Looks;
}

}  // namespace pelmora
