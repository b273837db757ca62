/*
 * Models the island's scenery and describes each piece as a constant Prop. A Make function
 * combines painted shapes into a Model; Column, Mountain, FireMouth and Chimney are parts that
 * several of them share. The Prop constants hold a key and a function rather than a finished
 * model, so defining them builds no geometry. They add the footprint and the shading, and for some
 * an equip function that puts a light or a motion on the placed object.
 */
#include "content/islands/lave/props.h"

#include "content/islands/lave/fire.h"
#include "content/islands/lave/plan.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Lave {
namespace {

using namespace Kit;

constexpr Color Stone = Color::Hex(0x404458), PaleStone = Color::Hex(0x8494A8), Brick = Color::Hex(0xC06848);
// Open tubes have no caps, so their ends have to be thin, buried in another shape or covered, as
// the ember covers the tip of the burnt tree's bough.
constexpr TubeDetail Twig{.sides = 4, .steps = 1, .ends = TubeEnds::Open};

Model MakeBurntTree() {
    const Shape trunk = Tube({{0, -0.1f, 0}, {0.12f, 0.9f, 0}, {-0.1f, 1.8f, 0.1f}, {0.1f, 2.8f, 0}},
                             {0.36f, 0.2f, 0.14f, 0.04f}, {.sides = 5, .steps = 2, .ends = TubeEnds::Open});
    // The ember's position repeats the end point of the first tube, (0.1, 0.95, 1.05). Move one
    // and the other has to follow.
    const Shape bough = (Tube({{0, 0, 0}, {0, 0.25f, 0.65f}, {0.1f, 0.95f, 1.05f}}, {0.13f, 0.03f}, Twig) +
                         Tube({{0, 0.25f, 0.62f}, {-0.45f, 0.5f, 1}}, {0.07f, 0.02f}, Twig))
                            .Painted(Upward({Soot, 0x586070, 0xB0BCC8})) +
                        Sphere(0.08f, 4).Moved(0.1f, 0.95f, 1.05f).Painted(Ember).Glowing();
    // The bough is modelled with its root at the origin, so scaling and turning leave the root in
    // place, and only the last move lifts it onto the trunk. The four shrink from 1.1 to 0.74
    // while they climb from 0.9 to 1.89.
    return trunk.Painted(Upward({0x902810, Soot, Soot, 0x8890A0})) + Several(4, [&](int i) {
               return bough.Scaled(1.1f - 0.12f * i).Turned(0, 105.0f * i, 0).Moved(0, 0.9f + 0.33f * i, 0);
           });
}

/// What the fire left of a tree: a split trunk, still red-hot where it broke.
Model MakeBurntSnag() {
    // Flat ends close the trunk where it broke, since here the top is in plain view.
    const Shape trunk = Tube({{0, -0.1f, 0}, {0.1f, 0.7f, 0.04f}, {0.02f, 1.45f, 0}}, {0.34f, 0.22f, 0.17f},
                             {.sides = 5, .steps = 2, .ends = TubeEnds::Flat});
    const Shape splinter = Tube({{0, 0, 0}, {0.1f, 0.4f, 0}, {0.26f, 0.75f, 0}}, {0.1f, 0.02f}, Twig)
                               .Painted(Upward({Soot, 0x8890A0}));
    const Shape stub = Tube({{0, 0, 0}, {0, 0.12f, 0.4f}}, {0.07f, 0.03f}, Twig).Painted(Soot) +
                       Sphere(0.07f, 4).Moved(0, 0.12f, 0.4f).Painted(Ember).Glowing();
    // The glowing disc lies at 1.46, a hair above the trunk's end at 1.45. At the same height the
    // two surfaces would flicker through each other.
    return trunk.Painted(Upward({0x902810, Soot, Soot, 0x5C6070})) +
           Disc(0.15f, 5).Moved(0.02f, 1.46f, 0).Painted(Outward({Gold, Ember})).Glowing() +
           (splinter.Turned(0, 0, 8).Moved(0.05f, 1.35f, 0) +
            splinter.Scaled(0.7f).Turned(0, 160, 0).Moved(0, 1.3f, 0)) +
           Several(3, [&](int i) {
               return stub.Scaled(1 - 0.2f * i).Turned(0, 130.0f * i, 0).Moved(0, 0.6f + 0.3f * i, 0);
           });
}

// Taller columns get paler tops. A height of 0.4 mixes in 0.46 of PaleStone, and from 1.75 upward
// the mix reaches 1, where min holds it so that the color does not overshoot.
Shape Column(float radius, float height) {
    return Lathe({{radius, 0}, {radius, height - 0.07f}, {radius - 0.07f, height}, {0, height}},
                 {.sides = 6, .steps = 1})
        .Faceted()
        .Painted(Topped(Upward({Soot, Stone}), Lerp(Stone, PaleStone, std::min(1.0f, 0.3f + height * 0.4f))));
}

Model MakeBasalt() {
    // Since 5 and 6 have no common factor, i * 5 % 6 gives 0, 5, 4, 3, 2, 1: each height from 0.4
    // to 1.35 appears once, with no random numbers, and the rock looks the same on every build.
    return Column(0.38f, 1.7f) + Several(6, [](int i) {
               return Column(0.36f, 0.4f + 0.19f * (i * 5 % 6)).Moved(Around(60.0f * i + 30, 0.64f));
           });
}

Model MakeBasaltWall() {
    // The same trick with 3 and 4 gives the heights 0.8, 1.46, 1.24 and 1.02. The offset of -0.93
    // centres the row on the origin, and z alternates between -0.12 and 0.13 to break the line.
    return Several(4, [](int i) {
        return Column(0.42f, 0.8f + 0.22f * (i * 3 % 4)).Moved(0.62f * i - 0.93f, 0, i % 2 * 0.25f - 0.12f);
    });
}

Model MakeFireCrystals() {
    const Shape spike = Lathe({{0.12f, 0}, {0.22f, 0.9f}, {0, 1.3f}}, {.sides = 5, .steps = 1})
                            .Faceted()
                            .Painted(Upward({0x500C28, 0xE83018, 0xFFA030}))
                            .Glowing(0.35f);
    // The small spikes tilt about their base before Ring spreads them, so they fan out from one
    // root. The rock covers the place where the bases run into each other.
    return spike + spike.Scaled(0.62f).Turned(35, 0, 0).Ring(4) +
           Rock({0.55f, 0.25f, 0.5f}, 2, 20).Painted(Stone);
}

Model MakeCinders() {
    const Shape lump = Rock({0.22f, 0.18f, 0.18f}, 1, 14);
    // WithoutShadow is called on a Model, so the joined shape is wrapped by hand. Functions that
    // keep their shadow can return the shape and let it convert.
    return Model(lump.Painted(Topped(Soot, PaleStone)) +
                 lump.Scaled(0.5f).Moved(0.3f, 0, 0.1f).Painted(Ember).Glowing(0.7f))
        .WithoutShadow();
}

Model MakeSulphur() {
    const Shape shard = Cone(0.09f, 0.34f, 4).Faceted().Painted(Upward({0xA89820, 0xF0FF60}));
    return Model(shard + shard.Scaled(0.7f).Turned(40, 0, 0).Moved(0, 0, 0.06f).Ring(3)).WithoutShadow();
}

Model MakeChiliPlant() {
    const Shape leaves =
        Leaf({.length = 0.55f, .width = 0.28f, .rise = 40, .rows = 3}).Painted(Lengthwise({0x187048, Green}));
    // The pepper is moved 0.25 off the axis before Ring, which makes the three hang around the
    // stem. Without that offset they would turn on the spot and overlap.
    return Model(leaves.Ring(5) + Pepper(0.5f).Turned(200, 0, 0).Moved(0, 0.65f, 0.25f).Ring(3))
        .WithoutShadow();
}

Model MakeCrack() {
    // The branch starts at (-0.1, 0, -0.12), the third point of the main seam, so the two stay
    // joined only if both are changed together.
    const Shape seams =
        Tube({{-1.2f, 0, 0}, {-0.6f, 0, 0.22f}, {-0.1f, 0, -0.12f}, {0.5f, 0, 0.16f}, {1.2f, 0, -0.15f}},
             {0.01f, 0.1f, 0.01f}, Twig) +
        Tube({{-0.1f, 0, -0.12f}, {0.05f, 0, -0.5f}, {-0.2f, 0, -0.9f}}, {0.07f, 0.01f}, Twig);
    // Flattening turns the thickest radius, 0.1, into 0.03. With the lift of 0.015 the seam stands
    // 0.045 above the ground and the rest of it is sunk.
    return Model(seams.Scaled({1, 0.3f, 1})
                     .Moved(0, 0.015f, 0)
                     .Painted(Outward({0xFFB030, Ember, 0xC02008}))
                     .Glowing(0.8f))
        .WithoutShadow();
}

Model MakeVent() {
    // The profile climbs to the rim at 0.7 and comes back down inside to a ring of radius 0.3,
    // which leaves a hole. The glowing disc of radius 0.38 meets the inner wall at about y 0.61,
    // so VentHeight has to stay near that for the hole to be closed.
    const Shape cone = Lathe({{1, 0}, {0.6f, 0.35f}, {0.45f, 0.7f}, {0.3f, 0.5f}}, {.sides = 9, .steps = 1});
    return cone.Roughened(0.06f, 0.4f).Faceted().Painted(Upward({Stone, 0x908858, 0xE8E858})) +
           Disc(0.38f, 9).Painted(Outward({Gold, Ember})).Glowing().Moved(0, VentHeight, 0);
}

/// A mountain with lava running down from its crater.
Shape Mountain() {
    // The foot is at -0.2, below the ground, so its roughened edge does not show. The last point
    // drops 0.5 inside the rim and forms the crater.
    const Outline slope{
        {4.6f, -0.2f}, {3, 1.2f}, {1.9f, 2.8f}, {1.4f, CraterHeight}, {1, CraterHeight - 0.5f}};
    const Shape cone = Lathe(slope, {.sides = 18}).Roughened(0.14f, 1);
    // Each flow reads its points off the cone's surface with Top, so the cone has to be roughened
    // first for the lava to lie on the real slope. Flows have 5, 6 or 7 points. The longest ends
    // at radius 1.3 + 0.48 * 6 = 4.18, still inside the foot at 4.6, where there is surface to
    // find.
    const Shape flows = Several(6, [&](int i) {
        Polyline bed;
        for (int step = 0; step < 5 + i % 3; ++step) {
            const Vec3 above = Around(60.0f * i + 7 * std::sin(2.0f * step + i), 1.3f + 0.48f * step);
            bed.push_back(cone.Top(above.x, above.z).position);
        }
        return Tube(bed, {0.26f, 0.13f, 0.17f, 0.08f}, {.sides = 5, .steps = 2});
    });
    // At 0.2 below the rim the inner wall has a radius of 1.24, so the lava disc of 1.3 runs into
    // it and leaves no gap.
    return cone.Faceted().Painted(Upward({0x586078, Stone, Soot})) +
           flows.Painted(Upward({0xD82808, Ember, 0xFFA028})).Glowing(0.8f) +
           Disc(1.3f).Painted(Outward({Gold, Ember})).Glowing().Moved(0, CraterHeight - 0.2f, 0);
}

Model MakeVolcano() {
    // Puffs that swell as they rise and lean away on the wind, lit from below by the crater.
    constexpr int Puffs = 16;
    const Shape smoke = Several(Puffs, [](int i) {
        // Dividing by Puffs - 1 makes rise go from exactly 0 to exactly 1. The cast matters:
        // whole-number division would give 0 for each puff but the last. The sines with uneven
        // factors keep the puffs from looking regular.
        const float rise = float(i) / (Puffs - 1), size = 0.42f + 0.95f * rise + 0.12f * std::sin(i * 2.3f);
        // The power of 1.7 bends the plume: at half its height it has drifted about 0.58 of the
        // full 1.9, and it leans faster further up.
        const Vec3 at{1.9f * std::pow(rise, 1.7f) + 0.3f * std::sin(i * 2.1f),
                      CraterHeight + 0.2f + 5.4f * rise, 0.3f * rise + 0.3f * std::cos(i * 1.7f)};
        return Blob({size, size * 0.8f, size}, i, 10).Moved(at);
    });
    // The mountain and its smoke are scaled together, which keeps the plume over the crater. The
    // foot's radius grows from 4.6 to 18.4.
    return Model((Mountain() + smoke.Painted(Upward({0xE86030, 0x804850, 0x6C5C68, 0x8C8494, 0xA49CAC})))
                     .Scaled({4, 4.6f, 4}))
        .WithoutShadow();
}

Model MakeCrag() {
    // The base begins at y -1 so that the crag stays rooted where the ground dips.
    const Shape crag = Lathe({{2.2f, -1}, {1.3f, 1.6f}, {0.8f, 3.6f}, {0, 4.4f}}, {.sides = 5, .steps = 1});
    return Model(crag.Roughened(0.4f, 1.5f).Faceted().Painted(Upward({0xA03818, Stone, Stone, PaleStone})))
        .WithoutShadow();
}

/// An arch of bricks round a fire, facing +z.
Shape FireMouth(float radius) {
    // The brick is raised to y 1 before it is turned, so each turn carries it along a circle of
    // radius 1 instead of spinning it in place.
    const Shape brick = RoundedBox({0.42f, 0.34f, 0.7f}, 0.05f).Painted(Plump(PaleStone)).Moved(0, 1, 0);
    // The seven turns run from -81 to 81 degrees, nearly a half circle. Everything is built for
    // radius 1 and scaled at the end, so bricks, fire and flames keep their proportions in the
    // forge (1.3) and the oven (0.7).
    return (Several(7, [&](int i) { return brick.Turned(0, 0, 27.0f * (i - 3)); }) +
            Dome({0.9f, 0.9f, 0.3f}, 10).Painted(Upward({Gold, Ember, 0x801008})).Glowing(0.8f) +
            Flames(0.8f).Moved(0, 0, 0.45f))
        .Scaled(radius)
        .Moved(0, 0.2f * radius, 0);
}

// The iron ring's inner edge is at 0.75 of the radius and the ember disc reaches 0.85, so the
// disc's edge is hidden inside the ring.
Shape Chimney(float radius, float height) {
    return Cylinder(radius, height, 0.04f, 8).Painted(Plump(Brick)) +
           Torus(radius, radius * 0.25f, 8, 4).Moved(0, height, 0).Painted(Iron) +
           Disc(radius * 0.85f, 8).Moved(0, height + 0.02f, 0).Painted(Ember).Glowing();
}

Model MakeForge() {
    // Fired tiles, each of its own shade and a little askew, under an iron ridge.
    const Shape tiles = Several(4, [](int row) {
        return Several(6,
                       [row](int column) {
                           // The remainder is 0 to 4, so shade takes quarter steps from 0 to 1.
                           // Row 1, column 2 gives 13 % 5 = 3, a shade of 0.75.
                           const float shade = float((row * 7 + column * 3) % 5) / 4;
                           // The remainder of 7 less 3 gives a tilt of -3 to 3 degrees; row 1,
                           // column 2 has 13 % 7 = 6 and tilts by 3. Subtracting 2.5 from the
                           // column centres the six tiles, from x -2.05 to 2.05.
                           return RoundedBox({0.8f, 0.14f, 0.7f}, 0.05f)
                               .Turned(0, 0, (column * 5 + row * 3) % 7 - 3.0f)
                               .Moved(0.82f * (column - 2.5f), 0, 0)
                               .Painted(Topped(Lerp(Color::Hex(0x8C3828), Brick, shade),
                                               Lerp(Brick, Copper, shade)));
                       })
            .Turned(30, 0, 0)
            .Moved(0, 3.3f - 0.27f * row, 0.3f + 0.5f * row);
    });
    const Shape ridge = Capsule({-2.5f, 3.42f, 0}, {2.5f, 3.42f, 0}, 0.13f, 6).Painted(Topped(Soot, Iron));
    // Walls of dressed basalt, laid in courses that stand a little in and out.
    const Shape walls = Several(5, [](int course) {
        // The five courses grow by -0.06, 0.12, 0.06, 0 and -0.06, so neighbours never end flush.
        const float grow = 0.06f * ((course * 3) % 4) - 0.06f;
        return RoundedBox({4.4f + grow, 0.5f, 3.4f + grow}, 0.07f)
            .Moved(0, 0.25f + 0.5f * course, 0)
            .Painted(Plump(Mottled(Lerp(Stone, PaleStone, 0.15f * (course % 3)), PaleStone, 0.4f)));
    });
    // The upper ingots lie crosswise at 0.65, one ingot's thickness of 0.1 above the lower layer.
    const Shape ingots =
        RoundedBox({0.36f, 0.1f, 0.16f}, 0.03f).Row(3, {0, 0, 0.2f}).Moved(0, 0.55f, 0) +
        RoundedBox({0.36f, 0.1f, 0.16f}, 0.03f).Turned(0, 90, 0).Row(2, {0.19f, 0, 0}).Moved(-0.1f, 0.65f, 0);
    const Shape stock =
        RoundedBox({0.9f, 0.5f, 0.7f}, 0.06f).Painted(Plump(Mottled(Stone, PaleStone, 0.3f))) +
        ingots.Painted(Upward({Ember, Gold})).Glowing(0.8f);
    // The gable is extruded along z, so a quarter turn lines it up with the ridge along x; its
    // peak at 3.35 ends inside the ridge beam at 3.42. Ring(2) repeats the tiles on the back
    // slope. The fire mouth stands at z 1.85, in front of the walls, which reach 1.76 at most.
    return walls + stock.Turned(0, 15, 0).Moved(-1.55f, 0, 2.05f) +
           Extrusion({{-1.7f, 2.4f}, {1.7f, 2.4f}, {0, 3.35f}}, 4.3f, 0.05f).Turned(0, 90, 0).Painted(Stone) +
           tiles.Ring(2) + ridge + Chimney(0.6f, ForgeHeight) + FireMouth(1.3f).Moved(0, 0, 1.85f) +
           Column(0.4f, 2.3f).Moved(2.2f, 0, 1.7f).Paired();
}

Model MakeOven() {
    // The cosine sets each ring's radius and the sine its height, with the dome's own 1.3 and
    // 1.55, so the rings lie on its surface. At 23 degrees that is radius 1.20 at height 0.61.
    // Change the dome's size and these have to change too.
    const Shape courses = Several(4, [](int i) {
        const float pitch = Radians(6 + 17.0f * i);
        return Torus(1.3f * std::cos(pitch), 0.035f, 14, 3).Moved(0, 1.55f * std::sin(pitch), 0);
    });
    return Dome({1.3f, 1.55f, 1.3f}, 14).Painted(Plump(Mottled(Brick, Copper, 0.4f))) +
           courses.Painted(0xE8D8C0) + Chimney(0.28f, 2.3f) + FireMouth(0.7f).Moved(0, 0, 1.25f);
}

Model MakeAnvil() {
    const Outline side{{-0.4f, 0.3f}, {0.4f, 0.3f},   {0.16f, 0.55f}, {0.45f, 0.68f},
                       {0.85f, 0.9f}, {-0.55f, 0.9f}, {-0.5f, 0.7f},  {-0.16f, 0.55f}};
    // The iron starts at 0.3, just inside the block's top at 0.32, so no slit shows between them.
    return Cylinder(0.52f, 0.32f, 0.04f, 9).Painted(Plump(Wood)) +
           Extrusion(side, 0.42f, 0.05f).Painted(Topped(Iron, Steel)) +
           Block({0.55f, 0.06f, 0.14f}).Moved(0, 0.9f, 0).Painted(Ember).Glowing();
}

Model MakeCauldron() {
    const Shape hearth =
        Rock({0.2f, 0.18f, 0.16f}, 3, 14).Painted(Plump(PaleStone)).Moved(0, 0, 0.85f).Ring(9);
    return hearth + Flames(0.5f).Moved(0, 0, 0.6f).Ring(5) +
           Stewpot(Iron, 14).Scaled(0.58f).Moved(0, 0.14f, 0);
}

Model MakeGrill() {
    // With a radius of 0.085 the sausages reach down to 0.735, just above the grate at 0.72.
    const Shape sausage = Capsule({-0.3f, 0.82f, 0}, {0.3f, 0.82f, 0}, 0.085f, 6).Painted(Plump(0xC86838));
    return Cylinder(0.7f, 0.66f, 0.04f, 12).Painted(Plump(Brick)) + Grate(0.66f).Moved(0, 0.72f, 0) +
           sausage.Row(3, {0, 0, 0.28f});
}

Model MakeBrazier() {
    // The last point drops from the lip at 0.45 to 0.4 on the axis, making a shallow hollow. The
    // flames start at that same 0.4.
    const Shape bowl = Lathe({{0.26f, 0}, {0.1f, 0.2f}, {0.36f, 0.45f}, {0, 0.4f}}, {.sides = 8, .steps = 1});
    return bowl.Painted(Upward({Iron, Copper})) + Flames(0.56f).Moved(0, 0.4f, 0);
}

Model MakeBench() {
    return Column(0.22f, 0.3f).Moved(0.5f, 0, 0).Paired() +
           Block({1.5f, 0.12f, 0.22f}).Row(2, {0, 0, 0.25f}).Moved(0, 0.3f, 0).Painted(Plump(Wood));
}

/// Sausages and peppers turning on a skewer, between two forked posts, over a fire of embers.
Model MakeSpit() {
    // The two short tubes spread from 0.85 to 1.1 and form the fork that carries the skewer at
    // 0.98. Raise one and the skewer, food and handle have to follow.
    const Shape post = Tube({{0, 0, 0}, {0.02f, 0.9f, 0}}, {0.06f, 0.05f}, {.sides = 5, .steps = 1}) +
                       Tube({{0, 0.85f, 0}, {0, 1.1f, 0.12f}}, 0.035f, Twig) +
                       Tube({{0, 0.85f, 0}, {0, 1.1f, -0.12f}}, 0.035f, Twig);
    const Shape sausage = Capsule({0, 0, -0.16f}, {0, 0, 0.16f}, 0.09f, 6).Painted(Plump(0xB85C34));
    const Shape food = sausage.Turned(0, 90, 0).Moved(-0.35f, 0, 0) +
                       Pepper(0.42f).Turned(0, 0, 90).Moved(0.2f, 0, 0) +
                       sausage.Turned(0, 90, 0).Moved(0.42f, 0, 0);
    const Shape embers = Rock({0.16f, 0.1f, 0.14f}, 5, 14).Painted(Topped(Soot, Ember)).Ring(5).Scaled(1.3f);
    // The turn lays the upright cylinder down toward -x. It therefore starts at x 0.85 and, being
    // 1.7 long, ends at -0.85, a little beyond both posts.
    return post.Painted(Plump(Wood)).Moved(0.75f, 0, 0).Paired() +
           Cylinder(0.025f, 1.7f, 0.01f, 5).Turned(0, 0, 90).Moved(0.85f, 0.98f, 0).Painted(Steel) +
           food.Moved(0, 0.98f, 0) + embers + Flames(0.45f) +
           Cylinder(0.05f, 0.25f, 0.01f, 5).Turned(0, 0, 90).Moved(0.95f, 0.98f, 0).Painted(Iron);
}

/// A crate of the camp's supplies, heaped with peppers.
Model MakePepperCrate() {
    const Shape slats = RoundedBox({0.9f, 0.14f, 0.04f}, 0.015f).Row(3, {0, 0.17f, 0}).Moved(0, 0.1f, 0.3f);
    const Shape crate = slats.Ring(2) + slats.Scaled({0.66f, 1, 1}).Turned(0, 90, 0).Moved(0, 0, 0).Ring(2) +
                        Column(0.06f, 0.5f).Moved(0.42f, 0, 0.28f).Ring(4) +
                        Block({0.84f, 0.04f, 0.56f}).Moved(0, 0.04f, 0);
    // Nine steps of 40 degrees close the circle. The radius cycles through three values and the
    // height through two, which makes the ring look heaped.
    const Shape heap = Several(9, [](int i) {
        return Pepper(0.36f)
            .Turned(90, 40.0f * i, 0)
            .Moved(Around(40.0f * i, 0.12f + 0.05f * (i % 3), 0.48f + 0.05f * (i % 2)));
    });
    return crate.Painted(Plump(Wood)) + heap;
}

Model MakeChiliRack() {
    // The crossbeam reaches 1.35 on both sides, past the posts that lean in to 1.15. The six
    // peppers span 5 * 0.36 = 1.8 and so fit between them.
    const Shape frame = Beam({1.2f, 0, 0}, {1.15f, 1.7f, 0}, {0.14f, 0.14f}).Paired() +
                        Beam({-1.35f, 1.6f, 0}, {1.35f, 1.6f, 0}, {0.1f, 0.1f});
    return frame.Painted(Plump(Wood)) + Pepper(0.75f).Moved(0, 0.72f, -0.05f).Row(6, {0.36f, 0, 0});
}

Model MakeGiantFork() {
    // The prongs run from 2.4 to 3.6, and the sausage bends across them at 2.75 to 2.95, so it
    // looks speared.
    const Shape steel = Block({0.16f, 1.4f, 0.12f}).Moved(0, 1, 0) +
                        Block({0.9f, 0.18f, 0.12f}).Moved(0, 2.3f, 0) +
                        Cone(0.09f, 1.2f, 5).Moved(0, 2.4f, 0).Row(3, {0.37f, 0, 0});
    return Column(0.5f, 0.4f) + Cylinder(0.17f, 1.3f, 0.04f, 8).Painted(Plump(Wood)) +
           steel.Painted(Plump(Steel)) +
           Tube({{-0.75f, 2.75f, 0}, {0, 2.95f, 0}, {0.75f, 2.75f, 0}}, 0.22f, {.sides = 8})
               .Painted(Plump(0xD06838));
}

/// A giant's gridiron, laid from bank to bank.
Model MakeBridge() {
    // Fourteen bars make 13 steps of 0.42, or 5.46 from first to last. Each is 0.3 wide, which
    // leaves gaps of 0.12 to see the lava through.
    const Shape bars = RoundedBox({3.5f, 0.14f, 0.3f}, 0.04f).Row(14, {0, 0, 0.42f}).Moved(0, -0.02f, 0);
    const Shape posts =
        Column(0.28f, 0.85f) + Sphere(0.17f, 6).Moved(0, 0.95f, 0).Painted(Gold).Glowing(0.7f);
    const Shape rail = Tube({{0, 0.55f, -2.5f}, {0, 0.85f, 0}, {0, 0.55f, 2.5f}}, 0.08f).Painted(Copper) +
                       Block({0.25f, 0.14f, 5.8f}).Painted(Iron);
    return bars.Painted(Topped(Iron, 0x90A4B8)) +
           (posts.Row(2, {0, 0, 5.2f}) + rail).Moved(1.8f, 0, 0).Paired();
}

/// The hot plate of the arena, in low relief over its painted floor: red-hot coils on iron spokes, tongues
/// of flame inlaid in a ring, and a bolted steel rim.
Model MakeStoveTop() {
    const float coilRadii[] = {1.0f, 2.1f, 3.2f};
    const Shape coils = Several(3, [&](int i) {
        // Bigger coils get more segments, 24, 36 and 48, so the outer ones look as round as the
        // inner.
        return Torus(coilRadii[i], 0.075f, 24 + 12 * i, 5).Scaled({1, 0.8f, 1}).Moved(0, 0.03f, 0);
    });
    // The pan supports: six iron arms that cross the coils, and a boss where they meet.
    const Shape spokes = RoundedBox({0.3f, 0.14f, 2.9f}, 0.05f).Moved(0, 0.04f, 2.45f).Ring(6) +
                         Dome({0.55f, 0.16f, 0.55f}, 8);
    const Outline tongue{{-0.21f, 0},    {-0.1f, -0.07f}, {0.1f, -0.07f}, {0.21f, 0},
                         {0.16f, 0.55f}, {0.02f, 1.35f},  {-0.09f, 0.7f}};
    // The tongue is drawn upright and laid flat by the quarter turn, so its height becomes reach:
    // from 4.35 its tip gets to 5.7, short of the rim, which begins at 6.08.
    const Shape flames = Extrusion(tongue, 0.05f, 0.015f).Turned(90, 0, 0).Moved(0, 0.02f, 4.35f).Ring(24);
    const Shape rim = Lathe({{ArenaRadius - 0.52f, 0},
                             {ArenaRadius - 0.48f, 0.06f},
                             {ArenaRadius - 0.04f, 0.06f},
                             {ArenaRadius + 0.02f, 0}},
                            {.sides = 48, .steps = 1})
                          .Faceted();
    // The offset of 0.25 puts the bolts at 6.35, about the middle of the rim's flat top between
    // 6.12 and 6.56.
    const Shape bolts = Dome({0.09f, 0.06f, 0.09f}, 5).Moved(0, 0.05f, ArenaRadius - 0.25f).Ring(24);
    // The gas jets of the burner, between the coils and the flames.
    const Shape jets = Torus(0.1f, 0.035f, 6, 3).Moved(0, 0.02f, 3.78f).Ring(30);
    // Same place and same count as the jets, so each flame stands in its own ring; change both
    // lines together.
    const Shape jetFlames = Cone(0.065f, 0.16f, 4).Moved(0, 0.02f, 3.78f).Ring(30);
    return Model(spokes.Painted(Topped(Soot, Iron)) +
                 coils.Painted(Upward({0xC02008, 0xFF8A28, 0xFFC860})).Glowing(0.85f) +
                 flames.Painted(Outward({Gold, Ember, 0xC82010})).Glowing(0.75f) +
                 rim.Painted(Topped(Iron, 0x98A8B8)) + bolts.Painted(Plump(Steel)) + jets.Painted(Iron) +
                 jetFlames.Painted(Upward({0x1848E8, 0x60A8FF, 0xC0E8FF})).Glowing(0.9f))
        .WithoutShadow();
}

// The light sits on a child object, which lets it shine from 1.5 above the prop's origin without
// moving the model.
void AddGlow(SceneObject& prop) {
    SceneObject& glow = prop.CreateChild("Lueur", {0, 1.5f, 0});
    glow.Add<Light>(LightType::Point, Color::Hex(0xFF9838), 1.0f).range = 4.5f;
    glow.Add<FlickerLight>();
}

void Sway(SceneObject& prop) {
    prop.Add<DecorMotion>(DecorMotion::Kind::Sway).amplitude = 0.03f;
}

// Covers props with a round footprint. One with an oblong size, a name or an equip function is
// written out in full.
constexpr Prop Solid(ModelRecipe model, float radius) {
    return {.model = model, .radius = radius, .solid = true};
}

// Leaves solid at Prop's default and gives a faint, narrow shade suited to ground litter.
constexpr Prop Small(ModelRecipe model, float radius = 0.25f) {
    return {.model = model, .radius = radius, .shade = 0.15f, .shadeSpread = 0.2f};
}

}  // namespace

// Designated initializers have to follow the order in which Prop declares its members, so a new
// one must go in its proper place or the code will not compile.
constexpr Prop BurntTree{.model = {"lave/burnt-tree", MakeBurntTree},
                         .radius = 0.4f,
                         .solid = true,
                         .shadeSpread = 1,
                         .name = "Lv_ArbreCalcine"};
constexpr Prop BurntSnag{.model = {"lave/burnt-snag", MakeBurntSnag},
                         .radius = 0.4f,
                         .solid = true,
                         .shadeSpread = 0.5f,
                         .name = "Lv_ArbreCalcineSouche"};
constexpr Prop Basalt = Solid({"lave/basalt", MakeBasalt}, 0.95f);
constexpr Prop BasaltWall{.model = {"lave/wall", MakeBasaltWall}, .size = {2.4f, 0.8f}, .shade = 0};
constexpr Prop FireCrystals = Solid({"lave/crystals", MakeFireCrystals}, 0.5f);
constexpr Prop Cinders = Small({"lave/cinders", MakeCinders});
constexpr Prop Sulphur = Small({"lave/sulphur", MakeSulphur});
constexpr Prop ChiliPlant = Small({"lave/chili-plant", MakeChiliPlant}, 0.4f);
constexpr Prop Crack = Small({"lave/crack", MakeCrack}, 1);
constexpr Prop Vent = Solid({"lave/vent", MakeVent}, 0.8f);
// The same Mountain that MakeVolcano enlarges, here at its own size. The radius of 4.2 stays a
// little inside the foot at 4.6.
constexpr Prop Crater = Solid({"lave/crater", [] { return Model(Mountain()); }}, 4.2f);
constexpr Prop Volcano{.model = {"lave/volcano", MakeVolcano}, .radius = 15, .shade = 0};
constexpr Prop Crag{.model = {"lave/crag", MakeCrag}, .radius = 1.8f};

// The footprint leaves a small margin around the walls, whose widest course is 4.52 by 3.52.
constexpr Prop Forge{.model = {"lave/forge", MakeForge}, .size = {5, 4.2f}, .solid = true};
constexpr Prop Oven = Solid({"lave/oven", MakeOven}, 1.4f);
constexpr Prop Anvil = Solid({"lave/anvil", MakeAnvil}, 0.6f);
// Solid, so that the chef never stands in it.
constexpr Prop Cauldron{
    .model = {"lave/cauldron", MakeCauldron}, .radius = 1, .solid = true, .equip = AddGlow};
constexpr Prop Grill = Solid({"lave/grill", MakeGrill}, 0.7f);
constexpr Prop Brazier{.model = {"lave/brazier", MakeBrazier}, .shade = 0, .equip = AddGlow};
constexpr Prop Bench{.model = {"lave/bench", MakeBench}, .size = {1.5f, 0.55f}};
constexpr Prop ChiliRack{.model = {"lave/chili-rack", MakeChiliRack}, .size = {2.6f, 0.4f}, .equip = Sway};
constexpr Prop Spit{.model = {"lave/spit", MakeSpit}, .size = {1.8f, 0.5f}, .solid = true};
constexpr Prop PepperCrate = Solid({"lave/pepper-crate", MakePepperCrate}, 0.5f);
constexpr Prop GiantFork = Solid({"lave/giant-fork", MakeGiantFork}, 0.5f);
// Low enough to be walked over: the crossroads' grate over the lava below.
constexpr Prop Drain{
    .model = {"lave/drain",
              [] {
                  // The grate is squashed to 0.45 of its height but keeps its full width.
                  return Model(Grate(1.3f).Scaled({1, 0.45f, 1}).Moved(0, 0.03f, 0)).WithoutShadow();
              }},
    .radius = 1.3f,
    .shade = 0};
// The radius is written out here while the rim is built from ArenaRadius, so the two have to be
// kept equal by hand.
constexpr Prop StoveTop{.model = {"lave/stove-top", MakeStoveTop}, .radius = 6.6f, .shade = 0};
// The width of 3.8 is twice BridgeHalfSize.x, and the rails at x 1.8 stand just inside it.
constexpr Prop Bridge{.model = {"lave/bridge", MakeBridge}, .size = {3.8f, 6}, .shade = 0};

}  // namespace pelmora::Lave
