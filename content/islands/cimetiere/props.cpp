/*
 * Models the graveyard's props and describes each as a constant that the rest of the game can
 * place. Small helpers return Shapes, which the recipes paint, mirror and join into Models. The
 * Prop constants at the end tie a recipe and its key to a footprint, solidity and shade, and some
 * name a function that equips the placed object with a light or a motion. Geometry and footprint
 * are separate numbers, so a recipe that changes size needs its Prop checked as well.
 */
#include "content/islands/cimetiere/props.h"

#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Cimetiere {
namespace {

using namespace Kit;

constexpr int Stone = 0xB8B4C8, DarkStone = 0x7C7898, Moss = 0x78A880, Slate = 0x604C9C, Iron = 0x302A48;
// Spectral and Bone differ from the colours of the same names in monsters.cpp; each file keeps its
// own. Flame and Spectral are also template arguments of Shine, so they have to stay compile-time
// constants.
constexpr int Flame = 0xFFC040, Spectral = 0x70F890, Bone = 0xF4ECD4, Soil = 0x644444, Wood = 0x946044;

Shape Masonry(Vec3 size, int color = Stone) {
    return Block(size).Painted(Plump(color));
}

// Left unpainted for the caller to colour. The bar is a little thinner than the post, so their
// front faces don't coincide and flicker.
Shape Cross(float height, float thickness) {
    return Block({thickness, height, thickness}) +
           Block({0.62f * height, thickness, 0.9f * thickness}).Moved(0, 0.58f * height, 0);
}

// A pointed arch, centred on x = 0 and standing on y = 0, so that callers can place it by its
// sill.
Outline Lancet(float width, float height) {
    // With width 0.8 and height 0.92, x is 0.4: the sides rise straight to 0.44, the shoulders are
    // at 0.26 across and 0.74 up, and the tip is at 0.92. The height must exceed 0.6 of the width,
    // or the sides would end below the base.
    const float x = width / 2;
    return {{-x, 0},
            {x, 0},
            {x, height - 1.2f * x},
            {0.65f * x, height - 0.45f * x},
            {0, height},
            {-0.65f * x, height - 0.45f * x},
            {-x, height - 1.2f * x}};
}

/// A framed door or window, lit from within.
Shape Opening(float width, float height, int light) {
    // The lit pane sits just proud of the frame and the iron bars just proud of the pane. A
    // cross's bar is 0.62 of its height, so the stretch by 1.6 * width / height makes it 0.99 of
    // the width, whatever the proportions.
    return Extrusion(Lancet(width + 0.3f, height + 0.2f), 0.2f, 0.04f).Painted(DarkStone) +
           Polygon(Lancet(width, height)).Painted(light).Glowing(0.7f).Moved(0, 0.04f, 0.11f) +
           Cross(height, 0.07f).Scaled({1.6f * width / height, 1, 1}).Painted(Iron).Moved(0, 0, 0.12f);
}

/// Four walls under a steep roof of slate courses, with its gable towards +z.
Shape Nave(Vec3 size, float rise) {
    constexpr int Courses = 5;
    // Half the width, and the length of one roof slope from ridge to eaves.
    const float x = size.x / 2, slope = Length(Vec2(x, rise));
    const Shape walls =
        Extrusion({{-x, 0}, {x, 0}, {x, size.y}, {0, size.y + rise}, {-x, size.y}}, size.z, 0.06f)
            .Painted(Plump(Stone));
    const Shape roof = Several(Courses, [&](int i) {
        // Position down the slope, from 0 at the ridge to 1 at the eaves: 0.13, 0.33, 0.53, 0.73
        // and 0.93 for the five courses.
        const float along = (i + 0.65f) / Courses;
        // Each course is 1.3 times its share of the slope and lies 8 degrees flatter than the
        // roof, so its lower edge overlaps the next one. For a width of 3.2 and a rise of 1.9, the
        // pitch is about 50 degrees, the turn about -42 and each course about 0.65 long.
        return Masonry({1.3f * slope / Courses, 0.14f, size.z + 0.5f}, i % 2 ? Slate : 0x7860B4)
            .Turned(0, 0, 8 - std::atan2(rise, x) * 360 / TwoPi)
            .Moved(x * along, size.y + rise * (1 - along), 0);
    });
    const Shape buttress = Masonry({0.45f, 0.85f * size.y, 0.45f}, DarkStone).Moved(x, 0, size.z / 2);
    // The slates and the front buttress are made for the +x side and mirrored. Walls and plinth
    // are already symmetrical and stay out of the pairing, which would double them.
    return walls + (roof + buttress).Paired() + Masonry({size.x + 0.5f, 0.25f, size.z + 0.7f}, DarkStone);
}

Shape Tower(float height) {
    const Shape spire =
        Lathe({{0, 0}, {1.9f, 0}, {0.9f, 0.8f}, {0.35f, 2}, {0, 3.2f}}, {.sides = 8, .steps = 1})
            .Faceted()
            .Painted(Plump(Slate)) +
        Cross(1, 0.13f).Painted(Flame).Moved(0, 3, 0);
    // Openings are moved to 1.15, half the tower's width, before Ring carries the window round to
    // all four faces. Windows start 2.1 below the top and the door frame ends at 2.4, so a tower
    // needs to be taller than 4.5 to keep them apart.
    return Masonry({2.3f, height, 2.3f}) +
           Masonry({2.6f, 0.22f, 2.6f}, DarkStone).Row(2, {0, 2.3f, 0}).Moved(0, height - 1.35f, 0) +
           Opening(0.8f, 1.5f, Spectral).Moved(0, height - 2.1f, 1.15f).Ring(4) +
           spire.Turned(0, 0, 5).Moved(0, height - 0.05f, 0) +
           Opening(1.2f, 2.1f, Flame).Moved(0, 0.1f, 1.15f);
}

Model MakeChapel() {
    // Turned a quarter, the gable faces outwards and the long side faces front. That wall is then
    // at -0.2 + 1.6 = 1.4, and the windows at 1.42 stand just clear of it.
    const Shape aisle = Nave({3.2f, 2.8f, 3.6f}, 1.9f).Turned(0, 90, 0).Moved(2.8f, 0, -0.2f) +
                        Opening(0.7f, 1.6f, Flame).Row(2, {1.5f, 0, 0}).Moved(2.8f, 0.7f, 1.42f);
    return aisle.Paired() + Tower(7.6f).Moved(0, 0, 0.8f);
}

Model MakeCrypt() {
    // The front wall is at 1.4 and the cross stands on the gable's tip, 2 + 1.3 = 3.3. The
    // doorstep reaches z = 2.35, within the 2.4 that the Crypt prop's depth of 4.8 allows.
    return Nave({2.8f, 2, 2.8f}, 1.3f) + Opening(1, 1.8f, Spectral).Moved(0, 0.2f, 1.42f) +
           Cross(0.9f, 0.16f).Painted(Stone).Moved(0, 3.3f, 1.3f) +
           Masonry({1.7f, 0.12f, 0.7f}).Moved(0, 0, 2);
}

// Stands on its own zero with the flame starting at the given height, so a caller only has to
// place the foot.
Shape Candle(float height) {
    return Lathe({{0.075f, 0}, {0.06f, height}, {0, height}}, {.sides = 5, .steps = 1})
               .Painted(Bone)
               .Glowing(0.15f) +
           Lathe({{0, 0}, {0.055f, 0.06f}, {0, 0.2f}}, {.sides = 4, .steps = 1})
               .Painted(Flame)
               .Glowing()
               .Moved(0, height, 0);
}

Model MakeCandles() {
    // Three candles of 0.16, 0.27 and 0.38, a third of a turn apart.
    return Model(Several(3, [](int i) { return Candle(0.16f + 0.11f * i).Moved(Around(120.0f * i, 0.15f)); }))
        .WithoutShadow();
}

Shape Skull() {
    const Shape head = Sphere(0.2f, 8).Moved(0, 0.18f, 0);
    // The sockets are placed on the skin of the head alone and lifted by 0.015 so that they don't
    // sink into it. They join after the bone paint, which would otherwise cover them.
    return (head + Block({0.2f, 0.13f, 0.16f}).Moved(0, 0, 0.14f)).Painted(Bone) +
           Disc(0.06f, 6).Painted(Iron).On(head.Skin(30, 32).Lifted(0.015f)).Paired();
}

Model MakeBones() {
    const Shape bone = Extrusion({{-0.3f, -0.09f},
                                  {-0.2f, -0.03f},
                                  {0.2f, -0.03f},
                                  {0.3f, -0.09f},
                                  {0.3f, 0.09f},
                                  {0.2f, 0.03f},
                                  {-0.2f, 0.03f},
                                  {-0.3f, 0.09f}},
                                 0.06f, 0.015f)
                           .Painted(Bone);
    // The bone is centred on x = 0 and turned by 35 degrees, so its mirror image crosses it.
    return Model(Skull() + bone.Turned(90, 35, 0).Moved(0, 0.04f, 0.45f).Paired()).WithoutShadow();
}

/// A marker that leans at the head of a mound.
Shape Grave(const Shape& marker, float lean) {
    // The marker tips backwards and sideways about its foot, then sinks by 0.06 so that the tilt
    // doesn't lift an edge off the ground. The turn has to come before the move.
    return marker.Turned(-12, 0, lean).Moved(0, -0.06f, -0.55f) +
           Dome({0.42f, 0.17f, 0.62f}, 8).Painted(Plump(Soil)).Moved(0, 0, 0.2f);
}

Model MakeHeadstone() {
    // The cross is half sunk in the face of the slab, which is 0.11 from its middle. The candle is
    // added outside Grave and so stays upright.
    return Grave(Extrusion(Lancet(0.8f, 0.92f), 0.22f, 0.05f).Painted(Topped(Plump(0xD0CCDC), Moss, 0.1f)) +
                     Cross(0.5f, 0.08f).Painted(0x504870).Moved(0, 0.28f, 0.09f),
                 6) +
           Candle(0.2f).Moved(0.42f, 0, -0.2f);
}

Model MakeCrossGrave() {
    // The ring is centred on the crossbar: 0.58 * 1.4 + 0.1 = 0.91. A change to the cross's height
    // or thickness has to be carried over to it.
    return Grave((Cross(1.4f, 0.2f) + Torus(0.27f, 0.05f, 8, 4).Turned(90, 0, 0).Moved(0, 0.91f, 0) +
                  Block({0.6f, 0.28f, 0.42f}))
                     .Painted(Plump(0xB0C0C0)),
                 -9);
}

Model MakeObelisk() {
    // The shaft has four sides, and the 45 degree turn squares them with the plinth. It starts at
    // 0.6, inside the block that ends at 0.7, so its slight lean opens no gap.
    return Masonry({1, 0.25f, 1}, DarkStone) + Masonry({0.75f, 0.7f, 0.75f}) +
           Skull().Moved(0, 0.25f, 0.45f) +
           Lathe({{0.4f, 0.6f}, {0.26f, 2.1f}, {0, 2.5f}}, {.sides = 4, .steps = 1})
               .Faceted()
               .Painted(Plump(Stone))
               .Turned(0, 45, 4);
}

Shape Lid() {
    // The cross is laid on its back and reaches from z = 0.55 to -0.55. It is partly sunk, with
    // 0.03 showing above the slab's top at 0.12.
    return Masonry({0.95f, 0.12f, 1.7f}) +
           Cross(1.1f, 0.14f).Painted(DarkStone).Turned(-90, 0, 0).Moved(0, 0.08f, 0.55f);
}

Model MakeTomb() {
    // The glowing slab ends at 0.62, the height of the lid's underside. The lid is pushed aside
    // and turned, which is what lets the light show.
    return Masonry({1.15f, 0.15f, 1.9f}, DarkStone) + Masonry({0.9f, 0.6f, 1.6f}, DarkStone) +
           Block({0.7f, 0.03f, 1.4f}).Painted(Spectral).Glowing().Moved(0, 0.59f, 0) +
           Lid().Turned(0, 18, 0).Moved(0.2f, 0.62f, 0);
}

Model MakeCoffin() {
    const Outline outline{{-0.22f, -0.8f}, {0.22f, -0.8f}, {0.42f, 0.35f},
                          {0.25f, 0.8f},   {-0.25f, 0.8f}, {-0.42f, 0.35f}};
    // Built standing, with the lid towards +z, then laid on its back so that the lid is on top.
    // Grounded comes after the turn, which leaves half the case below zero.
    return (Extrusion(outline, 0.36f, 0.03f).Painted(0x684030) +
            Extrusion(outline, 0.08f, 0.03f).Scaled(1.08f).Painted(Wood).Moved(0, 0, 0.2f) +
            Cross(0.7f, 0.09f).Painted(Flame).Moved(0, -0.2f, 0.23f))
        .Turned(-90, 0, 0)
        .Grounded();
}

Model MakeGargoyle() {
    const Shape wing = Extrusion({{0.1f, 0.2f},
                                  {0.2f, 0.7f},
                                  {0.6f, 1.15f},
                                  {1, 0.55f},
                                  {0.75f, 0.62f},
                                  {0.62f, 0.3f},
                                  {0.42f, 0.42f}},
                                 0.07f, 0.02f)
                           .Turned(-25, 12, 0);
    // Everything the beast has two of, built on the +x side for Paired to mirror.
    const Shape side = wing + Cone(0.07f, 0.32f, 5).Turned(0, 0, -25).Moved(0.13f, 0.98f, 0.15f) +
                       Capsule({0.2f, 0.55f, 0.12f}, {0.16f, 0.05f, 0.33f}, 0.075f, 5) +
                       Sphere(0.18f, 6).Moved(0.25f, 0.17f, 0);
    const Shape beast = side.Paired() + Ellipsoid({0.27f, 0.4f, 0.26f}, 8).Moved(0, 0.4f, 0) +
                        Sphere(0.24f, 8).Moved(0, 0.86f, 0.18f) +
                        Block({0.24f, 0.15f, 0.24f}).Moved(0, 0.72f, 0.38f);
    // The beast is lifted by 0.85, the height of the pedestal block. Its eyes are added after the
    // stone paint so that they keep their own glowing colour.
    return Masonry({0.95f, 0.2f, 0.95f}, DarkStone) + Masonry({0.75f, 0.85f, 0.75f}) +
           (beast.Painted(Plump(0x88A8A4)) +
            Sphere(0.06f, 5).Painted(0xFF6030).Glowing().Moved(0.1f, 0.96f, 0.37f).Paired())
               .Moved(0, 0.85f, 0);
}

Model MakeRailings() {
    const Shape spear =
        Lathe({{0.035f, 0}, {0.035f, 1.05f}, {0.09f, 1.1f}, {0, 1.35f}}, {.sides = 4, .steps = 1})
            .Painted(Upward({Iron, Iron, 0x9890C0}));
    const Shape rail =
        Tube({{-1, 0.6f, 0}, {1, 0.6f, 0}}, 0.04f, {.sides = 4, .steps = 1, .ends = TubeEnds::Open})
            .Painted(Iron);
    // Only the +x end has a pillar, so sections set end to end, two units apart, don't double
    // them. The spears lean slightly; rails and pillar stay straight.
    return spear.Row(5, {0.32f, 0, 0}).Turned(3, 0, 2) + rail.Row(2, {0, 0.6f, 0}) +
           (Masonry({0.32f, 1.2f, 0.32f}) +
            Cone(0.27f, 0.28f, 4).Faceted().Painted(DarkStone).Turned(0, 45, 0).Moved(0, 1.2f, 0))
               .Moved(1, 0, 0);
}

Model MakeLamp() {
    const Shape post =
        Tube({{0, 0, 0}, {-0.08f, 1.5f, 0}, {0.1f, 2.4f, 0}, {0.5f, 2.5f, 0}, {0.62f, 2.2f, 0}},
             {0.09f, 0.04f}, {.sides = 5, .steps = 2});
    // The cap and the glass hang at x = 0.62, where the post's tube ends. Shine puts its light at
    // an offset of its own, so moving the glass here leaves the light where it was.
    return (post + Cone(0.24f, 0.4f, 6) + Cone(0.24f, 0.2f, 6).Moved(0.62f, 2.05f, 0)).Painted(Iron) +
           Ellipsoid({0.23f, 0.27f, 0.23f}, 6).Painted(Flame).Glowing().Moved(0.62f, 1.85f, 0);
}

Model MakeBridge() {
    const Shape deck = Several(24, [](int i) {
        // Whole-number division gives 8 rows of 3 slabs, with the middle of the deck at row 3.5.
        const int row = i / 3;
        // The slabs end at z = 2.275 + 0.31, just inside the half length of 2.6 in plan.h, and
        // their tops are at 0.05. The colour repeats every five slabs, out of step with the three
        // columns, so no stripes form.
        return Masonry({1.12f, 0.3f, 0.62f}, i % 5 % 2 ? Stone : 0xA09CB8)
            .Moved(1.15f * (i % 3 - 1), -0.25f, 0.65f * (row - 3.5f));
    });
    const Shape newel = Masonry({0.48f, 1.15f, 0.48f}) + Skull().Turned(0, 180, 0).Moved(0, 1.15f, 0);
    // A balustrade of squat stone posts under a coping, so that from above it reads as a bridge and not a
    // slab.
    const Shape baluster =
        Lathe({{0.09f, 0}, {0.11f, 0.08f}, {0.065f, 0.18f}, {0.1f, 0.28f}, {0.08f, 0.32f}}, {.sides = 6})
            .Painted(Plump(Stone));
    const Shape balustrade = baluster.Row(7, {0, 0, 0.56f}).Moved(0, 0.5f, 0) +
                             Masonry({0.34f, 0.12f, 4.3f}, 0xA8A4C0).Moved(0, 0.82f, 0);
    // One side, stacked by height: the wall ends at 0.5, where the balusters stand, they reach the
    // coping at 0.82, and the candles stand on its top at 0.94. Changing one height means shifting
    // whatever is above it. The side is then set at x = 1.8, the half width in plan.h, and
    // mirrored.
    return deck + (Masonry({0.3f, 0.9f, 4.8f}, DarkStone).Moved(0, -0.4f, 0) + newel.Row(2, {0, 0, 4.7f}) +
                   balustrade + Candle(0.25f).Row(3, {0, 0, 1.1f}).Moved(0, 0.94f, 0))
                      .Moved(1.8f, 0, 0)
                      .Paired();
}

Model MakeCauldron() {
    // The profile turns back inwards at the rim and ends at radius 0.5. The brew's disc is 0.56
    // wide and lies 0.01 above that edge, so no gap shows. Bubbles, flames and stones are each
    // moved outwards first and then ringed.
    return Lathe({{0, 0.1f}, {0.55f, 0.2f}, {0.68f, 0.5f}, {0.56f, 0.74f}, {0.64f, 0.82f}, {0.5f, 0.78f}},
                 {.sides = 12})
               .Painted(Plump(0x484060)) +
           (Disc(0.56f) + Dome({0.12f, 0.08f, 0.12f}, 6).Moved(0.1f, 0, 0.22f).Ring(3))
               .Painted(Spectral)
               .Glowing(0.6f)
               .Moved(0, 0.79f, 0) +
           Cone(0.15f, 0.42f, 5).Painted(Upward({0xFF6020, Flame})).Glowing().Moved(0, 0, 0.66f).Ring(8) +
           Rock({0.2f, 0.12f, 0.2f}, 2, 16).Painted(DarkStone).Moved(0, 0, 0.95f).Ring(9);
}

/// The gravedigger's: a spade left standing in a fresh heap, a pick across it.
Model MakeSpade() {
    const Shape spade = Capsule({0, 0.2f, 0}, {0, 1.25f, 0}, 0.035f, 5).Painted(Wood) +
                        Block({0.24f, 0.05f, 0.05f}).Painted(Wood).Moved(0, 1.28f, 0) +
                        Block({0.3f, 0.38f, 0.04f}).Painted(Upward({Iron, 0x8884A8})).Moved(0, 0.05f, 0);
    const Shape pick = Capsule({-0.55f, 0, 0}, {0.55f, 0, 0}, 0.03f, 5).Painted(Wood) +
                       Tube({{-0.02f, 0, -0.3f}, {0, 0.06f, 0}, {-0.02f, 0, 0.3f}}, {0.02f, 0.045f, 0.02f},
                            {.sides = 4, .steps = 2})
                           .Painted(Iron)
                           .Moved(0.55f, 0, 0);
    // The blade spans 0.17 to 0.55 once raised by 0.12, and the heap is 0.32 high, so its lower
    // part is buried.
    return Dome({0.7f, 0.32f, 0.5f}, 10).Painted(Plump(Soil)) +
           Rock({0.12f, 0.08f, 0.1f}, 2, 9).Painted(Soil).Moved(0.55f, 0, 0.35f).Ring(3) +
           spade.Turned(-8, 0, 14).Moved(-0.1f, 0.12f, 0) + pick.Turned(0, 30, 8).Moved(0.1f, 0.3f, 0.25f);
}

/// Its boughs reach out over the chef: they are a crown of their own, high and tall enough to fade while they
/// hide him.
Model MakeDeadTree() {
    constexpr TubeDetail Coarse{.sides = 5, .steps = 2, .ends = TubeEnds::Open};
    // Lift raises the upper trunk and the boughs together. CrownFrom doesn't follow it: the lowest
    // bough joins at 1.5 + 0.6 = 2.1, above the 1.75 given to Crowned, and that order has to be
    // kept by hand.
    constexpr float Lift = 0.6f, CrownFrom = 1.75f;
    // The second tube starts at a point the first passes through, so it reads as a fork and its
    // open end is hidden.
    const Shape bough =
        Tube({{0, 0, 0}, {0.1f, 0.35f, 0.7f}, {-0.2f, 1, 1.2f}, {0.1f, 1.3f, 1.8f}, {0.35f, 0.95f, 1.9f}},
             {0.2f, 0.1f, 0.02f}, Coarse) +
        Tube({{0.1f, 0.35f, 0.7f}, {0.6f, 0.7f, 0.9f}, {0.7f, 1.3f, 1.2f}}, {0.1f, 0.02f}, Coarse);
    const Shape trunk = Tube({{0, -0.1f, 0},
                              {0.2f, 0.9f, 0},
                              {-0.1f, 1.8f + Lift, 0},
                              {0.1f, 2.8f + Lift, 0},
                              {-0.3f, 3.8f + 2 * Lift, 0}},
                             {0.5f, 0.3f, 0.22f, 0.02f}, {.sides = 7, .steps = 2});
    const Shape roots =
        Tube({{0, 0.5f, 0.1f}, {0, 0.15f, 0.6f}, {0.25f, -0.03f, 1.15f}}, {0.24f, 0.04f}, Coarse).Ring(4);
    const Shape boughs = Several(4, [&](int i) {
        // Going up, the boughs shrink from 1 to 0.7 and join at 2.1, 2.4, 2.7 and 3. Steps of 105
        // degrees rather than 90 keep them from looking evenly crossed.
        return bough.Scaled(1 - 0.1f * i).Turned(0, 60 + 105.0f * i, 0).Moved(0, 1.5f + Lift + 0.3f * i, 0);
    });
    const Paint bark = Upward({0x584050, 0x9C7C78, 0xD0B8B0});
    return Crowned(trunk.Painted(bark), boughs.Painted(bark), CrownFrom, roots.Painted(bark));
}

/// Barely bent, so that its box stays over its own ground and the chef's chest never comes within it.
Model MakeCypress() {
    return Lathe({{0.15f, 0}, {0.7f, 0.6f}, {0.72f, 1.5f}, {0.35f, 2.9f}, {0, 4}}, {.sides = 8})
        .Roughened(0.14f, 0.5f)
        .Bent(8)
        .Faceted()
        .Painted(Upward({0x1C4048, 0x307068, 0x58A088}));
}

// Ribs and stripes both number half the sides, which gives a ridge and a groove to each pair. Pass
// an even count, as halving drops any remainder: 14 gives 7, 12 gives 6.
Shape Gourd(int sides) {
    return Ellipsoid({0.45f, 0.34f, 0.45f}, sides)
        .Ribbed(sides / 2, 0.12f)
        .Painted(Stripes(0xFF8818, 0xD05010, sides / 2))
        .Grounded()
        .Glowing(0.22f);
}

Shape Stalk() {
    // The height is fixed for a Gourd at full size, which is about 0.68 tall. Scale the two
    // together, as MakePumpkin does.
    return Cone(0.09f, 0.28f, 5).Painted(0x58883C).Turned(-15, 0, 12).Moved(0, 0.62f, 0);
}

Model MakeJackOLantern() {
    const Shape gourd = Gourd(14);
    // Only the +x half of the face is drawn. The mouth's outline touches x = 0, so it joins its
    // mirror image, while the eyes stay apart.
    const Shape carving =
        Polygon({{0.06f, 0.03f}, {0.25f, 0.03f}, {0.17f, 0.19f}}).Paired() + Polygon({{0, -0.08f},
                                                                                      {0.07f, -0.04f},
                                                                                      {0.13f, -0.09f},
                                                                                      {0.28f, -0.03f},
                                                                                      {0.17f, -0.18f},
                                                                                      {0.08f, -0.16f},
                                                                                      {0, -0.21f}})
                                                                                 .Paired();
    // The flat carving is cut into small pieces first, since large ones couldn't follow the curve
    // when draped and would cut through the gourd. The 0.035 offset keeps it just off the surface.
    return gourd + Stalk() +
           carving.Subdivided(0.16f)
               .Moved(0, 0, 0.035f)
               .Draped(gourd, gourd.Skin(0, 30))
               .Painted(0xFFF080)
               .Glowing();
}

Shape Blades(int count, float length, float width, float rise) {
    return Leaf({.length = length, .width = width, .rise = rise, .rows = 2}).Ring(count);
}

Model MakePumpkin() {
    // Broad round leaves lying low round the fruit and a curling vine, so that a patch reads as pumpkins.
    const Shape leaves = Leaf({.length = 0.5f,
                               .width = 0.46f,
                               .widestAt = 0.5f,
                               .roundness = 0.6f,
                               .rise = 12,
                               .droop = 20,
                               .cup = 0.35f,
                               .ripple = 0.03f,
                               .rows = 4})
                             .Painted(Lengthwise({0x2C6440, 0x3C8048, 0x5C9C58}))
                             .Ring(3)
                             .Turned(0, 40, 0);
    const Shape vine =
        Tube({{0, 0.05f, 0}, {0.3f, 0.06f, -0.25f}, {0.5f, 0.1f, -0.05f}, {0.42f, 0.16f, 0.08f}}, 0.022f,
             {.sides = 4, .steps = 3})
            .Painted(0x48703C);
    // Only the fruit and its stalk shrink, to a radius of about 0.35; the leaves, 0.5 long, keep
    // their size and show all round.
    return Model((Gourd(12) + Stalk()).Scaled(0.78f) + leaves + vine).WithoutShadow();
}

Model MakeNightshade() {
    // The star is tipped almost flat, to face upwards, and moved off the axis before Ring makes
    // three flowers of it.
    return Model(Blades(3, 0.35f, 0.2f, 30).Painted(0x388070) + Polygon(Star(5, 0.13f, 0.07f))
                                                                    .Turned(-75, 0, 0)
                                                                    .Painted(0xD088FF)
                                                                    .Glowing(0.35f)
                                                                    .Moved(0, 0.28f, 0.17f)
                                                                    .Ring(3))
        .WithoutShadow();
}

Model MakeToadstools() {
    const Shape one = Cone(0.06f, 0.3f, 4).Painted(Bone) +
                      Dome({0.16f, 0.13f, 0.16f}, 6).Painted(0x50E8C0).Glowing(0.5f).Moved(0, 0.22f, 0);
    return Model(one + one.Scaled(0.65f).Moved(0.24f, 0, 0.1f)).WithoutShadow();
}

/// A friendly sheet ghost: a soft wavy hem, waving arms, and a startled face.
Model MakeGhost() {
    const Shape sheet =
        Lathe({{0, 0.06f}, {0.44f, 0}, {0.37f, 0.28f}, {0.3f, 0.6f}, {0.2f, 0.84f}, {0, 0.95f}},
              {.sides = 16})
            .Ribbed(7, 0.1f);
    const Shape arms =
        Tube({{0.24f, 0.5f, 0}, {0.42f, 0.58f, 0.05f}, {0.52f, 0.72f, 0.1f}}, {0.09f, 0.05f}, {.sides = 5})
            .Paired();
    const Shape eye = (Ellipsoid({0.07f, 0.12f, 0.04f}, 8).Painted(Iron) +
                       Sphere(0.026f, 4).Painted(0xFFFFFF).Moved(0.02f, 0.05f, 0.035f))
                          .Moved(0, 0, 0.012f);
    const Shape mouth = Ellipsoid({0.05f, 0.07f, 0.03f}, 6).Painted(Iron).Moved(0, 0, 0.01f);
    // The eyes and mouth are placed on the front of the sheet while it is still upright, and the
    // whole ghost is tilted and raised afterwards. They are added after the pale paint and the
    // glow, so they stay dark.
    return ((sheet + arms).Painted(Upward({0xB8D0F0, 0xE4F2FF, 0xF4FAFF})).Glowing(0.3f) +
            eye.On(sheet.Front(0.11f, 0.6f)).Paired() + mouth.On(sheet.Front(0, 0.45f)))
        .Turned(-25, 0, 0)
        .Moved(0, 0.9f, 0);
}

// The colour is a template argument so that each Shine<...> is an ordinary function, which fits
// the plain function pointer in Prop::equip; a lambda capturing the colour would not.
template <int Tint>
void Shine(SceneObject& prop) {
    // The light and its flicker share a child object at one fixed offset, the same for lamp,
    // cauldron and lantern.
    SceneObject& glow = prop.CreateChild("Lueur", {0, 1.4f, 0.6f});
    glow.Add<Light>(LightType::Point, Color::Hex(Tint), 1.8f).range = 5;
    glow.Add<CimetiereFlicker>();
}

void Hover(SceneObject& ghost) {
    ghost.Add<DecorMotion>(DecorMotion::Kind::Bob).amplitude = 0.2f;
}

// The common case: a round, solid prop, with nothing to equip unless a function is given. Props
// that need a box, a name or their own shade are written out in full.
constexpr Prop Standing(ModelRecipe model, float radius, void (*equip)(SceneObject&) = nullptr) {
    return {.model = model, .radius = radius, .solid = true, .equip = equip};
}

// Shared by the small and the great lantern, so that one key stands for one recipe.
constexpr ModelRecipe LanternModel{"cimetiere/jack-o-lantern", MakeJackOLantern};

}  // namespace

constexpr Prop Chapel{.model = {"cimetiere/chapel", MakeChapel}, .size = {9.4f, 3.8f}, .solid = true};
// A lambda without captures converts to a function pointer, so it can serve as a recipe inside a
// constant.
constexpr Prop Belfry =
    Standing({"cimetiere/belfry", [] { return Model(Tower(5.2f).Turned(0, 0, -3)); }}, 2.1f);
// Its ground takes in the step before its door, so that the chef's chest never comes within its box.
constexpr Prop Crypt{.model = {"cimetiere/crypt", MakeCrypt}, .size = {3.6f, 4.8f}, .solid = true};
constexpr Prop Headstone = Standing({"cimetiere/headstone", MakeHeadstone}, 0.65f);
constexpr Prop CrossGrave = Standing({"cimetiere/cross", MakeCrossGrave}, 0.65f);
constexpr Prop Obelisk = Standing({"cimetiere/obelisk", MakeObelisk}, 0.6f);
constexpr Prop Tomb = Standing({"cimetiere/tomb", MakeTomb}, 0.8f);
constexpr Prop Ledger{
    .model = {"cimetiere/ledger", [] { return Model(Lid().Moved(0, -0.04f, 0)).WithoutShadow(); }},
    .size = {1, 1.7f}};
constexpr Prop Coffin = Standing({"cimetiere/coffin", MakeCoffin}, 0.55f);
constexpr Prop Gargoyle{
    .model = {"cimetiere/gargoyle", MakeGargoyle}, .radius = 0.55f, .solid = true, .name = "CimGargouille"};
constexpr Prop Railings{
    .model = {"cimetiere/railings", MakeRailings}, .size = {2, 0.3f}, .solid = true, .name = "CimGrille"};
constexpr Prop Lamp = Standing({"cimetiere/lamp", MakeLamp}, 0.2f, Shine<Flame>);
// Not solid, so that it can be walked on. The length of 5.2 is twice the half length in plan.h,
// and the two must agree.
constexpr Prop Bridge{.model = {"cimetiere/bridge", MakeBridge}, .size = {4, 5.2f}, .shade = 0};
constexpr Prop Cauldron = Standing({"cimetiere/cauldron", MakeCauldron}, 0.9f, Shine<Spectral>);
constexpr Prop Spade = Standing({"cimetiere/spade", MakeSpade}, 0.6f);
constexpr Prop Candles{.model = {"cimetiere/candles", MakeCandles}, .shade = 0};

constexpr Prop DeadTree = Standing({"cimetiere/dead-tree", MakeDeadTree}, 0.7f);
constexpr ModelRecipe CypressModel{"cimetiere/cypress", MakeCypress};
constexpr Prop Cypress = Standing(CypressModel, 0.7f);
// The same model and footprint as Cypress; only the spread of its shade is set apart.
constexpr Prop FenceCypress{.model = CypressModel, .radius = 0.7f, .solid = true, .shadeSpread = 1.2f};
constexpr Prop JackOLantern{.model = LanternModel, .radius = 0.45f};
// Unlike JackOLantern, this one blocks the way and carries a light.
constexpr Prop GreatLantern = Standing(LanternModel, 0.45f, Shine<0xFF9030>);
constexpr Prop Pumpkin{.model = {"cimetiere/pumpkin", MakePumpkin}, .tintSpread = 0.12f};
constexpr Prop Bones{.model = {"cimetiere/bones", MakeBones}, .radius = 0.45f, .shade = 0.2f};
constexpr Prop PaleGrass{
    .model = {"cimetiere/grass",
              [] {
                  return Model(Blades(5, 0.5f, 0.1f, 70).Painted(Lengthwise({0x406878, 0xA0D8C0})))
                      .WithoutShadow();
              }},
    .radius = 0.2f,
    .shade = 0.15f};
constexpr Prop Nightshade{.model = {"cimetiere/nightshade", MakeNightshade}, .shade = 0.2f};
constexpr Prop Toadstools{.model = {"cimetiere/toadstools", MakeToadstools}, .shade = 0.2f};
// Solid, so that the chef never walks into one, where it would cover him.
constexpr Prop Ghost{
    .model = {"cimetiere/ghost", MakeGhost}, .radius = 0.5f, .solid = true, .shade = 0, .equip = Hover};

}  // namespace pelmora::Cimetiere
