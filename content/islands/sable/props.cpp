/*
 * Builds the desert props in code: small shape helpers feed builder functions that return a
 * finished Model, and each constexpr Prop at the end ties a builder to a key, a footprint and, for
 * some, a setup function. A builder adds up painted pieces in local metres, with y up and the
 * ground at y 0, and mostly closes with an occlusion pass over the sum. Pieces that glow are added
 * after that pass. Offsets are worked out by hand from neighbouring sizes, so changing one piece
 * usually means moving those that rest on it, and often the footprint too.
 */
#include "content/islands/sable/props.h"

#include "content/islands/sable/palette.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Sable {
namespace {

using namespace Kit;

// Plain ints, unlike the palette, so that they can share a colour list with bare hex values; calls
// that need a Color, such as Ashlar's, wrap them in Color::Hex.
constexpr int Timber = 0x94603C, Succulent = 0x3C9C58, Blossom = 0xFF5890;

// The position is that of the block's foot, so layers stack by adding heights: the chest in
// MakeBaggage is 0.36 high and its lid sits at y 0.36.
Shape Ashlar(Vec3 size, Color color, Vec3 at = {}) {
    return Block(size).Painted(Plump(color, 0.7f)).Moved(at);
}

/// A four-sided point, `half` from its axis to each face.
Shape Pyramidion(float half, float height) {
    // The lathe's radius reaches the corners, hence the factor of about the square root of 2, and
    // the 45 degree turn squares the faces to the axes. A half of 0.6 gives corners at 0.85 and
    // faces at 0.6.
    return Lathe({{half * 1.414f, 0}, {0, height}}, {.sides = 4, .steps = 1}).Turned(0, 45, 0).Faceted();
}

// The width is measured from the centre line to one jamb, so 0.45 makes an opening 0.9 wide. The
// jambs rise straight to 0.65 of the height, then lean in to a point: for a height of 1.4 they
// bend at 0.91 and 1.23.
Shape Doorway(float width, float height, Color color) {
    return Extrusion({{-width, 0},
                      {width, 0},
                      {width, 0.65f * height},
                      {0.6f * width, 0.88f * height},
                      {0, height},
                      {-0.6f * width, 0.88f * height},
                      {-width, 0.65f * height}},
                     0.12f, 0.02f)
        .Painted(color);
}

/// Striped cloth, centred, that sags towards +z.
Shape Awning(float width, float depth, Color dye) {
    // An odd count gives both outer stripes the dye, since stripes 0 and 6 are even.
    constexpr int Stripes = 7;
    return Several(Stripes, [&](int i) {
        return Sheet(1, 3,
                     [&](Vec2 uv) {
                         // Stripe i covers its own seventh of the width, and its right edge is
                         // computed as the next one's left edge, so no gap opens. The front edge
                         // lies at y 0 and the back edge at 0.4, passing 0.3 halfway, so a
                         // caller's height is that of the front edge.
                         return Vec3(width * ((i + uv.x) / Stripes - 0.5f), 0.4f * uv.y * (2 - uv.y),
                                     depth * (0.5f - uv.y));
                     })
            .TwoSided()
            .Painted(i % 2 ? Linen : dye);
    });
}

Shape Jar(Color glaze) {
    // The last point drops from the rim at 0.78 back to 0.62 on the axis, which leaves a hollow
    // mouth instead of a flat lid.
    return Lathe({{0.14f, 0}, {0.3f, 0.25f}, {0.28f, 0.48f}, {0.13f, 0.66f}, {0.2f, 0.78f}, {0, 0.62f}},
                 {.sides = 8, .steps = 1})
        .Painted(Upward({Shade(glaze), glaze, glaze, Limestone}))
        .Glossy(0.6f);
}

// Nature

/// The chef walks under its fronds, which hang high enough over him to be faded while they hide him.
Model MakePalm() {
    // Shared by the trunk's last point and the offset of the fronds, so that the leaves stay on
    // the trunk when it is moved.
    const Vec3 crown{0.6f, 4.5f, 0};
    const Shape trunk =
        Tube({{0, -0.2f, 0}, {0.12f, 1.7f, 0}, crown}, {0.3f, 0.18f, 0.16f}, {.steps = 5})
            .Painted(Lengthwise({Timber, 0xC89860, Timber, 0xC89860, Timber, 0xC89860, Timber}));
    const Shape frond = Leaf({.length = 2, .width = 0.58f, .rise = 32, .droop = 85, .cup = -0.5f, .rows = 4})
                            .Painted(Lengthwise({0x1C6C3C, 0x3CA044, 0x98D050}));
    const Shape dates = Sphere(0.18f, 5).Painted(0xE87820).Moved(0, -0.2f, 0.27f).Ring(3);
    // Eight long fronds lie under a ring of five at 0.62 of their size, tilted and turned by 22
    // degrees so that they fall between the long ones. All are built round the origin and lifted
    // to the crown together.
    const Shape fronds =
        (frond.Ring(8) + frond.Scaled(0.62f).Turned(-25, 22, 0).Ring(5) + dates).Moved(crown);
    // Over the oasis' banks, which rise a little above the sand.
    constexpr float CrownFrom = 1.9f;
    // Trunk and fronds are handed over as separate parts, so each is darkened by the other here
    // instead of by one pass over their sum.
    return Crowned(trunk.OccludedBy(fronds, {.strength = 0.5f}), fronds.OccludedBy(trunk, {.strength = 0.5f}),
                   CrownFrom);
}

Model MakeSaguaro() {
    const Shape bloom = Cone(0.13f, 0.1f, 5).Painted(Blossom);
    // The arm starts on the stem's axis, which hides its root. Its bloom sits at 1.66, just under
    // the tube's end at 1.5 plus its radius of 0.18, so that it is rooted in the flesh.
    const Shape arm = Tube({{0, 0.8f, 0}, {0.58f, 0.9f, 0}, {0.68f, 1.5f, 0}}, 0.18f, {.steps = 2})
                          .Painted(Plump(Succulent)) +
                      bloom.Moved(0.69f, 1.66f, 0);
    // Ribs and stripes must have the same count, or the colours drift off the ridges; 14 sides
    // give two to each of the 7 ribs. The foot starts at -0.1 so that it stays buried on uneven
    // ground.
    const Shape stem =
        Lathe({{0.26f, -0.1f}, {0.34f, 1.2f}, {0.27f, 1.9f}, {0, 2.1f}}, {.sides = 14, .steps = 1})
            .Ribbed(7, 0.22f)
            .Painted(Plump(Stripes(0x58B860, 0x206C44, 7)));
    // The second arm is the first turned by 170 degrees, not 180, and lowered by 0.3, so that the
    // two don't mirror each other. Its root moves from 0.8 to 0.5, still inside the stem.
    return (stem + arm + arm.Turned(0, 170, 0).Moved(0, -0.3f, 0) + bloom.Moved(0, 2.08f, 0))
        .Occluded({.strength = 0.6f});
}

Model MakeBarrelCactus() {
    // As on the saguaro, the stripes follow the ribs, here 6 of each over 12 sides. The flower
    // stands at 0.54, where the profile closes.
    const Shape barrel =
        Lathe({{0.26f, 0}, {0.36f, 0.25f}, {0.25f, 0.48f}, {0, 0.54f}}, {.sides = 12, .steps = 1})
            .Ribbed(6, 0.25f)
            .Painted(Plump(Stripes(0x70C060, 0x287848, 6))) +
        Cone(0.14f, 0.1f, 5).Painted(Outward({Gold, Blossom})).Moved(0, 0.54f, 0);
    // The offshoot is the whole plant at 0.6, flower included. It is scaled before it is moved, so
    // the distance of 0.45 isn't shrunk with it.
    return (barrel + barrel.Scaled(0.6f).Moved(0.45f, 0, 0.2f)).Occluded({.strength = 0.6f});
}

// Spreads the blades by the golden angle, so that none lies straight over an earlier one: blade 3
// stands at 412.5 degrees, which is 52.5. The rise cycles through three steps of 14, so a rise of
// 25 gives 25, 39 and 53.
Shape Rosette(int blades, float length, float width, float rise, const Paint& paint) {
    return Several(blades, [&](int i) {
        return Leaf({.length = length,
                     .width = width,
                     .roundness = 0,
                     .rise = rise + 14.0f * (i % 3),
                     .droop = 30,
                     .rows = 2})
            .Painted(paint)
            .Turned(0, 137.5f * i, 0);
    });
}

Model MakeStones() {
    return Model(Several(3,
                         [](int i) {
                             // The three stones shrink to 1, 0.78 and 0.56 of the size and stand
                             // at 0, 130 and 260 degrees. Only the middle one is limestone.
                             return Rock(Vec3(0.2f, 0.13f, 0.16f) * (1 - 0.22f * i), i, 14)
                                 .Painted(Plump(i == 1 ? Limestone : Clay))
                                 .Moved(Around(130.0f * i, 0.24f));
                         })
                     .Occluded({.strength = 0.6f}))
        .WithoutShadow();
}

Model MakeBoulder() {
    const Shape rock = Rock({0.8f, 0.8f, 0.65f}, 7).Painted(Upward({0xA04C34, 0xD87C48, 0xF0B070}));
    // The second lump is the same rock at half size; the 100 degree turn shows another side of it,
    // so that the repeat is hard to spot.
    return (rock + rock.Scaled(0.5f).Turned(0, 100, 0).Moved(0.7f, 0, -0.35f)).Occluded();
}

/// Strata that the wind has worn unevenly, drawn out by `stretch`.
Shape Strata(Vec3 stretch, int seed) {
    // Listed from the ground up, with the tops rising and the radii going in and out to make
    // ledges. Inside this function the name means the table and hides the function.
    static constexpr struct {
        float radius, top;
        int color;
    } Strata[] = {{1.7f, 0.6f, 0xA84C34},
                  {1.4f, 1.1f, 0xE8A468},
                  {1.5f, 1.7f, 0xC4603C},
                  {1.1f, 2.2f, 0xF0C08C},
                  {1.25f, 2.7f, 0xD87844}};
    return Several(std::size(Strata), [&](int i) {
        const auto& [radius, top, color] = Strata[i];
        // Each layer starts 0.8 below its own top, which must stay more than the step between
        // tops. The second runs from 0.3 to 1.1 and so overlaps the first, whose top is at 0.6;
        // the first starts at -0.2, under the ground. The turn comes before the stretch, so all
        // layers are drawn out along the same axes.
        return Lathe({{radius * 0.92f, top - 0.8f},
                      {radius, top - 0.15f},
                      {radius * 0.85f, top},
                      {0, top + 0.05f}},
                     {.sides = 8, .steps = 1})
            .Roughened(0.16f, 1, i + seed)
            .Turned(0, 20.0f * i, 0)
            .Scaled(stretch)
            .Faceted()
            .Painted(Plump(color, 0.6f));
    });
}

Model MakeMesa() {
    // Unstretched, the top layer closes at 2.75, its top of 2.7 plus 0.05.
    return Strata(Vec3(1), 0).Occluded();
}

/// A length of the gorge's side, with a ledge that the floods have undercut.
Model MakeCanyonWall() {
    // The heights follow from the 2.75 of an unstretched stack: about 5.8 for the middle, 3 and
    // 1.65 for the flanks. Each stack has its own seed and turn, so that the shared table isn't
    // recognised three times in one wall.
    return (Strata({1.9f, 2.1f, 0.95f}, 3) +
            Strata({0.9f, 1.1f, 0.8f}, 7).Turned(0, 35, 0).Moved(2.4f, 0, 0.7f) +
            Strata({0.7f, 0.6f, 0.7f}, 11).Turned(0, 70, 0).Moved(-2.5f, 0, -0.6f))
        .Occluded({.reach = 0.15f});
}

/// A sandstone slab carved in low relief, which a low sun picks out. Its top broke off long ago.
Model MakeStele() {
    constexpr Color Sandstone = Color::Hex(0xE2A66C);
    // Sets a sign at z 0.19, just beyond the slab's front face at 0.18. Only 45 percent of the
    // pigment is mixed into the stone, so the paint looks worn.
    const auto carved = [&](const Outline& outline, Color pigment, Vec2 at) {
        return Extrusion(outline, 0.06f, 0.015f)
            .Painted(Lerp(Sandstone, pigment, 0.45f))
            .Moved(at.x, at.y, 0.19f);
    };
    // The block must be subdivided before it is warped, since a plain block has only its corners
    // to move and the break would have no points to bend.
    const Shape slab = Block({1.2f, 2.3f, 0.36f})
                           .Subdivided(0.4f)
                           .Warped([](Vec3 p) {
                               // Only points above 1.9 drop, and more towards +x: at the top, 2.3,
                               // the right edge falls by 0.42 to 1.88 and the middle by 0.2. Near
                               // the left edge the factor turns negative, -0.04 at x -0.6, and the
                               // second max keeps that corner from rising. The carvings stay under
                               // 1.9, so they needn't follow the warp.
                               const float broken = std::max(p.y - 1.9f, 0.0f) * (0.5f + 0.9f * p.x);
                               return Vec3(p.x, p.y - std::max(broken, 0.0f), p.z);
                           })
                           .Roughened(0.02f, 0.35f, 5)
                           .Faceted()
                           .Painted(Upward({0xB86C40, Sandstone, Sandstone, 0xF0C890}));
    // Starts at x 0.14, just inside the sun's radius of 0.15, so that no gap shows between disc
    // and wing.
    const Outline wing{{0.14f, 0.03f}, {0.5f, 0.12f}, {0.46f, 0.03f}, {0.38f, -0.02f}, {0.16f, -0.07f}};
    Outline mirrored;
    // Only x changes sign, so the tip at 0.5 lands at -0.5 and any edit to the wing shows on both
    // sides.
    for (const Vec2 point : wing) mirrored.push_back({-point.x, point.y});
    // Three columns of signs between ruled lines, read from the top.
    const Shape glyphs = Several(15, [&](int i) {
        // Fifteen signs fill five rows of three, from y 1.37 down to 0.47, which fits between the
        // frame's bars at 0.36 and 1.5.
        const int row = i / 3;
        const Vec2 at{0.3f * (i % 3 - 1), 1.37f - 0.225f * row};
        // Picks a sign so that none repeats within a row or a column: the first row gives 0, 2, 4
        // and the second 2, 4, 1. The default case stands for the remainder 4.
        switch ((i * 7 + row) % 5) {
            case 0: return carved(Ellipse({0.08f, 0.045f}, 8), Lapis, at);
            case 1: return carved(Star(3, 0.08f, 0.035f), Madder, at);
            case 2: return carved(Rectangle({0.045f, 0.16f}), Lapis, at);
            case 3: return carved(Star(4, 0.07f, 0.03f), Gold, at);
            default: return carved(Ellipse({0.055f, 0.055f}, 8), Clay, at);
        }
    });
    // The lines stand at x 0.15 and -0.15, midway between the columns at -0.3, 0 and 0.3, and
    // reach from the lower bar to the upper one.
    const Shape rules = Ashlar({0.025f, 1.1f, 0.05f}, Sandstone, {0.15f, 0.41f, 0.19f}).Paired();
    const Shape frame = Ashlar({1.04f, 0.06f, 0.06f}, Sandstone, {0, 0.36f, 0.19f}) +
                        Ashlar({1.04f, 0.05f, 0.06f}, Sandstone, {0, 1.5f, 0.19f}) +
                        Ashlar({0.06f, 1.5f, 0.06f}, Sandstone, {0.5f, 0.36f, 0.19f}).Paired() + rules;
    const Shape relief = carved(Ellipse({0.15f, 0.15f}, 12), Gold, {0, 1.72f}) +
                         carved(wing, Lapis, {0, 1.72f}) + carved(mirrored, Lapis, {0, 1.72f}) + glyphs +
                         frame;
    // Slab and relief are raised together, to 0.26 on a base 0.28 high, so that the slab is sunk
    // slightly and no seam shows.
    return (Ashlar({1.6f, 0.28f, 0.8f}, Clay) + (slab + relief).Moved(0, 0.26f, 0) +
            Rock({0.32f, 0.22f, 0.26f}, 4, 16).Painted(Plump(Sandstone)).Moved(0.75f, 0.08f, 0.55f) +
            Dome({0.75f, 0.22f, 0.45f}).Painted(0xE8BC74).Moved(-0.35f, 0, 0.4f))
        .Occluded({.strength = 0.6f});
}

Model MakeRibcage() {
    // Each pair of ribs is 0.13 smaller than the one before and 0.36 further back. Scaling before
    // moving keeps the spacing even, with the last pair at z -1.08, well within the spine's end at
    // -1.6.
    const Shape ribs = Several(4, [](int i) {
        return Tube({{0, 0.1f, 0}, {0.6f, 0.3f, 0}, {0.45f, 0.85f, 0}}, {0.08f, 0.04f},
                    {.sides = 4, .steps = 2})
            .Scaled(1 - 0.13f * i)
            .Moved(0, 0, -0.36f * i)
            .Paired();
    });
    const Shape horns = Tube({{0.15f, 0.25f, 0.5f}, {0.55f, 0.3f, 0.45f}, {0.65f, 0.55f, 0.8f}},
                             {0.08f, 0.02f}, {.sides = 4, .steps = 2})
                            .Paired();
    // The bones share one coat of paint, and the eye sockets are added after it so that they keep
    // their dark colour.
    return ((ribs + horns + Capsule({0, 0.08f, 0.4f}, {0, 0.05f, -1.6f}, 0.08f, 5) +
             Ellipsoid({0.25f, 0.2f, 0.42f}, 8).Moved(0, 0.15f, 0.75f))
                .Painted(Plump(Linen)) +
            Sphere(0.07f, 5).Painted(Umber).Moved(0.12f, 0.29f, 0.78f).Paired())
        .Occluded();
}

Model MakeCamel() {
    const Shape legs = Capsule({0.24f, 0.08f, 0}, {0.22f, 1, 0}, 0.1f, 5).Paired().Row(2, {0, 0, 0.95f});
    const Shape neck = Tube({{0, 1.15f, 0.6f}, {0, 1.2f, 1.1f}, {0, 1.9f, 1.25f}}, {0.24f, 0.15f});
    const Shape hide = legs + neck + Ellipsoid({0.45f, 0.42f, 0.82f}, 10).Moved(0, 1.15f, 0) +
                       Ellipsoid({0.21f, 0.19f, 0.38f}, 8).Moved(0, 2, 1.42f) +
                       Cone(0.07f, 0.18f, 4).Moved(0.15f, 2.1f, 1.2f).Paired();
    // Centred at the body's height but wider, 0.52 against 0.45, so that the cloth covers the
    // flanks instead of sinking into the hide.
    const Shape saddle = Dome({0.52f, 0.75f, 0.52f})
                             .Painted(Madder)
                             .PaintedIn(Bands(Axis::Up, 0.4f), Turquoise)
                             .Moved(0, 1.15f, 0);
    // Only the hide takes the brown; saddle and eyes are joined afterwards with their own colours.
    return (hide.Painted(Plump(0xB87C44)) + saddle +
            Sphere(0.05f, 5).Painted(Umber).Moved(0.16f, 2.1f, 1.5f).Paired())
        .Occluded({.strength = 0.6f});
}

// The village and the camp

Shape Adobe(Color wall, Color dye) {
    // The shell that both houses build on. The parapet starts at 2.1, below the roof at 2.2, and
    // ends at 2.4, which leaves a lip of 0.2 round the roof; it overhangs the walls by 0.05.
    const Shape parapet = Ashlar({3.4f, 0.3f, 0.24f}, Linen, {0, 2.1f, 1.58f}).Ring(4) +
                          Cone(0.24f, 0.4f, 4).Painted(Linen).Moved(1.55f, 2.38f, 1.55f).Ring(4);
    // The beams run right through the house and stick out 0.3 beyond the walls, which stand at
    // 1.65.
    const Shape rafters =
        Beam({0, 1.9f, -1.95f}, {0, 1.9f, 1.95f}, {0.12f, 0.12f}).Painted(Timber).Row(4, {0.8f, 0, 0});
    // The windows start at x 0.83, clear of the door, whose jamb is at 0.45, so the ring can put a
    // pair on the front as well.
    const Shape windows = Doorway(0.22f, 0.65f, Umber).Moved(1.05f, 0.8f, 1.65f).Paired().Ring(4);
    // The awning's back edge falls at z 1.65, on the wall's face, and its front edge hangs at 1.4,
    // level with the door's point.
    return Ashlar({3.3f, 2.2f, 3.3f}, wall) + parapet + rafters + windows +
           Doorway(0.45f, 1.4f, Lapis).Moved(0, 0, 1.66f) + Awning(1.7f, 0.7f, dye).Moved(0, 1.4f, 2);
}

/// With a room on the roof, and a striped shade over a carpet where the family sleeps on hot nights.
Model MakeHouse() {
    const Shape room = Ashlar({1.4f, 1.1f, 1.4f}, Limestone) +
                       Cone(0.16f, 0.26f, 4).Painted(Linen).Moved(0.62f, 1.08f, 0.62f).Ring(4) +
                       Doorway(0.28f, 0.8f, Umber).Moved(0, 0.05f, 0.7f) +
                       Doorway(0.12f, 0.34f, Umber).Turned(0, 90, 0).Moved(0.7f, 0.45f, 0) +
                       Doorway(0.12f, 0.34f, Umber).Turned(0, -90, 0).Moved(-0.7f, 0.45f, 0);
    const Shape shade =
        Awning(1.8f, 1.1f, Turquoise).Moved(0, 0.95f, 0) +
        Cylinder(0.04f, 1.05f, 0.01f, 5).Painted(Timber).Moved(0.85f, 0, 0.5f).Paired().Row(2, {0, 0, -1});
    // Everything up here is placed by Adobe's roof at 2.2, the room being sunk by 0.05. The gold
    // strip is 0.02 thicker than the carpet it lies on; at equal height the two tops would
    // flicker.
    return (Adobe(Ochre, Madder) + room.Moved(-0.75f, 2.15f, -0.75f) +
            Jar(Turquoise).Moved(0.95f, 2.2f, -0.9f) +
            Ashlar({1.6f, 0.05f, 0.9f}, Madder, {0.4f, 2.2f, 0.8f}) +
            Ashlar({1.1f, 0.07f, 0.4f}, Gold, {0.4f, 2.2f, 0.8f}) + shade.Moved(0.4f, 2.2f, 1))
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

Model MakeDomedHouse() {
    // Eight stripes for eight ribs, at two sides each. The dome closes at 1.7, so on the roof its
    // tip is at 3.9, inside the gold ball centred at 3.95.
    const Shape dome = Lathe({{1, 0}, {1.2f, 0.5f}, {0.7f, 1.2f}, {0, 1.7f}}, {.sides = 16})
                           .Ribbed(8, 0.08f)
                           .Painted(Plump(Stripes(Turquoise, Lapis, 8)))
                           .Glossy(0.8f);
    return (Adobe(Limestone, Turquoise) + dome.Moved(0, 2.2f, 0) +
            Sphere(0.16f, 6).Painted(Gold).Moved(0, 3.95f, 0))
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

Model MakeTent() {
    const Shape canvas =
        Lathe({{1.45f, 0}, {1.35f, 1}, {1.55f, 1}, {0.6f, 1.55f}, {0, 2.3f}}, {.sides = 24, .steps = 1})
            .Painted(Plump(Linen))
            .PaintedIn(Wedges(6), Plump(Lapis));
    return (canvas + Doorway(0.45f, 1, Umber).Moved(0, 0, 1.42f) +
            Sphere(0.14f, 6).Painted(Gold).Moved(0, 2.35f, 0))
        .Occluded({.strength = 0.5f});
}

/// The awning stands high enough to make the stall 3 m tall, so that it fades while it hides the chef.
Model MakeSpiceStall() {
    constexpr float AwningHeight = 2.65f;
    // Must hold at least as many colours as there are heaps, since the heap's number is its index.
    static constexpr int Spices[] = {0xE03820, 0xFFC020, 0x70A838, 0xF07818};
    // The trays are 0.52 wide and 0.55 apart, so a gap of 0.03 remains. They stand at y 0.6, the
    // counter's top.
    const Shape heaps = Several(4, [](int i) {
        return (Cylinder(0.26f, 0.12f, 0.02f, 7).Painted(Umber) +
                Cone(0.23f, 0.38f, 7).Painted(Spices[i]).Moved(0, 0.1f, 0))
            .Moved(0.55f * i - 0.82f, 0.6f, 0.45f);
    });
    // The posts follow the awning's height. They stand a little behind the middle of the cloth,
    // where it has risen by about 0.33, so their extra 0.3 ends just beneath it without piercing
    // it.
    return (Ashlar({2.3f, 0.6f, 1.3f}, Color::Hex(Timber), {0, 0, 0.1f}) + heaps +
            Awning(2.5f, 1.2f, Madder).Moved(0, AwningHeight, -0.4f) +
            Cylinder(0.06f, AwningHeight + 0.3f, 0.01f, 5).Painted(Timber).Moved(1.1f, 0, -0.5f).Paired())
        .Occluded({.strength = 0.5f});
}

Model MakeWell() {
    // Eight blocks of 0.56 at a distance of 0.68 close into a ring almost exactly, as an octagon
    // of that size has sides of 0.563. The water's radius of 0.62 lies between the ring's inner
    // face at 0.54 and its outer one at 0.82, which hides the edge. The jar's rim, at 1.55, meets
    // the bar.
    return (Ashlar({0.56f, 0.6f, 0.28f}, Limestone, {0, 0, 0.68f}).Ring(8) +
            Disc(0.62f).Painted(Turquoise).Glossy(0.9f).Moved(0, 0.35f, 0) +
            (Beam({0.8f, 0, 0}, {0.75f, 1.7f, 0}, {0.12f, 0.12f}).Paired() +
             Capsule({-0.9f, 1.6f, 0}, {0.9f, 1.6f, 0}, 0.07f, 5))
                .Painted(Timber) +
            Jar(Clay).Scaled(0.7f).Moved(0, 1, 0))
        .Occluded({.strength = 0.5f});
}

Model MakeRug() {
    const Shape lozenge = Disc(0.3f, 4).Painted(Gold) + Disc(0.15f, 4).Painted(Turquoise).Moved(0, 0.01f, 0);
    const Shape cushion = Superellipsoid({0.28f, 0.12f, 0.28f}, 0.5f, 8);
    // Flat layers differ in height by at least 0.01 so that they don't flicker: the blue border
    // tops out at 0.05, the red field at 0.07, and the lozenges lie at 0.08 and 0.09.
    return (Ashlar({2.1f, 0.05f, 1.4f}, Lapis) + Ashlar({1.8f, 0.07f, 1.1f}, Madder) +
            lozenge.Row(3, {0.56f, 0, 0}).Moved(0, 0.08f, 0) +
            cushion.Painted(Plump(Turquoise)).Moved(0.8f, 0.17f, -0.5f) +
            cushion.Painted(Plump(Linen)).Turned(0, 30, 0).Moved(-0.75f, 0.17f, -0.5f))
        .Occluded({.strength = 0.5f});
}

/// Under a metre, so that it stays in the corridors.
Model MakeBrazier() {
    // The profile climbs to the rim at 0.46 and turns back down to 0.38 on the axis, which makes
    // the hollow that the flames stand in.
    const Shape bowl = Lathe({{0.3f, 0}, {0.13f, 0.16f}, {0.42f, 0.38f}, {0.44f, 0.46f}, {0, 0.38f}},
                             {.sides = 8, .steps = 1})
                           .Painted(Upward({Lapis, Lapis, Gold, Umber}));
    const Shape tongue = Lathe({{0.06f, 0}, {0.17f, 0.15f}, {0, 0.52f}}, {.sides = 5, .steps = 1})
                             .Painted(Upward({0xFF4810, 0xFF9020, 0xFFE060}))
                             .Glowing();
    // The flames join after the occlusion pass, so the bowl can't darken them. The tallest ends at
    // 0.92, from 0.4 plus 0.52.
    return bowl.Occluded({.strength = 0.5f}) +
           (tongue + tongue.Scaled(0.65f).Moved(0, 0, 0.17f).Ring(3)).Moved(0, 0.4f, 0);
}

/// A stew under its pointed lid, keeping warm on the coals.
Model MakeTagine() {
    // Seven coals at steps of 51 degrees make 357, nearly a full circle. They lie at 0.3 from the
    // middle, inside the ring of stones at 0.46.
    const Shape coals =
        Several(7, [](int i) { return Rock(Vec3(0.09f), i, 12).Moved(Around(51.0f * i, 0.3f)); })
            .Painted(Upward({0x601810, 0xFF5818}))
            .Glowing(0.6f);
    // The lid starts slightly wider and lower than the pot's rim, 0.31 at 0.16 against 0.3 at
    // 0.17, so that it closes over it without a gap.
    const Shape pot =
        Lathe({{0.2f, 0}, {0.36f, 0.08f}, {0.38f, 0.16f}, {0.3f, 0.17f}}, {.sides = 12, .steps = 1})
            .Painted(Clay) +
        Lathe({{0.31f, 0.16f}, {0.22f, 0.28f}, {0.09f, 0.46f}, {0.06f, 0.5f}, {0.09f, 0.56f}, {0, 0.6f}},
              {.sides = 12, .steps = 1})
            .Painted(Upward({Clay, Ochre, Clay}))
            .PaintedIn(Bands(Axis::Up, 0.18f), Turquoise)
            .Glossy(0.6f);
    const Shape ring = Rock({0.14f, 0.1f, 0.12f}, 2, 12).Painted(Plump(Limestone)).Moved(0, 0, 0.46f).Ring(6);
    // The coals are added last, outside the occlusion pass, so that they keep their full glow
    // under the pot.
    return (ring + pot.Moved(0, 0.06f, 0)).Occluded({.strength = 0.5f}) + coals;
}

/// What the camels carry: bulging saddlebags, a rolled carpet and a little chest.
Model MakeBaggage() {
    // Raised by 0.24 for a half height of 0.26, so that the bag rests slightly sunk in the ground
    // instead of touching it at a point. No paint is set here, as each copy gets its own.
    const Shape bag = Superellipsoid({0.3f, 0.26f, 0.22f}, 0.4f, 10).Moved(0, 0.24f, 0);
    // The roll is built upright and laid along x by the turn; moving it by 0.65, half its length,
    // centres it again, and 0.16, its radius, rests it on the ground.
    const Shape carpet = Cylinder(0.16f, 1.3f, 0.04f, 10)
                             .Painted(Stripes(Madder, Gold, 6))
                             .Turned(0, 0, 90)
                             .Moved(0.65f, 0.16f, 0.55f);
    const Shape chest = Ashlar({0.55f, 0.36f, 0.38f}, Color::Hex(Timber)) +
                        Ashlar({0.58f, 0.06f, 0.4f}, Gold, {0, 0.2f, 0}) +
                        Ashlar({0.6f, 0.12f, 0.42f}, Color::Hex(Timber), {0, 0.36f, 0});
    return (bag.Painted(Plump(Stripes(Lapis, Linen, 5))).Moved(-0.45f, 0, -0.1f) +
            bag.Scaled(0.85f)
                .Painted(Plump(Stripes(Madder, Ochre, 5)))
                .Turned(0, 30, 0)
                .Moved(0.05f, 0, -0.35f) +
            carpet + chest.Turned(0, -20, 0).Moved(-0.4f, 0, 0.55f))
        .Occluded({.strength = 0.6f});
}

Model MakeBridge() {
    // Eight rows of three slabs. The spacing is 1.2 by 0.7 and the slabs measure 1.17 by 0.68,
    // which leaves narrow joints. The tint repeats every four slabs, as 0, 0.45, 0.3 and 0.15.
    const Shape deck = Several(24, [](int i) {
        const int row = i / 3;
        return Ashlar({1.17f, 0.2f, 0.68f}, Lerp(Limestone, Ochre, 0.15f * (i * 7 % 4)),
                      {1.2f * (i % 3 - 1), -0.15f, 0.7f * row - 2.45f});
    });
    const Shape pier =
        Ashlar({0.5f, 1.2f, 0.5f}, Limestone) + Pyramidion(0.26f, 0.36f).Painted(Gold).Moved(0, 1.2f, 0);
    // The wall is 4.6 long, twice the spacing of the piers, so it ends at the centres of the outer
    // two.
    const Shape side = pier.Row(3, {0, 0, 2.3f}) + Ashlar({0.3f, 0.8f, 4.6f}, Ochre) +
                       Ashlar({0.36f, 0.1f, 4.6f}, Turquoise, {0, 0.8f, 0});
    // The clay bed tops out at y 0, under the slabs at 0.05, and shows as mortar in the joints.
    // The sides start at -0.3 so that their feet reach below the deck.
    return (deck + Ashlar({3.6f, 0.1f, 5.5f}, Clay, {0, -0.1f, 0}) + side.Moved(1.85f, -0.3f, 0).Paired())
        .Occluded({.strength = 0.5f, .reach = 0.1f, .ground = false});
}

/// Banked mud under a limewashed coping, the ends of its palm-log beams standing out of both faces.
Model MakeMudWall() {
    // The logs reach 0.42 from the middle, where the wall's face is at 0.3.
    const Shape beams =
        Capsule({0, 0.58f, -0.42f}, {0, 0.58f, 0.42f}, 0.045f, 5).Painted(Timber).Row(3, {0.8f, 0, 0});
    // The wall is 2.4 long, three times the 0.8 between beams and between points, so the rhythm
    // carries on when lengths are set end to end.
    return (Ashlar({2.4f, 0.9f, 0.6f}, Ochre) + Ashlar({2.46f, 0.1f, 0.68f}, Limestone, {0, 0.84f, 0}) +
            beams + Pyramidion(0.3f, 0.4f).Painted(Limestone).Row(3, {0.8f, 0, 0}).Moved(0, 0.93f, 0))
        .Occluded({.strength = 0.5f});
}

// The pharaoh's works

Shape Shaft(float height) {
    // Its foot is at y 0 and its radius fixed, so columns of any height match. Twelve sides give
    // two to each rib.
    return Cylinder(0.38f, height, 0.05f, 12).Ribbed(6, 0.12f).Painted(Plump(Limestone));
}

Model MakeColumn() {
    const Shape lotus =
        Lathe({{0.38f, 0}, {0.45f, 0.3f}, {0.66f, 0.5f}, {0, 0.5f}}, {.sides = 10, .steps = 1})
            .Painted(Upward({Lapis, Turquoise}));
    // Tall enough, at 3 m, to fade while it hides the chef.
    constexpr float Rise = 0.3f;
    // Changing Rise lengthens the shaft and lifts the capital by the same amount, while the red
    // bands move by half to stay centred. At 0.3 the capital starts at 2.4, inside the shaft that
    // ends at 2.5, and the top block ends at 3.12.
    return (Ashlar({1, 0.25f, 1}, Ochre) + Shaft(2.2f + Rise) +
            Torus(0.38f, 0.07f, 8, 4).Painted(Madder).Row(2, {0, 1.4f, 0}).Moved(0, 1.3f + Rise / 2, 0) +
            lotus.Moved(0, 2.1f + Rise, 0) + Ashlar({0.7f, 0.22f, 0.7f}, Limestone, {0, 2.6f + Rise, 0}))
        .Occluded({.strength = 0.5f});
}

Model MakeBrokenColumn() {
    // The stone at 0.72 covers the clean cut of the stump at 0.8. The fallen piece lies at 0.28
    // with a radius of 0.38, so it is sunk 0.1 into the sand, and 88 degrees leaves it slightly
    // tilted.
    return (Ashlar({1, 0.25f, 1}, Ochre) + Shaft(0.8f) +
            Rock({0.3f, 0.2f, 0.25f}, 3, 16).Painted(Limestone).Moved(0.05f, 0.72f, 0) +
            Shaft(0.9f).Turned(88, 60, 0).Moved(0.6f, 0.28f, -0.5f))
        .Occluded();
}

Model MakeObelisk() {
    // Each sign steps back by 0.02 to follow the taper: the needle's face recedes from about 0.44
    // to 0.30 over 3.3, which is 0.02 for every 0.48 of height. A new taper or spacing needs a new
    // step, or signs sink in or float.
    const Shape glyphs = Several(5, [](int i) {
        return Polygon(i % 2 ? Star(3, 0.17f, 0.08f) : Ellipse({0.17f, 0.1f}, 6))
            .Painted(i % 2 ? Madder : Lapis)
            .Moved(0, 0.9f + 0.48f * i, 0.43f - 0.02f * i);
    });
    const Shape needle = Lathe({{0.62f, 0}, {0.43f, 3.3f}}, {.sides = 4, .steps = 1})
                             .Turned(0, 45, 0)
                             .Faceted()
                             .Painted(Plump(Limestone));
    // The cap's half width of 0.31 is a hair more than the needle's 0.304 at the top, so it covers
    // the joint.
    return (Ashlar({1.4f, 0.25f, 1.4f}, Clay) + Ashlar({1.1f, 0.55f, 1.1f}, Ochre) + needle + glyphs.Ring(4) +
            Pyramidion(0.31f, 0.55f).Painted(Gold).Glossy(0.8f).Moved(0, 3.3f, 0))
        .Occluded({.strength = 0.5f});
}

Model MakeSphinx() {
    const Shape lion = Ellipsoid({0.55f, 0.5f, 1}, 10).Moved(0, 0.7f, -0.35f) +
                       Capsule({0.36f, 0.48f, 0.2f}, {0.38f, 0.48f, 1.25f}, 0.19f, 6).Paired() +
                       Sphere(0.36f, 6).Moved(0.42f, 0.6f, -0.8f).Paired() +
                       Sphere(0.42f, 10).Moved(0, 1.5f, 0.6f) + Sphere(0.09f, 5).Moved(0, 1.52f, 1.02f);
    // Flattened to half its depth, the headcloth reaches about z 0.76 once placed, behind the face
    // at 1.02, yet spreads wider than the head and so frames it.
    const Shape nemes = Lathe({{0.5f, 0}, {0.8f, 0.35f}, {0.55f, 1}, {0, 1.2f}}, {.sides = 10})
                            .Scaled({1, 1, 0.5f})
                            .Subdivided(0.2f)
                            .Painted(Gold)
                            .PaintedIn(Bands(Axis::Right, 0.4f), Lapis);
    // Eyes and beard are placed by the head's centre at y 1.5 and z 0.6, and must move with it.
    return (Ashlar({1.6f, 0.32f, 3}, Clay) + lion.Painted(Plump(Limestone)) + nemes.Moved(0, 0.85f, 0.36f) +
            Ellipsoid({0.1f, 0.05f, 0.05f}, 6).Painted(Umber).Moved(0.17f, 1.66f, 0.94f).Paired() +
            Capsule({0, 1.2f, 0.88f}, {0, 0.98f, 0.95f}, 0.07f, 5).Painted(Lapis))
        .Occluded({.strength = 0.6f});
}

Model MakePyramid() {
    // Each course is 0.52 high on steps of 0.5, so it sinks 0.02 into the next, and 0.72 narrower,
    // which leaves ledges of 0.36. The last is 1.36 wide and ends at 4.02, just above the foot of
    // the gold cap.
    const Shape courses = Several(8, [](int i) {
        const float side = 6.4f - 0.72f * i;
        return Ashlar({side, 0.52f, side}, i == 5 ? Turquoise : Lerp(Limestone, Ochre, i % 2 ? 0.2f : 0.7f),
                      {0, 0.5f * i, 0});
    });
    return (courses + Pyramidion(0.6f, 0.9f).Painted(Gold).Glossy(0.8f).Moved(0, 4, 0) +
            Ashlar({1.7f, 1.6f, 1.4f}, Limestone, {0, 0, 2.7f}) +
            Ashlar({2, 0.2f, 1.6f}, Lapis, {0, 1.6f, 2.7f}) + Doorway(0.5f, 1.35f, Umber).Moved(0, 0, 3.4f))
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

/// One tower of a temple's gateway: its walls lean in, a sun spreads its wings over the door's side, and a
/// pennant flies from a mast.
Model MakePylon() {
    // The turn must come before the scaling, so that the tower is flattened square to its faces
    // and not across its corners. Its front face then leans from z 0.78 at the foot to 0.57 at the
    // top.
    const Shape tower = Lathe({{1.84f, 0}, {1.34f, 4.6f}, {0, 4.6f}}, {.sides = 4, .steps = 1})
                            .Turned(0, 45, 0)
                            .Scaled({1, 1, 0.6f})
                            .Faceted()
                            .Painted(Upward({0xC07848, Ochre, Limestone}));
    const Shape cornice = Ashlar({2.2f, 0.2f, 1.3f}, Lapis, {0, 4.4f, 0}) +
                          Ashlar({2.3f, 0.36f, 1.4f}, Limestone, {0, 4.58f, 0}) +
                          Ashlar({2.1f, 0.1f, 1.25f}, Gold, {0, 4.94f, 0});
    Outline wing{{0.2f, 0.05f}, {0.85f, 0.2f}, {0.8f, 0.04f}, {0.62f, -0.05f}, {0.22f, -0.1f}};
    const Shape sun = Extrusion(Ellipse({0.22f, 0.22f}, 12), 0.06f, 0.015f).Painted(Gold) +
                      Extrusion(wing, 0.05f, 0.01f).Painted(Lapis).Paired();
    // Four rows of two. The shape changes every sign with a period of three and the colour with a
    // period of two, so a pairing returns only after six: signs 0 and 3 are both stars, but in
    // different colours.
    const Shape glyphs = Several(8, [](int i) {
        const int row = i / 2;
        const Outline shape = i % 3 == 0   ? Star(3, 0.13f, 0.06f)
                              : i % 3 == 1 ? Ellipse({0.13f, 0.08f}, 8)
                                           : Rectangle({0.08f, 0.26f});
        return Extrusion(shape, 0.05f, 0.01f)
            .Painted(i % 2 ? Madder : Turquoise)
            .Moved(i % 2 ? 0.42f : -0.42f, 1.1f + 0.55f * row, 0);
    });
    // The tilt of 2.6 degrees matches the lean of the wall, 0.21 over 4.6, so that the relief lies
    // along the stone from bottom to top. It must change with the tower's profile.
    const Shape face = (sun.Moved(0, 3.75f, 0) + glyphs).Turned(-2.6f, 0, 0).Moved(0, 0, 0.74f);
    // Mast and pennant are joined before they are moved, so they stay together. The pennant is a
    // flat polygon and needs both sides drawn to be seen from behind.
    const Shape masts =
        (Cylinder(0.06f, 6.2f, 0.01f, 6).Painted(Timber) +
         Polygon({{0, 0}, {0.9f, -0.2f}, {0, -0.45f}}).TwoSided().Painted(Madder).Moved(0.05f, 6.1f, 0))
            .Moved(0.95f, 0, 0.95f)
            .Paired();
    // Tower, cornice and relief share the lift of 0.28 onto the base; the masts don't, as they
    // stand on the ground.
    return (Ashlar({2.9f, 0.3f, 1.9f}, Clay) + tower.Moved(0, 0.28f, 0) + cornice.Moved(0, 0.28f, 0) +
            face.Moved(0, 0.28f, 0) + masts)
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

// The light hangs on a child at 1.1, above the highest flame at 0.92, and follows the brazier. The
// flicker component goes on the same object as the light.
void Kindle(SceneObject& brazier) {
    SceneObject& flame = brazier.CreateChild("Lueur", {0, 1.1f, 0});
    flame.Add<Light>(LightType::Point, Color::Hex(0xFF8830), 0.5f).range = 3.5f;
    flame.Add<FlickerLight>();
}

// Also used for the camel, so a change to the amplitude moves both. The decltype reaches the
// enumerator without naming its type.
void SwayInTheWind(SceneObject& plant) {
    auto& motion = plant.Add<DecorMotion>();
    motion.kind = decltype(motion.kind)::Sway;
    motion.amplitude = 0.02f;
}

}  // namespace

// Fields must keep the order in which Prop declares them, as designated initialisers require. The
// radius fits the trunk, 0.3 at its foot, not the fronds, so one can walk under them.
constexpr Prop Palm{.model = {"sable/palm", MakePalm},
                    .radius = 0.35f,
                    .solid = true,
                    .shade = 0.2f,
                    .shadeSpread = 1.2f,
                    .equip = SwayInTheWind};
// The collider fits the stem; the arms reach past it, their bends at 0.58 and 0.68.
constexpr Prop Saguaro{.model = {"sable/saguaro", MakeSaguaro}, .radius = 0.45f, .solid = true};
constexpr Prop BarrelCactus{.model = {"sable/barrel-cactus", MakeBarrelCactus}, .radius = 0.45f};
constexpr Prop Agave{
    .model = {"sable/agave",
              [] {
                  return Model(Rosette(10, 0.75f, 0.24f, 25, Lengthwise({0x28786C, 0x58B498, 0xC0E0A0}))
                                   .Occluded({.strength = 0.6f}));
              }},
    .radius = 0.45f,
    .shade = 0.2f};
// Shares Rosette with the agave and the papyrus, but with thin blades that rise by 40, 54 and 68.
constexpr Prop DryGrass{
    .model = {"sable/grass",
              [] {
                  return Model(Rosette(6, 0.48f, 0.09f, 40, Lengthwise({0x80682C, 0xC8B850}))
                                   .Occluded({.strength = 0.5f}))
                      .WithoutShadow();
              }},
    .radius = 0.15f,
    .shade = 0.12f};
constexpr Prop Papyrus{
    .model = {"sable/papyrus",
              [] {
                  return Model(Rosette(7, 0.9f, 0.15f, 55, Lengthwise({0x207040, 0x90D848}))
                                   .Occluded({.strength = 0.5f}))
                      .WithoutShadow();
              }},
    .radius = 0.2f,
    .shade = 0.15f};
constexpr Prop Stones{.model = {"sable/stones", MakeStones}, .shade = 0.12f};
constexpr Prop Boulder{.model = {"sable/boulder", MakeBoulder}, .radius = 0.8f, .solid = true};
constexpr Prop Mesa{.model = {"sable/mesa", MakeMesa}, .radius = 1.55f, .solid = true};
constexpr Prop CanyonWall{.model = {"sable/canyon-wall", MakeCanyonWall}, .size = {7.4f, 3}, .solid = true};
// Without a collider, so that it may stand at the edge of open fighting ground.
constexpr Prop Stele{.model = {"sable/stele", MakeStele}, .size = {1.6f, 0.8f}, .shade = 0.3f};
constexpr Prop Ribcage{.model = {"sable/ribcage", MakeRibcage}, .size = {1.2f, 2.6f}, .shade = 0.2f};
constexpr Prop Camel{
    .model = {"sable/camel", MakeCamel}, .size = {0.9f, 1.8f}, .solid = true, .equip = SwayInTheWind};
// Its ground reaches the awning, so that the chef's chest never comes within its box.
constexpr Prop House{.model = {"sable/house", MakeHouse}, .size = {3.7f, 4.4f}, .solid = true};
constexpr Prop DomedHouse{
    .model = {"sable/domed-house", MakeDomedHouse}, .size = {3.4f, 3.4f}, .solid = true};
// The radius is that of the canvas at the ground; the eave overhangs it by 0.1.
constexpr Prop Tent{.model = {"sable/tent", MakeTent}, .radius = 1.45f, .solid = true};
constexpr Prop SpiceStall{
    .model = {"sable/spice-stall", MakeSpiceStall}, .size = {2.5f, 2.1f}, .solid = true};
constexpr Prop Well{.model = {"sable/well", MakeWell}, .radius = 0.85f, .solid = true};
constexpr Prop Jars{
    .model = {"sable/jars",
              [] {
                  return Model((Jar(Clay) + Jar(Turquoise).Scaled(0.75f).Moved(0.5f, 0, 0.15f) +
                                Jar(Lapis).Scaled(0.6f).Moved(0.1f, 0, -0.48f))
                                   .Occluded({.strength = 0.6f}));
              }},
    .radius = 0.55f};
// The footprint repeats the size of the rug's blue base and must change with it.
constexpr Prop Rug{.model = {"sable/rug", MakeRug}, .size = {2.1f, 1.4f}, .shade = 0.1f};
// Kindle gives each placed brazier its light, as the glowing flames belong to the model alone.
constexpr Prop Brazier{.model = {"sable/brazier", MakeBrazier}, .radius = 0.4f, .equip = Kindle};
constexpr Prop Tagine{.model = {"sable/tagine", MakeTagine}, .radius = 0.45f, .shade = 0.4f};
constexpr Prop Baggage{.model = {"sable/baggage", MakeBaggage}, .size = {1.6f, 1.3f}};
constexpr Prop Bridge{.model = {"sable/bridge", MakeBridge}, .size = {3.8f, 5.6f}, .shade = 0};
constexpr Prop MudWall{.model = {"sable/wall", MakeMudWall}, .size = {2.4f, 0.6f}, .shade = 0.12f};
constexpr Prop Column{.model = {"sable/column", MakeColumn}, .radius = 0.65f, .solid = true};
constexpr Prop BrokenColumn{.model = {"sable/broken-column", MakeBrokenColumn}, .radius = 0.6f};
constexpr Prop Obelisk{.model = {"sable/obelisk", MakeObelisk}, .radius = 0.7f, .solid = true};
// The footprint is that of the plinth, 1.6 by 3.
constexpr Prop Sphinx{.model = {"sable/sphinx", MakeSphinx}, .size = {1.6f, 3}, .solid = true};
// It flanks the way north out of the arena. Its ground is as wide as its leaning walls at their foot, so that
// the chef never stands in its box, where the fading of tall decor would leave it drawn over him.
constexpr Prop Pylon{.model = {"sable/pylon", MakePylon}, .size = {3.8f, 2}, .solid = true};
// The footprint matches the lowest course, whose side is 6.4.
constexpr Prop Pyramid{.model = {"sable/pyramid", MakePyramid}, .size = {6.4f, 6.4f}, .solid = true};

}  // namespace pelmora::Sable
