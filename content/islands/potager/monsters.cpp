/*
 * Builds the garden monsters' models in code and lists them, with their sizes, in one table. A
 * model function makes the body first, because belts, knots, buckles and aprons are placed by
 * probing that finished surface. It then hands body, trimming, face and limbs to Assemble. Shapes
 * are values: an operation returns a new shape, so the order of a chain matters, and a warp or a
 * probe sees only what came before it. The table names the model functions and builds nothing
 * itself; PotagerMonsters gives out a view of it.
 */
#include "content/islands/potager/monsters.h"

#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;
using namespace Accessories;

constexpr Color Vine = Color::Hex(0x3E8E34);
constexpr Color DarkVine = Color::Hex(0x25632E);
constexpr Color Shoot = Color::Hex(0x6CC23C);
// It also colours the radish's lower body, legs and tail and the onion's legs and roots, so a new
// value here changes more than hands.
constexpr Color Glove = Color::Hex(0xFFF6E6);
constexpr Color Boot = Color::Hex(0x6E3E26);

/// A cut stalk, which bends backwards.
Shape Stalk(float height, float radius) {
    // The path starts 0.04 below the origin, so that the foot sinks into whatever the stalk is set
    // on and leaves no gap. The tip goes sideways by a quarter of the height and back by three
    // tenths: Stalk(0.22, 0.045) ends at (0.055, 0.22, -0.066).
    return Tube({{0, -0.04f, 0}, {0, height * 0.55f, -0.01f}, {height * 0.25f, height, -height * 0.3f}},
                {radius * 1.5f, radius * 0.9f, radius * 1.15f}, {.steps = 2, .ends = TubeEnds::Flat})
        .Painted(Lengthwise({DarkVine, Vine, Vine, Shoot}));
}

// Uses the stalk's own colours, so that a calyx and the stalk in its middle look like one growth.
Shape Greenery(const LeafForm& form) {
    return Leaf(form).Painted(Lengthwise({DarkVine, Vine, Shoot})).Glossy(0.35f);
}

// The stripes are as many as the ribs, so the two keep step round the body, and the 30 sides
// divide evenly among them, 6 to a rib. The pepper (32 and 4), the onion (44 and 11) and the
// pumpkin (60 and 10) keep the same rule; without it some ribs would be cut more coarsely than
// others.
Model Tomato() {
    constexpr Color Red = Color::Hex(0xF0301E);
    const Shape body =
        Lathe({{0, 0.18f}, {0.43f, 0.29f}, {0.58f, 0.66f}, {0.35f, 1}, {0, 0.98f}}, {.sides = 30, .steps = 3})
            .Ribbed(5, 0.13f)
            .Painted(Plump(Stripes(Red, 0xD01C1C, 5)))
            .Glossy(0.7f);
    // Six sepals stand 60 degrees apart, so the later turn of 30 shifts them by half a gap. That
    // turn comes before the stalk is added, which therefore keeps its plain backward bend.
    const Shape sepals =
        Greenery({.length = 0.43f, .width = 0.19f, .rise = 36, .droop = 48, .cup = -0.4f, .rows = 4}).Ring(6);
    return Assemble({
        .body = body,
        .trimming = (sepals.Turned(0, 30, 0) + Stalk(0.22f, 0.045f)).Turned(-4, 0, 0).Moved(0, 1, -0.07f),
        .face = {.temper = Tempers::Furious,
                 .from = {0, 0.6f, 0},
                 .tilt = 28,
                 .eyeRadius = 0.165f,
                 .skin = Red,
                 .iris = Vine},
        .legs = {.color = Vine, .shoes = DarkVine},
        .arms = {.height = 0.56f, .length = 0.24f, .color = Vine, .hands = Glove},
    });
}

Model Carrot() {
    constexpr Color Orange = Color::Hex(0xFF8418);
    const Outline profile{{0, 0.08f},     {0.1f, 0.24f}, {0.23f, 0.48f}, {0.35f, 0.76f},
                          {0.39f, 1.02f}, {0.27f, 1.2f}, {0, 1.24f}};

    // The lathe and the spacing of the ring points must agree on this, so that a ring's straight
    // pieces keep step with the root's flat faces. A side is about 25.7 degrees and half a turn is
    // 7 whole sides; an odd number would put the rings at the back half a side out.
    constexpr int Sides = 14;
    constexpr float SideDegrees = 360.0f / Sides;
    const Shape root = Lathe(profile, {.sides = Sides}).Painted(Plump(Orange)).Glossy(0.35f);
    // The lower rings cross its front; those level with the face go round its back.
    const Shape rings = Several(7, [&](int i) {
        // Heights run from 0.28 to 1.15. Odd rings are shifted by one side so that the ends do not
        // line up: ring 2 is centred on 180 degrees at y 0.57, ring 3 on about 205.7 at y 0.715.
        const float y = 0.28f + 0.145f * i, middle = (i < 2 ? 0 : 180) + (i % 2 ? SideDegrees : 0);
        Polyline ring;
        // Eleven points span 10 of the 14 sides, about 257 degrees, and leave some 103 open, which
        // on the upper rings falls towards the face. The points are probed outwards from the axis,
        // so the rings follow the profile when it is changed.
        for (int step = -5; step <= 5; ++step)
            ring.push_back(root.Skin({0, y, 0}, Around(middle + SideDegrees * step, 1)).position);
        return Tube(ring, {0, 0.024f, 0.024f, 0.024f, 0}, {.sides = 3, .steps = 1}).Painted(0xD2540C);
    });
    const Shape frond = Greenery({.length = 0.62f,
                                  .width = 0.2f,
                                  .widestAt = 0.68f,
                                  .roundness = 0.5f,
                                  .rise = 66,
                                  .droop = 62,
                                  .cup = -0.4f,
                                  .ripple = 0.012f,
                                  .rows = 7});
    // The five yaws run from 70 to 290 degrees and leave 140 open. The smaller sixth frond has no
    // yaw and so stands in the middle of that gap.
    const Shape plume = Several(5, [&](int i) { return frond.Turned(0, 70 + 55.0f * i, 0); }) +
                        frond.Turned(-30, 0, 0).Scaled(0.8f);
    // The plume is set at 1.21, a little under the root's top of 1.24, so that the fronds grow out
    // of the flesh. The rings need no move, as they were probed on the root where it stands.
    return Assemble({
        .body = root,
        .trimming = rings + plume.Turned(20, 0, 0).Moved(0, 1.21f, 0),
        .face = {.temper = Tempers::Manic,
                 .from = {0, 0.86f, 0},
                 .tilt = 14,
                 .eyeRadius = 0.15f,
                 .eyeSpacing = 1,
                 .skin = Orange,
                 .iris = Color::Hex(0x2E8ED8),
                 .brows = DarkVine},
        .legs = {.hip = {0.13f, 0.45f, 0.02f}, .thickness = 0.05f, .color = Orange, .shoes = Boot},
        .arms = {.height = 0.66f,
                 .length = 0.27f,
                 .thickness = 0.045f,
                 .spread = 75,
                 .color = Orange,
                 .hands = Glove},
        .lean = 24,
        .scale = 0.92f,
    });
}

Model Eggplant() {
    constexpr Color Purple = Color::Hex(0x8A3CC4);
    // Pushes points sideways and back by the square of their height above 0.35, so the bend starts
    // without a crease. At the top, y 1.34, the factor is 0.98 and the shift about (0.137, 0,
    // -0.118). The hips, at 0.28, lie below the bend and still meet the body.
    const auto slouch = [](const Shape& shape) {
        return shape.Warped(
            [](Vec3 p) { return p + Vec3(0.14f, 0, -0.12f) * Square(std::max(0.0f, p.y - 0.35f)); });
    };
    const Outline profile{{0, 0.16f},     {0.32f, 0.22f}, {0.47f, 0.5f}, {0.39f, 0.82f},
                          {0.28f, 1.08f}, {0.21f, 1.26f}, {0, 1.34f}};
    const Shape body =
        Lathe(profile, {.sides = 18}).Painted(Upward({0x3E1A78, Purple, Purple, 0xB062DC})).Glossy(0.8f);
    const Shape cap = Greenery({.length = 0.46f, .width = 0.24f, .rise = 8, .droop = 85, .cup = -0.35f})
                          .Ring(6)
                          .Turned(0, 30, 0);
    // The cap is moved to its final height before it is bent, because the bend depends on y. Bent
    // at the origin first, it would hardly shift and would then sit beside the leaning tip.
    return Assemble({
        .body = slouch(body),
        .trimming = slouch((cap + Stalk(0.16f, 0.055f)).Moved(0, 1.36f, 0)),
        .face = {.temper = Tempers::Sly,
                 .from = {0, 0.64f, 0},
                 .tilt = 27,
                 .eyeRadius = 0.16f,
                 .eyeSpacing = 1.02f,
                 .skin = Color::Hex(0x9A50D0),
                 .iris = Color::Hex(0xE8A41E),
                 .brows = Color::Hex(0x241038)},
        .legs = {.hip = {0.19f, 0.28f, 0.03f}, .color = Vine, .shoes = Color::Hex(0xF0B830)},
        .arms = {.height = 0.6f, .length = 0.26f, .spread = 48, .color = Vine, .hands = Glove},
        .scale = 0.95f,
    });
}

/// A round leaf that cups a head of radius 1, centred `elevation` degrees up its front. Its top curls
/// outwards.
Shape CabbageLeaf(float elevation, float curl, Color blade) {
    // The blade is drawn flat with a radius of about 1, so this is also the number of degrees per
    // unit. At an elevation of 36 the midline runs from -20 to 92 degrees, just past the top of
    // the head.
    constexpr float Span = 56;  // degrees from its middle to its edge
    // Lays a point of the flat blade on the unit sphere: its direction from the middle gives the
    // axis, its distance the angle. The radius then grows by the curl, which the ramp holds at
    // zero at the foot. With a curl of 0.42, the top edge (0, 1) ends at radius 1.42 while the
    // bottom edge (0, -1) stays at 1 and hugs the head.
    const auto wrap = [=](Vec3 flat) {
        const Quat out = AngleAxis(Span * Length(flat), {-flat.y, flat.x, 0});
        return Euler(-elevation, 0, 0) * out *
               Vec3(0, 0, 1 + curl * SquaredLength(flat) * SmoothRamp(-0.9f, 0.8f, flat.y));
    };
    // The disc is stood up first because the wrap reads x and y. It is painted before it is
    // warped, so that the shades run along the flat blade and not by height on the head.
    const Shape leaf = Lathe({{1, 0}, {0.55f, 0}, {0, 0}}, {.sides = 16, .steps = 1})
                           .Ribbed(8, 0.1f)
                           .Turned(90, 0, 0)
                           .Painted(Upward({Shade(blade), blade, Lerp(blade, Color::Hex(0xD4F5A8), 0.3f)}))
                           .Warped(wrap);
    // Takes a line drawn on the flat blade and wraps it by the same rule, so veins follow any
    // change of curl or elevation. The factor 0.99 sinks the middle of the tube just under the
    // blade; the tube is thicker than that, even at its tip of 0.015, and still stands out.
    const auto vein = [&](Polyline line, float radius) {
        for (Vec3& point : line) point = wrap(point) * 0.99f;
        return Tube(line, {radius, radius, 0.015f}, {.sides = 3, .steps = 1, .ends = TubeEnds::Open})
            .Painted(Lerp(blade, Color::Hex(0xE8FAD0), 0.6f));
    };
    return leaf.TwoSided() + vein({{0, -0.55f, 0}, {0, 0, 0}, {0, 0.5f, 0}, {0, 0.82f, 0}}, 0.06f) +
           vein({{0, -0.15f, 0}, {0.39f, 0.3f, 0}, {0.52f, 0.54f, 0}}, 0.045f).Paired();
}

Model Cabbage() {
    constexpr Color Heart = Color::Hex(0xD8F2A4);
    constexpr Vec3 Middle{0, 0.64f, 0};
    const Shape head =
        Ellipsoid({0.47f, 0.45f, 0.46f}, 14).Painted(Upward({0x9CD880, Heart, 0xF4FCCC})).Glossy(0.45f);
    // The scales, 0.49 and 0.505, clear the head's widest radius of 0.47. They differ so that
    // where the two leaves meet, one lies over the other instead of flickering in the same
    // surface. Yaws of 122 and 238 leave the front to the face.
    const Shape hood = Several(2, [](int i) {
        return CabbageLeaf(36, 0.07f, Color::Hex(0x7CD070))
            .Scaled(0.49f + 0.015f * i)
            .Turned(0, 122 + 116.0f * i, 0);
    });
    // Leaf 0 is in front, and the elevations mirror each other round it: 1 matches 4, and 2
    // matches 3. The front leaf sits lowest and curls least, which keeps it under the face, while
    // the back ones reach up to 36 degrees.
    const Shape ruff = Several(5, [](int i) {
        const float elevation[] = {-66, -44, -20, -20, -44};
        return CabbageLeaf(elevation[i], i ? 0.42f : 0.25f, Color::Hex(0x249C6C))
            .Scaled(0.48f)
            .Turned(0, 72.0f * i, 0);
    });
    // Head and leaves are built round the origin, where turning and scaling keep them concentric,
    // and are moved by the same Middle. The face starts from it too, so the three must go on
    // sharing it.
    return Assemble({
        .body = head.Moved(Middle),
        .trimming = (hood + ruff).Moved(Middle),
        .face = {.temper = Tempers::Sleepy,
                 .from = Middle,
                 .tilt = 35,
                 .eyeRadius = 0.155f,
                 .skin = Color::Hex(0xA8DC84),
                 .brows = DarkVine},
        .legs = {.hip = {0.2f, 0.28f, 0.08f}, .color = Heart, .shoes = Boot},
        .arms = {.height = 0.5f, .length = 0.32f, .spread = 72, .color = Vine, .hands = Glove},
        .lean = 8,
        .occlusion = 0.3f,
    });
}

/// A prize fighter, with gloves and a champion's belt.
Model BellPepper() {
    constexpr Color Yellow = Color::Hex(0xFFD416);
    constexpr Color Leather = Color::Hex(0xE02828);
    const Outline profile{{0, 0.3f},      {0.22f, 0.2f},  {0.39f, 0.36f}, {0.48f, 0.72f},
                          {0.52f, 1.02f}, {0.32f, 1.22f}, {0, 1.1f}};
    const Shape body = Lathe(profile, {.sides = 32})
                           .Ribbed(4, 0.2f)

                           .Painted(Plump(Stripes(Upward({0xFF9210, Yellow, Yellow}), 0xF08A0C, 4)))
                           .Glossy(0.8f);
    // Built round the origin and facing forwards, then set against the body at 0.42, the height of
    // the belt; the two numbers must change together. The widening comes after the turn, so it
    // acts across the belly. The star stands 0.055 forward to show on the plate.
    const Shape buckle =
        Cylinder(0.1f, 0.05f).Turned(90, 0, 0).Scaled({1.25f, 1, 1}).Painted(0xFFF0B0) +
        Extrusion(Star(5, 0.075f, 0.035f), 0.03f, 0.008f).Moved(0, 0, 0.055f).Painted(Leather);
    // It is set at 1.14, in the hollow of the pepper's top: the profile rises to 1.22 at radius
    // 0.32 and falls back to 1.1 on the axis.
    const Shape crest = Dome({0.2f, 0.08f, 0.2f}).Ribbed(6, 0.3f).Painted(Vine) + Stalk(0.3f, 0.065f);
    return Assemble({
        .body = body,
        .trimming = crest.Moved(0, 1.14f, 0) + Band(body, {0, 0.42f, 0}, 0.13f).Painted(0x2A3C8E) +
                    buckle.Glossy(0.8f).Against(body.Front(0, 0.42f)),
        .face = {.temper = Tempers::Grumpy,
                 .from = {0, 0.8f, 0},
                 .tilt = 18,
                 .eyeRadius = 0.155f,
                 .skin = Yellow,
                 .iris = Leather},
        .legs = {.hip = {0.2f, 0.3f, 0.05f}, .color = Vine, .shoes = Leather},
        .arms = {.height = 0.78f,
                 .length = 0.32f,
                 .thickness = 0.06f,
                 .spread = 50,
                 .fist = 3,
                 .color = Vine,
                 .hands = Leather},
        .lean = 22,
        .scale = 1.6f,
    });
}

/// A radish cut-throat.
Model KnifeKeeper() {
    // Static, so that the lambda for the leaves can use it without a capture.
    static constexpr Color Pink = Color::Hex(0xF02C72);
    const Outline profile{{0, 0.1f},      {0.1f, 0.22f},  {0.35f, 0.42f},
                          {0.48f, 0.74f}, {0.36f, 1.06f}, {0, 1.18f}};
    const Shape body = Lathe(profile, {.sides = 22, .steps = 3})
                           .Painted(Upward({Glove, Glove, 0xF8709E, Pink, Pink, 0xFF5086}))
                           .Glossy(0.6f);
    // Yaws are 95, 180 and 265, so the face stays clear. The middle leaf, at the back, rises at 92
    // degrees, just past upright, and stands above its neighbours at 72.
    const Shape leaves = Several(3, [](int i) {
        return Leaf({.length = 0.85f,
                     .width = 0.38f,
                     .widestAt = 0.7f,
                     .roundness = 0.7f,
                     .rise = i == 1 ? 92.0f : 72.0f,
                     .droop = 55,
                     .cup = -0.35f,
                     .ripple = 0.02f,
                     .rows = 9,
                     .columns = 4})
            .Painted(Lengthwise({Pink, Vine, Vine, Shoot, Shoot}))
            .Turned(0, 95 + 85.0f * i, 0);
    });
    // The knot's place is found by a probe to the side and back, just under the band, so that it
    // stays on the skin if the profile changes.
    const Shape bandana =
        Band(body, {0, 0.99f, -0.03f}, 0.1f, 22) + Knot().Against(body.Skin({0, 0.95f, 0}, {-1, 0, -0.6f}));
    const Shape tail =
        Tube({{0, 0.18f, 0}, {0, 0.13f, -0.14f}, {0.05f, 0.24f, -0.42f}, {0.1f, 0.42f, -0.52f}},
             {0.06f, 0.008f})
            .Painted(Glove);
    // A copy of the preset, so the changes below stay with the radish; the pumpkin uses the same
    // preset as it is.
    Temper temper = Tempers::Wicked;
    temper.mouthWidth = 2.8f;
    temper.gape = 0.85f;
    temper.cocked = 0.15f;
    temper.teeth = Teeth::Row;
    return Assemble({
        .body = body,
        .trimming = leaves.Moved(0, 1.14f, -0.03f) + bandana.Painted(0x22285A) + tail,
        .face = {.temper = temper,
                 .from = {0, 0.7f, 0},
                 .tilt = 18,
                 .eyeRadius = 0.145f,
                 .mouthDrop = 1.55f,
                 .skin = Pink,
                 .iris = Vine},
        .legs = {.hip = {0.18f, 0.38f, 0.02f}, .color = Glove, .shoes = Color::Hex(0x22285A)},
        .arms = {.height = 0.66f, .spread = 65, .color = Pink, .hands = Glove},
        .held = Knife().Scaled(1.15f).Turned(-30, 0, -18),
        .lean = 22,
        .scale = 1.55f,
    });
}

/// An onion who takes himself for a great chef.
Model ToqueKeeper() {
    constexpr Color Gold = Color::Hex(0xFAC468);
    // Unlike the other profiles here, this one stops at radius 0.1 and does not close on the axis.
    // The toque is set at 1.06, below that end at 1.24, and so comes down over it.
    const Outline profile{{0, 0.2f},      {0.36f, 0.26f}, {0.57f, 0.56f},
                          {0.46f, 0.88f}, {0.2f, 1.1f},   {0.1f, 1.24f}};
    const Shape body = Lathe(profile, {.sides = 44})
                           .Ribbed(11, 0.035f)
                           .Painted(Plump(Stripes(Gold, 0xD8803A, 11)))
                           .Glossy(0.55f);
    // Kept in a variable because it is needed twice: by Assemble, and by OnFace, which places the
    // moustache and nose in the face's own measure. They move with the face when its start or tilt
    // is changed. The mouth is dropped by 2.1 to leave them room at -1.35.
    const Face face{.temper = Tempers::Haughty,
                    .from = {0, 0.58f, 0},
                    .tilt = 30,
                    .eyeRadius = 0.15f,
                    .mouthDrop = 2.1f,
                    .skin = Gold,
                    .iris = Color::Hex(0x2E8ED8)};
    const Shape nose = Ellipsoid({0.07f, 0.06f, 0.07f}, 8).Moved(0, 0.06f, 0.04f).Painted(0xE8784A);
    const Shape roots =
        Tube({{0, 0.24f, 0.03f}, {0, 0.15f, 0.07f}, {0, 0.12f, 0.15f}}, {0.025f, 0}, {.sides = 4, .steps = 1})
            .Ring(6)
            .Painted(Glove);
    return Assemble({
        .body = body,
        .trimming = Toque().Scaled(1.1f).Turned(-8, 0, -9).Moved(0, 1.06f, -0.05f) +
                    (Moustache(face.brows) + nose).Against(OnFace(face, body, {0, -1.35f})) + roots,
        .face = face,
        .legs = {.color = Glove, .shoes = Boot},
        .arms = {.height = 0.7f, .length = 0.27f, .spread = 80, .color = Gold, .hands = Glove},
        .scale = 1.6f,
    });
}

/// A bib of checked cloth over the belly, below `top`.
Shape Apron(const Shape& body, float top) {
    constexpr int Columns = 9, Rows = 4;
    constexpr Color Checks[] = {Color::Hex(0xFFFFFF), Color::Hex(0x9CC8F8), Color::Hex(0x3878DC)};
    // Maps the cloth to space: x from 0 to 1 goes from -68 to 68 degrees round the body, y is 1 at
    // the waist and 0 at the hem. The cloth hangs from the waist's outline and ignores the belly
    // below it. With `top` at 0.6, the waist stands 0.025 off the skin, and the hem 0.125 out at y
    // 0.24. A y above 1 would put a negative number under the root.
    const auto cloth = [&](Vec2 at) {
        const Vec3 outwards = Around(Lerp(-68, 68, at.x), 1);
        const Vec3 waist = body.Skin({0, top, 0}, outwards).position;
        return waist + outwards * (0.025f + 0.1f * std::sqrt(1 - at.y)) - Vec3(0, 0.36f * (1 - at.y), 0);
    };
    // A cell is its own sheet so that its colour has hard edges, and neighbours compute their
    // common edge from the same numbers, so no crack opens. The parities of column and row add up
    // to an index from 0 to 2: cell 0 is white, cell 9 (column 0, row 1) pale, cell 10 (1, 1)
    // dark.
    const Shape checks = Several(Columns * Rows, [&](int i) {
        const Int2 cell{i % Columns, i / Columns};
        return Sheet(1, 1, [&](Vec2 uv) { return cloth((Vec2(cell) + uv) / Vec2(Columns, Rows)); })
            .Painted(Checks[cell.x % 2 + cell.y % 2]);
    });
    // One more than the columns, because the balls sit on the seams at the hem and both outer
    // edges need one.
    const Shape frill = Several(Columns + 1, [&](int i) {
        return Ellipsoid({0.075f, 0.04f, 0.075f}, 6).Moved(cloth({float(i) / Columns, 0}));
    });
    const Shape ties = Band(body, {0, top, 0}, 0.07f) + Knot().Against(body.Skin({0, top, 0}, Axis::Back));
    return (checks.Smooth().TwoSided() + frill + ties).Glossy(0.1f);
}

/// A potato housekeeper, who brooks no nonsense.
Model ApronKeeper() {
    constexpr Color Peel = Color::Hex(0xDCA868);
    const Shape body = Superellipsoid({0.5f, 0.56f, 0.43f}, 0.14f, 24)
                           .Tapered({1.08f, 1.04f, 0.86f})
                           .Roughened(0.035f, 0.4f, 4)
                           .Moved(0, 0.76f, 0)
                           .Painted(Plump(Mottled(Peel, 0xC08850, 0.2f)))
                           .Glossy(0.2f);
    // The larger of two bounds, so it is negative only where both hold: above y 0.7, clear of the
    // apron's top at 0.6, and behind z 0.02, away from the face. At y 1 and z -0.2 it gives -0.22;
    // at y 0.5 it gives 0.2 there.
    const Region bareSkin = [](const Vertex& vertex) {
        return std::max(0.7f - vertex.position.y, vertex.position.z - 0.02f);
    };
    const Shape dimples =
        Sprinkled(Dome({0.04f, 0.014f, 0.026f}, 6).Painted(0x70462A), body.Scatter(14, 3, bareSkin));
    // The leaves are moved to just under the stalk's tip, which for a height of 0.14 lies at
    // (0.035, 0.14, -0.042). A change of that height must be followed in the move.
    const Shape sprout = Stalk(0.14f, 0.03f) +
                         Greenery({.length = 0.24f, .width = 0.17f, .roundness = 0.7f, .rise = 45, .rows = 4})
                             .Ring(3)
                             .Moved(0.03f, 0.13f, -0.04f);
    Temper temper = Tempers::Furious;
    temper.mouthWidth = 2;
    temper.teeth = Teeth::Row;
    return Assemble({
        .body = body,
        .trimming = dimples + sprout.On(body.Top(0.06f, -0.04f)) + Apron(body, 0.6f),
        .face = {.temper = temper, .from = {0, 0.86f, -0.03f}, .tilt = 22, .eyeRadius = 0.15f, .skin = Peel},
        .legs = {.thickness = 0.065f, .color = Peel, .shoes = Color::Hex(0xD83848)},
        .arms =
            {.height = 0.76f, .thickness = 0.06f, .spread = 62, .color = Peel, .hands = Color::Hex(0xFF8CB0)},
        .held = WoodenSpoon().Turned(-15, 0, -16),
        .lean = 12,
        .scale = 1.65f,
    });
}

/// The king of the garden: a lantern's grin, a crown, and a mantle of his own leaves.
Model GiantPumpkin() {
    constexpr Color Orange = Color::Hex(0xFF7C14);
    // Sides, ribs and stripes all derive from this, so it can be changed alone.
    constexpr int Lobes = 10;
    const Outline profile{{0, 0.24f},     {0.44f, 0.2f},  {0.73f, 0.55f},
                          {0.64f, 0.95f}, {0.32f, 1.12f}, {0, 1.03f}};
    const Shape body = Lathe(profile, {.sides = 6 * Lobes, .steps = 4})
                           .Ribbed(Lobes, 0.11f)
                           .Painted(Plump(Stripes(Orange, 0xC2400C, Lobes)))
                           .Glossy(0.55f);
    // Yaws run from 84 to 276 and leave 168 degrees free for the face. Odd leaves sit 0.015
    // higher, so that neighbours overlap without sharing a surface. The move comes before the
    // turn, which puts the roots of the leaves on a small circle round the stalk.
    const Shape mantle = Several(5, [](int i) {
        return Greenery({.length = 0.76f,
                         .width = 0.38f,
                         .widestAt = 0.6f,
                         .roundness = 0.5f,
                         .rise = 36,
                         .droop = 85,
                         .cup = -0.45f,
                         .ripple = 0.022f,
                         .rows = 8,
                         .columns = 4})
            .Moved(0, 1.08f + 0.015f * (i % 2), 0.1f)
            .Turned(0, 84 + 48.0f * i, 0);
    });
    const Shape tendril =
        Tube(Helix({0.03f, 0.075f, 0.04f}, 0.42f, 2.6f), {0.022f, 0.01f}, {.sides = 5, .steps = 1})
            .Painted(Lengthwise({Vine, Shoot}))
            .Turned(-12, 0, -52)
            .Moved(0.24f, 1.12f, -0.08f);
    // Crown and stalk are tilted as one, so that the stalk keeps its place inside the crown.
    const Shape crown =
        (Crown().Scaled(1.25f) + Stalk(0.45f, 0.085f)).Turned(-4, 0, 7).Moved(0, 1.1f, -0.06f);
    return Assemble({
        .body = body,
        .trimming = mantle + tendril.Paired() + crown,
        .face = {.temper = Tempers::Wicked,
                 .from = {0, 0.6f, 0},
                 .tilt = 29,
                 .eyeRadius = 0.175f,
                 .eyeSpacing = 1.3f,
                 .mouthDrop = 1.45f,
                 .skin = Orange,
                 .iris = Color::Hex(0xD8280E),
                 .whites = Color::Hex(0xFFF2B0),
                 .brows = Color::Hex(0x1E4424),
                 .throat = Color::Hex(0x5A1008),
                 .sides = 24},
        .legs = {.hip = {0.3f, 0.3f, 0.1f},
                 .thickness = 0.085f,
                 .color = DarkVine,
                 .shoes = Color::Hex(0x5A2C8C)},
        .arms = {.height = 0.62f,
                 .length = 0.34f,
                 .thickness = 0.068f,
                 .spread = 58,
                 .fist = 2.3f,
                 .color = DarkVine,
                 .hands = Color::Hex(0x5A2C8C)},
        .scale = 4.85f,
    });
}

// Radius and height are sizes after the model's own scale, so a new scale must be followed here.
// The onion's widest ring, 0.57, at scale 1.6 gives 0.91, against a radius of 0.9. The pumpkin's
// 0.73 at 4.85 gives 3.54, and 0.7 of that is near its 2.4.
constexpr MonsterLook Looks[] = {
    {.record = "Tomato", .model = {"potager/tomato", Tomato}, .radius = 0.55f, .height = 1.2f},
    {.record = "Carrot", .model = {"potager/carrot", Carrot}, .radius = 0.36f, .height = 1.46f},
    {.record = "Eggplant", .model = {"potager/eggplant", Eggplant}, .radius = 0.45f, .height = 1.4f},
    {.record = "Cabbage", .model = {"potager/cabbage", Cabbage}, .radius = 0.58f, .height = 1.17f},
    {.record = "BellPepper", .model = {"potager/bell-pepper", BellPepper}, .radius = 0.8f, .height = 2.23f},
    {.record = "KnifeKeeper",
     .model = {"potager/knife-keeper", KnifeKeeper},
     .radius = 0.75f,
     .height = 2.53f},
    {.record = "ToqueKeeper", .model = {"potager/toque-keeper", ToqueKeeper}, .radius = 0.9f, .height = 2.7f},
    {.record = "ApronKeeper",
     .model = {"potager/apron-keeper", ApronKeeper},
     .radius = 0.85f,
     .height = 2.55f},
    // A live boss is shown at 0.7 while its radius stays as it is, so this one is that of the smaller body.
    {.record = "GiantPumpkin",
     .model = {"potager/giant-pumpkin", GiantPumpkin},
     .radius = 2.4f,
     .height = 7.5f},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const MonsterLook> PotagerMonsters() {
    return Looks;
}

}  // namespace pelmora
