/*
 * Models the town's snack monsters and lists them with their records, sizes and heights. Each
 * maker returns a body, its trimming, a temper and a face height; BringToLife measures that body,
 * fits face and limbs to it and scales the whole to the wanted height. The table at the end holds
 * functions that do this, so no shape is built until one of them is called. Makers work in the
 * snack's own units, with the body resting on or above the hips, and leave the final size to the
 * scale.
 */
#include "content/islands/ville/monsters.h"

#include "content/kit/kit.h"
#include "content/monsters/accessories.h"
#include "content/monsters/face.h"
#include "content/monsters/monster.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr int Red = 0xE8362C, Cheese = 0xFFCC38, Bun = 0xECA850, Lettuce = 0x6CC23C, Steel = 0xD4D8E4;
constexpr float Hips = 0.2f;      ///< Where a snack's body starts.
constexpr float Lean = 22;        ///< Back, about the waist, to meet the camera.
constexpr float GiantHeight = 5;  ///< Above it a face is finer.
constexpr float NormalHeight = 1.5f, EliteHeight = 2.7f, BossHeight = 7.5f;
constexpr float DonutHeight = 1.1f;  ///< It lies flat, and would be a giant if as tall as the others.
constexpr float DonutBrows = 0.04f;  ///< They rise above its icing.

/// A snack drawn about a metre across, upright round the y axis from `Hips` up, to which face and limbs fit
/// themselves.
struct Snack {
    // Face, skin colour and waist are all taken from this shape alone, so whatever carries the
    // face belongs here.
    Shape body;
    // It adds to the height that the scale is worked out from, but the face and the limbs take no
    // account of it.
    Shape trimming;
    Temper temper = Tempers::Cheerful;
    float faceHeight = 0.62f;  ///< Of a point inside the body.
};

/// Once it leans back about its waist.
float LeaningHeight(const Snack& snack) {
    // The waist is brought to the origin for the turn and added back after it, so that the snack
    // tips about its waist and not about its feet. Only body and trimming are measured, without
    // face or limbs.
    const float waist = 0.4f * snack.body.Extent().max.y;
    return (snack.body + snack.trimming).Moved(0, -waist, 0).Turned(-Lean, 0, 0).Extent().max.y + waist;
}

// The colour of the vertex closest to the point. Squared distances rank the same as true ones and
// spare the root. The shape must have at least one vertex, since the minimum of an empty range is
// undefined.
Color ColorNear(const Shape& shape, Vec3 point) {
    const auto distance = [&](const Vertex& vertex) { return SquaredLength(vertex.position - point); };
    return std::ranges::min(shape.Vertices(), {}, distance).color;
}

Model BringToLife(const Snack& snack, float height) {
    const Vec3 head{0, snack.faceHeight, 0};
    // Measured at the height of the face, so that a tapering body gets eyes to suit its width
    // there.
    const float halfWidth = snack.body.Skin(head, Axis::Right).position.x;
    // Read from the surface straight ahead of the head, because a body may have several colours: a
    // soda can is red at its foot but blue here, and its face and limbs follow the blue.
    const Color skin = ColorNear(snack.body, snack.body.Skin(head, Axis::Forward).position);
    const Color limbs = Shade(skin);
    // The eyes take 0.34 of the half width up to a limit of 0.155, reached at a half width of
    // about 0.46: a can of radius 0.38 gets 0.129, while the burger's bun is wide enough to meet
    // the limit. Of the heights in use only the boss's 7.5 is above GiantHeight and gets the finer
    // face. A snack that measures 1.5 when leaning and should stand 2.7 tall is scaled by 1.8.
    return Assemble({
        .body = snack.body,
        .trimming = snack.trimming,
        .face = {.temper = snack.temper,
                 .from = head,
                 .tilt = 18,
                 .eyeRadius = std::min(0.34f * halfWidth, 0.155f),
                 .skin = skin,
                 .sides = height > GiantHeight ? 24 : 14},
        .legs = {.hip = {0.17f, 0.36f, 0}, .color = limbs, .shoes = Color::Hex(0x5A3428)},
        .arms = {.height = snack.faceHeight - 0.06f,
                 .length = 0.25f,
                 .color = limbs,
                 .hands = Color::Hex(0xFFF6E6)},
        .lean = Lean,
        .occlusion = 0.45f,
        .scale = height / LeaningHeight(snack),
    });
}

/// The look of a snack brought to life at one of the heights above.
template <Snack (*Make)(), const float& Height>
constexpr MonsterLook Look(std::string_view record, std::string_view model, float radius) {
    // Maker and height are template arguments, so the lambda has nothing to capture. The height is
    // taken by reference, which needs a constant with static storage such as those at the top. It
    // serves twice, to scale the model and to fill the look's own height, which keeps the two
    // equal.
    return {record, {model, [] { return BringToLife(Make(), Height); }}, radius, Height};
}

// Bodies, which stand on the hips.

Shape Boxy(Vec3 radii, const Paint& paint) {
    // Raised by its own half height as well as the hips, so that its underside rests on them: a
    // half height of 0.42 spans 0.2 to 1.04.
    return Superellipsoid(radii, 0.6f).Moved(0, Hips + radii.y, 0).Painted(Plump(paint)).Glossy(0.4f);
}

/// The profile starts at y 0.
Shape Spun(const Outline& profile, const Paint& paint) {
    return Lathe(profile).Moved(0, Hips, 0).Painted(Plump(paint)).Glossy(0.5f);
}

// Trimmings, at a height on the y axis.

Shape Lump(float y, Vec3 radii, const Paint& paint) {
    return Ellipsoid(radii).Moved(0, y, 0).Painted(Plump(paint)).Glossy(0.5f);
}

Shape Hoop(float y, float radius, float thickness, const Paint& paint) {
    return Torus(radius, thickness, 14, 5).Moved(0, y, 0).Painted(Plump(paint));
}

/// Clear of its face and its underside.
Shape Dots(const Shape& body, int count, float radius, const Paint& paint) {
    const Region face = Ball(body.Skin(0, 10).position, 0.42f), underside = Below(Hips + 0.15f);
    // The smaller of the two values stands for both regions joined, and the minus turns that
    // inside out, so that dots land only outside both.
    const auto places =
        body.Scatter(count, 1, [&](const Vertex& at) { return -std::min(face(at), underside(at)); });
    return Sprinkled(Dome({radius, 0.7f * radius, radius}, 6).Painted(paint).Glossy(0.5f), places);
}

Shape Layer(float y, Vec3 size, const Paint& paint) {
    // The rounding follows the thickness and stays under half of it, so even a slice 0.025 thick
    // keeps a flat middle, with edges rounded by 0.01.
    return RoundedBox(size, 0.4f * size.y).Painted(Plump(paint)).Moved(0, y, 0);
}

Shape Frill(float y, float radius) {
    // The wave must go round a whole number of times, here nine, or the rim would show a step
    // where the angle jumps from pi to -pi. It rises and falls by 0.035.
    return Torus(radius, 0.06f, 36, 4)
        .Warped([](Vec3 at) { return at + Vec3(0, 0.035f * std::sin(9 * std::atan2(at.x, at.z)), 0); })
        .Painted(Plump(Lettuce))
        .Moved(0, y, 0);
}

Snack Fries() {
    // The fries fan out from 19 degrees on one side to -19.5 on the other, while odd and even ones
    // form two rows that lean apart. Their heights repeat as 0.48, 0.64, 0.56. They start at 0.9,
    // below the box's top at 1.04, which hides their lower ends.
    const Shape fries = Several(12, [](int i) {
        return Block({0.115f, 0.48f + 0.08f * (i * 2 % 3), 0.115f})
            .Painted(Upward({0xF0A828, 0xFFE060}))
            .Turned(i % 2 ? 14 : -4, 0, 19 - 3.5f * i)
            .Moved(0.058f * (i - 5.5f), 0.9f, i % 2 ? 0.1f : -0.1f);
    });
    return {Boxy({0.46f, 0.42f, 0.3f}, Red).Tapered({0.75f, 1.1f}).PaintedIn(Below(0.3f), 0xFFF4E0), fries,
            Tempers::Manic, 0.62f};
}

Snack HotDog() {
    const Shape sausage =
        Spun({{0, 0}, {0.22f, 0.1f}, {0.28f, 0.4f}, {0.28f, 0.8f}, {0.24f, 1.2f}, {0, 1.36f}}, 0xD05034);
    // A zigzag from 1.2 to 1.48, above the face. Each point is taken from the sausage's own front,
    // so the line follows its curve; all of them must stay below its tip at 1.56.
    Polyline mustard;
    for (int i = 0; i < 5; ++i)
        mustard.push_back(sausage.Front(i % 2 ? 0.09f : -0.09f, 1.2f + 0.07f * i).position);
    return {sausage,
            Capsule({0.3f, 0.48f, -0.12f}, {0.32f, 1.15f, -0.12f}, 0.22f, 10).Painted(Plump(Bun)).Paired() +
                Tube(mustard, 0.04f, {5, 2}).Painted(Cheese),
            Tempers::Sly, 0.82f};
}

Snack SodaCan() {
    // Each later paint covers the one before, so the order makes the bands: red up to 0.3, white
    // from there to 0.4, blue above, and steel from 1.12 to the lid at 1.2.
    const Shape can =
        Lathe({{0, 0}, {0.31f, 0}, {0.38f, 0.08f}, {0.38f, 0.5f}, {0.38f, 0.9f}, {0.31f, 1}, {0, 1}}, {16, 1})
            .Moved(0, Hips, 0)
            .Painted(Plump(0x2080F0))
            .PaintedIn(Below(0.4f), 0xFFFFFF)
            .PaintedIn(Below(0.3f), Red)
            .PaintedIn(Above(1.12f), Steel)
            .Glossy(0.8f);
    return {can,
            Hoop(1.21f, 0.31f, 0.03f, Steel) +
                Torus(0.08f, 0.025f, 8, 4).Painted(0x8890A8).Moved(-0.08f, 1.22f, 0.08f) +
                Tube({{0.12f, 1.15f, 0}, {0.14f, 1.45f, 0}, {0.38f, 1.54f, 0}}, 0.045f, {5, 1}).Painted(Red),
            Tempers::Cheerful, 0.72f};
}

Snack PizzaSlice() {
    // The taper leaves the slice narrow at the foot and wide at the top, so the face sits high, at
    // 0.88, where there is room for it.
    const Shape body = Boxy({0.58f, 0.56f, 0.16f}, Cheese).Tapered({0.15f, 0.72f, 1.2f});
    Shape toppings =
        Tube({{-0.58f, 1.24f, 0}, {0, 1.36f, 0}, {0.58f, 1.24f, 0}}, 0.14f, {8}).Painted(Plump(0xD88A3C));
    for (const Vec2 at : {Vec2(-0.41f, 1.05f), Vec2(0.41f, 1.05f), Vec2(0.04f, 0.44f)}) {
        // Laid on the front and then mirrored in z for the back. That fits because the body is the
        // same on both sides of z 0.
        const Shape slice = Dome({0.1f, 0.03f, 0.1f}, 8).Painted(Red).On(body.Front(at.x, at.y));
        toppings += slice + slice.Scaled({1, 1, -1});
    }
    return {body, toppings, Tempers::Furious, 0.88f};
}

Snack GlazedDonut() {
    // The last point repeats the first, which closes the ring and gives the hole its wall at
    // radius 0.2.
    const Shape body = Spun({{0.2f, 0.1f},
                             {0.42f, 0},
                             {0.62f, 0.2f},
                             {0.62f, 0.45f},
                             {0.42f, 0.68f},
                             {0.22f, 0.56f},
                             {0.2f, 0.1f}},
                            Bun)
                           .PaintedIn(Dripping(0.56f, 0.07f, 7), Plump(0xFF6CB0));
    constexpr int Sugar[] = {0xFFFFFF, 0x50D8F0, 0xFFE860};
    // Angles run from 45 to 305 degrees in steps of 20, which leaves the 100 degrees between the
    // last and the first bare. The radii alternate between 0.48 and 0.34, both between the hole at
    // 0.2 and the rim at 0.62, so that there is icing under each sprinkle.
    const Shape sprinkles = Several(14, [&](int i) {
        const Vec3 at = Around(45 + 20.0f * i, i % 2 ? 0.34f : 0.48f);
        return Dome({0.025f, 0.035f, 0.07f}, 5)
            .Painted(Sugar[i % 3])
            .Turned(0, 70.0f * i, 0)
            .On(body.Top(at.x, at.z));
    });
    return {body, sprinkles, Tempers::Sleepy, 0.44f};
}

/// The spit's cone of meat, widest at the top, packed from shaggy grilled slices, darker where they crisped.
Snack GiantKebab() {
    constexpr int Slices = 9;
    constexpr float Height = 1.04f, Slice = Height / Slices;
    // Added to the radius of each slice in turn, so that the cone's side is not a straight line.
    // It needs one entry for each slice.
    constexpr float Unevenness[Slices] = {0.01f, -0.015f, 0.02f, 0, -0.01f, 0.025f, -0.005f, 0.015f, 0};
    Outline profile{{0, 0}};
    // Each slice adds a groove near its bottom and a bulge 0.032 further out just past its middle.
    // For i = 4, y is 0.462 and the groove's radius 0.22 + 0.12 - 0.01 = 0.33, so the bulge
    // reaches 0.362. Heights must keep rising from point to point, or the surface would fold over
    // itself.
    for (int i = 0; i < Slices; ++i) {
        const float y = i * Slice, radius = 0.22f + 0.27f * y / Height + Unevenness[i];
        profile.insert(profile.end(), {{radius, y + 0.01f}, {radius + 0.032f, y + 0.55f * Slice}});
    }
    profile.insert(profile.end(), {{0.47f, Height + 0.03f}, {0.24f, Height + 0.08f}, {0, Height + 0.09f}});
    // Painted before it is roughened, so that the dark bands are worked out from the even heights
    // of the profile.
    const Shape meat = Lathe(profile, {.sides = 14, .steps = 1})
                           .Moved(0, Hips, 0)
                           .Painted(Plump([&](const PaintPoint& at) {
                               // How far up its own slice the point lies, from 0 to 1. The hips
                               // are taken off because the meat has already been moved. A groove
                               // lies at about 0.09 and turns dark, a bulge at 0.55 and stays
                               // light.
                               const float within = std::fmod((at.position.y - Hips) / Slice, 1.0f);
                               return Color::Hex(within < 0.3f ? 0x783818 : 0xC87034);
                           }))
                           .Roughened(0.03f, 0.14f, 3)
                           .Glossy(0.55f);
    // The spit runs through it, from the drip tray to a handle above a tomato and an onion.
    const Shape spit = Cylinder(0.035f, 0.75f, 0.01f, 6).Painted(Steel).Moved(0, 1.2f, 0) +
                       Torus(0.09f, 0.025f, 10, 4).Painted(Steel).Turned(90, 0, 0).Moved(0, 2.01f, 0) +
                       Cylinder(0.035f, 0.16f, 0.01f, 6).Painted(Steel).Moved(0, 0.04f, 0);
    // The spit is really two rods, one up from 1.2 and one below the hips; the gap between them is
    // hidden in the meat, which reaches 1.33.
    return {meat,
            spit + Lump(1.36f, {0.2f, 0.13f, 0.2f}, Red) + Lump(1.53f, {0.15f, 0.06f, 0.15f}, 0xF4E4F4) +
                Lump(1.63f, {0.1f, 0.08f, 0.1f}, Red) +
                Cylinder(0.44f, 0.05f).Painted(Steel).Moved(0, Hips, 0) + Frill(0.29f, 0.32f),
            Tempers::Grumpy, 0.8f};
}

/// A triangle cut from the club, point up, with its fillings in bands across the cut.
Snack ClubSandwich() {
    constexpr float Base = 0.64f, Apex = 1.1f, Depth = 0.78f;
    constexpr int Toast = 0xF4DCA4, Crust = 0xC8843C;
    // Follows the straight sides of the triangle, before its corners are rounded: 0.64 at the
    // hips, 0.54 at y 0.37, and 0 at the apex.
    const auto halfWidthAt = [](float y) { return Base * (1 - (y - Hips) / Apex); };
    // Bottom to top: the height where each filling starts, and its colour.
    constexpr std::pair<float, int> Fillings[] = {{0.34f, Lettuce}, {0.4f, Red},      {0.48f, Cheese},
                                                  {0.53f, Toast},   {0.9f, 0xF89098}, {0.97f, Lettuce},
                                                  {1.02f, Toast}};
    Shape body = Extrusion(RoundCorners({{-Base, 0}, {Base, 0}, {0, Apex}}, 0.12f), Depth, 0.07f)
                     .Subdivided(0.3f)
                     .Moved(0, Hips, 0)
                     .Painted(Plump(Toast))
                     .PaintedIn(Below(Hips + 0.14f), Plump(Crust));
    // Each colour covers everything above its height until the next one replaces it, so the list
    // must stay in rising order. Red, for one, is left with 0.4 to 0.48.
    for (const auto [y, color] : Fillings) body = body.PaintedIn(Above(y), Plump(color));
    body = body.Glossy(0.35f);
    // The lettuce and the ham spill out at the sides.
    const auto spill = [&](float y, float thick, int color) {
        // Wider than the cut by 0.05 at either side and deeper by 0.03 at front and back. At y
        // 0.37 that makes 2 * 0.541 + 0.1 = 1.18 across.
        return Layer(y, {2 * halfWidthAt(y) + 0.1f, thick, Depth + 0.06f}, color);
    };
    const Shape pick =
        Cylinder(0.02f, 0.45f, 0.005f, 5).Painted(0xF0D8A0).Moved(0, Hips + Apex - 0.15f, 0) +
        Lump(Hips + Apex + 0.12f, {0.09f, 0.11f, 0.09f}, 0x70902C) +
        Polygon({{0, 1.52f}, {0.26f, 1.59f}, {0, 1.66f}}).TwoSided().Painted(Red).Moved(0, 0.07f, 0);
    return {body, spill(0.37f, 0.05f, Lettuce) + spill(0.935f, 0.06f, 0xF89098) + pick, Tempers::Haughty,
            0.6f};
}

Snack MaxiBurger() {
    // The upper bun alone is the body, so the face sits on it; everything beneath counts as
    // trimming.
    const Shape bun =
        Lathe({{0, 0.66f}, {0.56f, 0.67f}, {0.64f, 0.8f}, {0.54f, 1.12f}, {0.28f, 1.3f}, {0, 1.34f}}, {28, 3})
            .Painted(Plump(0xECA040))
            .Glossy(0.55f);
    // Whatever lies further than 0.64 from the middle sinks by the excess: the corners, at 0.79,
    // hang 0.15, while the middles of the sides, at 0.56, stay level. It is subdivided first
    // because the warp moves vertices, and a plain slab has none between its edges.
    const Shape cheese =
        Layer(0, {1.12f, 0.025f, 1.12f}, Cheese)
            .Subdivided(0.25f)
            .Warped([](Vec3 at) { return at - Vec3(0, std::max(0.0f, Length(XZ(at)) - 0.64f), 0); })
            .Turned(0, 45, 0)
            .Moved(0, 0.55f, 0);
    const auto slice = [](float y, float radius, float height, const Paint& paint) {
        return Cylinder(radius, height, 0.4f * height, 24).Painted(Plump(paint)).Moved(0, y, 0);
    };
    // The layers overlap a little so that no gap shows: the lower bun ends at 0.36 and the meat
    // starts at 0.35. The crown is part of the trimming, so the boss's height includes it.
    return {bun,
            slice(Hips, 0.6f, 0.16f, Bun) + slice(0.35f, 0.66f, 0.18f, Mottled(0x74381C, 0x502410, 0.1f)) +
                cheese + slice(0.56f, 0.63f, 0.07f, Red) + Frill(0.65f, 0.62f) +
                Dots(bun, 34, 0.026f, 0xFFF4D0) + Accessories::Crown().Moved(0, 1.28f, 0),
            Tempers::Furious, 0.88f};
}

}  // namespace

std::span<const MonsterLook> VilleMonsters() {
    // The donut is written out because its two heights differ: the body is scaled to 1.1 - 0.04 =
    // 1.06, and the brows make up the rest of the 1.1 that the look states.
    static constexpr MonsterLook Looks[] = {
        Look<Fries, NormalHeight>("Fries", "ville/fries", 0.5f),
        Look<HotDog, NormalHeight>("HotDog", "ville/hot-dog", 0.5f),
        Look<SodaCan, NormalHeight>("SodaCan", "ville/soda-can", 0.5f),
        Look<PizzaSlice, NormalHeight>("PizzaSlice", "ville/pizza-slice", 0.5f),
        {"GlazedDonut",
         {"ville/glazed-donut", [] { return BringToLife(GlazedDonut(), DonutHeight - DonutBrows); }},
         0.6f,
         DonutHeight},
        Look<GiantKebab, EliteHeight>("GiantKebab", "ville/giant-kebab", 0.85f),
        Look<ClubSandwich, EliteHeight>("ClubSandwich", "ville/club-sandwich", 0.85f),
        Look<MaxiBurger, BossHeight>("MaxiBurger", "ville/maxi-burger", 2.0f),
    };
    // The span only points at the table, which is static and so outlives the call.
    return Looks;
}

}  // namespace pelmora
