/*
 * Furnishes the place with camp gear, a market stall, bunting, tools, a scarecrow and a beehive.
 * Models are assembled at the origin from kit shapes and the shared carpentry; tent and stall also
 * draw on StripedCloth, and the stall and the apple crate on Crate. Round and Oblong then wrap
 * most recipes in a solid Prop with a circular or a rectangular footprint, which is given by hand
 * and has to follow the model when that changes.
 */
#include "content/islands/potager/furniture.h"

#include "content/islands/potager/carpentry.h"
#include "content/kit/kit.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

constexpr int Canvas = 0xFFF4DC, Red = 0xEC4838, Teal = 0x3AA8B4, Straw = 0xF4CC58, Iron = 0x565C70;

/// Cloth in stripes that run along v.
Shape StripedCloth(int stripes, int color, const std::function<Vec3(Vec2)>& point) {
    // Each stripe is a sheet of its own, so colours meet at a hard edge. The sheet's u is squeezed
    // into its share of the whole: halfway across stripe 2 of 7 gives 2.5 / 7 = 0.36, and point
    // sees one cloth from 0 to 1. Even stripes take the colour and odd ones the canvas.
    return Several(stripes,
                   [&](int i) {
                       return Sheet(1, 4,
                                    [&](Vec2 uv) {
                                        return point({(i + uv.x) / stripes, uv.y});
                                    })
                           .Painted(i % 2 ? Canvas : color);
                   })
        .TwoSided()
        .Glossy(0.1f);
}

Model MakeTent() {
    // Here u goes full circle and v climbs from the eaves at 1.2 to the tip at 2.5; the power of
    // 1.5 makes the roof sag. The count is even so that the colours still alternate where the
    // circle closes.
    const Shape roof = StripedCloth(14, Teal, [](Vec2 uv) {
        return Around(360 * uv.x, 1.6f * (1 - uv.y), 1.2f + 1.3f * std::pow(uv.y, 1.5f));
    });
    // The wall stops short of a full circle, leaving an entrance 68 degrees wide at the foot and
    // 16 at the top. An odd count puts a coloured stripe on both sides of it.
    const Shape wall = StripedCloth(13, Teal, [](Vec2 uv) {
        const float opening = Lerp(34, 8, uv.y);
        return Around(Lerp(opening, 360 - opening, uv.x), Lerp(1.5f, 1.35f, uv.y), 1.25f * uv.y);
    });
    // The extra turn is half the step of 360 / 14 between scallops.
    const Shape scallops = Ellipsoid({0.34f, 0.17f, 0.06f}, 6)
                               .Painted(0xFFC838)
                               .Moved(0, 1.17f, 1.55f)
                               .Turned(0, 180.0f / 14, 0)
                               .Ring(14);
    const Shape flag =
        Post(0.55f, 0.04f) + Polygon({{0, 0.2f}, {0.6f, 0.36f}, {0, 0.54f}}).TwoSided().Painted(Red);
    // Turning the wall alone swings the entrance aside; the roof is closed all round. The flag's
    // foot starts at 2.38, below the tip at 2.5, so no gap shows.
    return roof + wall.Turned(0, -35, 0) + scallops + flag.Moved(0, 2.38f, 0) +
           Disc(1.35f).Painted(0x5A3A3C).Moved(0, 0.03f, 0);
}

/// Under a metre high, or the world would clear it from the corridor that the camp lies in.
Model MakeCauldron() {
    const Shape stones = Several(9, [](int i) {
        return Rock({0.22f, 0.17f, 0.2f}, i, 16).Painted(Plump(0xA8A498)).Moved(Around(40.0f * i, 0.8f));
    });
    // Seven steps of 51 degrees come to 357, near enough to a circle. Heights alternate between
    // 0.5 and 0.62.
    const Shape flames = Several(7, [](int i) {
        return Lathe({{0.08f, 0}, {0.17f, 0.14f}, {0, 0.5f + 0.12f * (i % 2)}}, {.sides = 5, .steps = 1})
            .Painted(Upward({0xFFB030, 0xF86010, 0xE02808}))
            .Turned(14, 51.0f * i, 0)
            .Moved(Around(51.0f * i, 0.44f));
    });
    const Shape pot =
        Lathe({{0.2f, 0}, {0.48f, 0.2f}, {0.44f, 0.52f}}, {.sides = 12}).Painted(Plump(0x44485C)) +
        Torus(0.45f, 0.06f, 12, 5).Painted(Iron).Moved(0, 0.52f, 0) +
        Disc(0.44f).Painted(Outward({0xFFD458, 0xF09828})).Moved(0, 0.47f, 0) +
        Dome(Vec3(0.08f), 5).Painted(0x58B038).Moved(0.2f, 0.47f, 0).Ring(3) +
        Capsule({0.1f, 0.45f, 0}, {0.7f, 0.6f, 0.2f}, 0.04f, 4).Painted(Timber());
    // The pot is raised over the fire after it is complete. Its highest point is the end of the
    // spoon, at 0.6 + 0.04 + 0.22 = 0.86, which keeps within the metre.
    return stones + flames.Glowing(0.7f) + pot.Moved(0, 0.22f, 0);
}

Model MakeLogSeat() {
    // The pale wood goes wherever the distance from the axis is under 0.21, which picks out the
    // sawn ends and spares the bark at 0.26. That test reads the log while it still stands along
    // y, so the painting must precede the turn.
    return Cylinder(0.26f, 1.4f, 0.04f, 8)
        .Painted(DarkTimber())
        .PaintedIn([](const Vertex& vertex) { return Length(XZ(vertex.position)) - 0.21f; }, 0xF0CC90)
        .Turned(0, 0, 90)
        .Moved(0.7f, 0.22f, 0);
}

Shape Crate(int produce) {
    const Shape sides = Plank({0.8f, 0.4f, 0.08f}, 3).Moved(0, 0, 0.36f).Ring(4);
    // One piece sits on top at 0.44 and the other six lie round it, 60 degrees apart and 0.1
    // lower.
    const Shape heap = Several(7, [&](int i) {
        return Dome({0.15f, 0.17f, 0.15f}, 6)
            .Painted(Plump(produce))
            .Glossy(0.6f)
            .Moved(i ? Around(60.0f * i, 0.22f, 0.34f) : Vec3(0, 0.44f, 0));
    });
    // A disc of four sides is a square, and the 45 degrees line it up with the walls. Its radius
    // of 0.46 gives half a side of 0.325, just enough to meet their inner faces at 0.32.
    return sides + heap + Disc(0.46f, 4).Turned(0, 45, 0).Painted(0x5A3420).Moved(0, 0.33f, 0);
}

Model MakeHamper() {
    // The profile climbs the outside to 0.34, steps in over the rim and drops to the middle at
    // 0.26, so the basket has a visible inside.
    const Shape basket =
        Lathe({{0.32f, 0}, {0.44f, 0.34f}, {0.38f, 0.34f}, {0, 0.26f}}, {.sides = 10, .steps = 1})
            .Painted(Timber(4)) +
        Tube(Arc(0.41f, 0, 180, 5), 0.035f, {.sides = 4, .steps = 1})
            .Painted(DarkTimber())
            .Moved(0, 0.32f, 0) +
        Capsule({-0.15f, 0.3f, 0.15f}, {0.2f, 0.6f, -0.45f}, 0.11f, 6).Painted(Plump(0xF0B868));
    const Shape pie = Disc(0.42f).Painted(0x7CC0E8) +
                      Dome({0.32f, 0.12f, 0.32f}, 10).Painted(Outward({0xB02848, 0xC83050, 0xF0B868}));
    return basket + pie.Moved(0.75f, 0.03f, 0.7f);
}

Model MakeStall() {
    // The cloth runs from x 1.4 to -1.4 and falls from 2.3 at the back to 1.8 at the front, more
    // steeply as it goes.
    const Shape awning = StripedCloth(7, Red, [](Vec2 uv) {
        return Vec3(2.8f * (0.5f - uv.x), 2.3f - 0.5f * Square(uv.y), Lerp(-0.95f, 0.15f, uv.y));
    });
    // One lobe under each stripe: a stripe is 2.8 / 7 = 0.4 wide, so the middles go from 1.2 down
    // to -1.2. Count, direction and order of colours must agree with the awning.
    const Shape fringe = Several(7, [](int i) {
        return Ellipsoid({0.2f, 0.17f, 0.04f}, 6)
            .Painted(i % 2 ? Canvas : Red)
            .Moved(1.2f - 0.4f * i, 1.78f, 0.15f);
    });
    constexpr int Produce[] = {0xF43424, 0xA8DC48, 0xFFA020};
    // Crates stand at -0.84, 0 and 0.84 and tip 14 degrees forward to show what is in them.
    const Shape wares = Several(
        3, [&](int i) { return Crate(Produce[i]).Turned(14, 0, 0).Moved(0.84f * (i - 1), 0.62f, 0.35f); });
    return Plank({2.6f, 0.65f, 1.2f}, 5) +
           (Post(2.25f, 0.07f).Moved(1.3f, 0, -0.8f) + Post(1.85f, 0.07f).Moved(1.3f, 0, 0)).Paired() +
           awning + fringe + wares;
}

Model MakeBunting() {
    constexpr float Half = 2.9f;
    constexpr int Colors[] = {Red, 0xFFD038, Teal, Canvas, 0xFF8FBC};
    // Hangs at 2.25 in the middle and rises to 2.75 at the posts. The flags take their places from
    // the same curve and so stay on the line.
    const auto cord = [&](float x) { return Vec3(x, 2.25f + 0.5f * Square(x / Half), 0); };
    // Eleven flags from -2.4 to 2.4, inside the posts at 2.9. The remainder by 5 matches the
    // number of colours.
    const Shape flags = Several(11, [&](int i) {
        return Polygon({{-0.2f, 0}, {0.2f, 0}, {0, -0.5f}})
            .TwoSided()
            .Painted(Colors[i % 5])
            .Turned(40, 0, 0)
            .Moved(cord(0.48f * (i - 5)));
    });
    const Shape line = Tube({cord(-Half), cord(-Half / 2), cord(0), cord(Half / 2), cord(Half)}, 0.022f,
                            {.sides = 3, .steps = 2});
    const Shape post = Post(2.9f, 0.09f);
    // In parts, because the lightest preset gives whatever is both tall and wide one blob of its whole width.
    Model bunting(flags + line.Painted(Canvas));
    // The second post is copied from this one by name, so this one has to be added first. Both are
    // built at the origin and placed by their pivots.
    bunting.Add({.name = "PoteauEst", .pivot = {Half, 0, 0}}, post);
    return bunting.AddCopy({.name = "PoteauOuest", .pivot = {-Half, 0, 0}}, "PoteauEst");
}

/// It hangs to one side of its post, where it shows from above.
Model MakeLantern() {
    const Shape crook = Tube({{}, {0, 1.3f, 0}, {0.16f, 1.85f, 0}, {0.5f, 1.8f, 0}}, {0.09f, 0.05f},
                             {.sides = 5, .steps = 2});
    // The red cap ends at 1.45 + 0.2 + 0.14 = 1.79 and so meets the tip of the crook at 1.8.
    const Shape globe =
        Ellipsoid({0.25f, 0.23f, 0.25f}, 10).Painted(Upward({0xFF9830, 0xFFC858})).Glowing(0.75f) +
        Cone(0.11f, 0.14f, 6).Painted(Red).Moved(0, 0.2f, 0);
    return crook.Painted(DarkTimber()) + globe.Moved(0.52f, 1.45f, 0);
}

Model MakeSignpost() {
    const Shape arrow = Extrusion(
        {{-0.45f, -0.16f}, {0.35f, -0.16f}, {0.58f, 0}, {0.35f, 0.16f}, {-0.45f, 0.16f}}, 0.09f, 0.02f);
    // Both boards are one arrow; the half turn about y makes the lower one point the other way.
    return Post(1.6f, 0.09f) + arrow.Painted(Plump(0xFFD470)).Turned(-25, 0, 6).Moved(0.1f, 1.3f, 0.12f) +
           arrow.Painted(Plump(Red)).Turned(25, 180, 5).Moved(-0.1f, 0.85f, 0.14f);
}

Model MakeBarrel() {
    const Shape hoop = Torus(0.41f, 0.035f, 10, 3).Painted(Iron);
    // The hoops come to 0.2 and 0.7, either side of the widest part. The water lies at 0.86, a
    // little below the rim at 0.9.
    return Lathe({{0.34f, 0}, {0.44f, 0.45f}, {0.36f, 0.9f}, {0.36f, 0.9f}, {0.3f, 0.9f}}, {.sides = 10})
               .Painted(Timber(2)) +
           hoop.Row(2, {0, 0.5f, 0}).Moved(0, 0.45f, 0) +
           Disc(0.32f, 10).Painted(0x48B8E0).Glossy(0.8f).Moved(0, 0.86f, 0);
}

Model MakeWheelbarrow() {
    const Shape tub =
        Lathe({{0, 0}, {0.4f, 0}, {0.6f, 0.38f}, {0.54f, 0.38f}, {0, 0.15f}}, {.sides = 8, .steps = 1})
            .Scaled({0.85f, 1, 1.15f})
            .Painted(Plump(Teal))
            .Glossy(0.5f);
    // The first bar goes from the wheel back to the handle and the second is a leg down to the
    // ground. Paired makes the other side.
    const Shape frame = Capsule({0.1f, 0.26f, 0.75f}, {0.36f, 0.6f, -1.15f}, 0.045f, 4) +
                        Capsule({0.28f, 0.4f, -0.4f}, {0.3f, 0, -0.5f}, 0.04f, 4);
    // The wheel's centre is at 0.27, the sum of its radii 0.19 and 0.08, so it just touches the
    // ground.
    return tub.Moved(0, 0.36f, 0) + frame.Paired().Painted(Timber()) +
           Torus(0.19f, 0.08f, 10, 4).Painted(Iron).Turned(0, 0, 90).Moved(0, 0.27f, 0.78f) +
           PumpkinShape(0.36f, 0xFF8A1C, 6).Moved(0, 0.58f, 0);
}

Model MakeWateringCan() {
    // Body, spout and handle stay unpainted until they are joined, so one paint and one gloss
    // cover all three. The spout has three radii for two points: it narrows halfway and flares at
    // the mouth.
    return (Cylinder(0.2f, 0.38f, 0.04f, 8) +
            Tube({{0, 0.1f, 0.15f}, {0, 0.42f, 0.52f}}, {0.05f, 0.03f, 0.08f}, {.sides = 5, .steps = 2}) +
            Torus(0.17f, 0.03f, 8, 3).Turned(0, 0, 90).Moved(0, 0.3f, -0.16f))
        .Painted(Plump(0x58B4E8))
        .Glossy(0.7f);
}

/// A scarecrow stands taller than the chef: 3 m from its post to its hat, enough to be faded when he stands
/// behind it. Its ground reaches out under its arms, so that his chest never comes within its box.
constexpr Vec3 Towering{1.1f, 1.38f, 1.1f};

Model MakeScarecrow() {
    // The straw is built upright at the origin and tipped 80 degrees to stick out of the cuff
    // along the arm.
    const Shape arm = Capsule({0.15f, 1.3f, 0}, {0.68f, 1.36f, 0}, 0.13f, 6).Painted(Plump(Red)) +
                      Sprig(0.3f, 0.1f, 40, Straw).Ring(4).Turned(0, 0, -80).Moved(0.76f, 1.36f, 0);
    // The blue goes over the red below 1.05, where the trousers begin.
    const Shape body = Lathe({{0.36f, 0.55f}, {0.33f, 0.95f}, {0.26f, 1.4f}, {0, 1.5f}}, {.sides = 8})
                           .Painted(Plump(Red))
                           .PaintedIn(Below(1.05f), Plump(0x4878C8));
    const Shape face = Dome({0.045f, 0.03f, 0.055f}, 6)
                           .Painted(0x30202C)
                           .Turned(80, 0, 0)
                           .Moved(0.11f, 0.06f, 0.27f)
                           .Paired() +
                       Cone(0.05f, 0.2f, 5).Painted(0xFF8418).Turned(90, 0, 0).Moved(0, -0.03f, 0.27f) +
                       Tube({{-0.15f, -0.09f, 0.24f}, {0, -0.16f, 0.25f}, {0.15f, -0.09f, 0.24f}}, 0.018f,
                            {.sides = 3, .steps = 2})
                           .Painted(0x30202C);
    const Shape hat =
        Lathe({{0.48f, 0}, {0.24f, 0.06f}, {0.17f, 0.3f}, {0, 0.34f}}, {.sides = 10, .steps = 1})
            .TwoSided()
            .Painted(Plump(Straw));
    const Shape stuffing =
        Cone(0.07f, 0.3f, 3).Painted(Straw).Turned(150, 0, 0).Moved(0, 0.62f, 0.26f).Ring(9) +
        Torus(0.17f, 0.07f, 8, 4).Painted(Teal).Moved(0, 1.46f, 0);
    // Head, face and hat are tipped back together round the centre of the head and lifted
    // afterwards; the other way round, the tilt would swing them off the neck. The stretch by
    // Towering comes last, so the measures above are those before it.
    return (Post(0.8f, 0.06f) + body + stuffing + arm.Paired() +
            (Sphere(0.3f, 10).Painted(Plump(0xF0D8A8)) + face + hat.Turned(-12, 0, 8).Moved(0, 0.2f, -0.05f))
                .Turned(-22, 0, 0)
                .Moved(0, 1.72f, 0))
        .Turned(0, 0, 4)
        .Scaled(Towering);
}

Model MakeHayBale() {
    // The bale is 0.72 high and 0.84 deep, and the bands are 0.73 and 0.85, so they stand out by a
    // hair and do not sink into the straw.
    return Superellipsoid({0.7f, 0.36f, 0.42f}, 0.7f, 12)
               .Painted(Plump(Mottled(Straw, 0xE0A83C, 0.25f)))
               .Glossy(0.05f)
               .Moved(0, 0.34f, 0) +
           RoundedBox({0.06f, 0.73f, 0.85f}, 0.12f).Painted(0xB8642C).Row(2, {0.6f, 0, 0}).Moved(0, 0.34f, 0);
}

Model MakeBeehive() {
    // Taking off the square of i rounds the hive like a dome, with radii 0.33, 0.305, 0.23 and
    // 0.105. Coils 0.22 thick rise by 0.16 and therefore overlap.
    const Shape coils = Several(
        4, [](int i) { return Torus(0.33f - 0.025f * i * i, 0.11f, 10, 5).Moved(0, 0.5f + 0.16f * i, 0); });
    return Post(0.4f, 0.34f) + coils.Painted(Plump(0xFFC440)) +
           Sphere(0.09f, 6).Painted(0x4A2C1C).Moved(0, 0.56f, 0.38f);
}

constexpr Prop Round(ModelRecipe model, float radius) {
    return {.model = model, .radius = radius, .solid = true};
}

constexpr Prop Oblong(ModelRecipe model, Vec2 size) {
    return {.model = model, .size = size, .solid = true};
}

}  // namespace

constexpr Prop Tent = Round({"potager/tent", MakeTent}, 1.5f);
constexpr Prop Cauldron = Round({"potager/cauldron", MakeCauldron}, 0.85f);
constexpr Prop LogSeat = Oblong({"potager/log-seat", MakeLogSeat}, {1.4f, 0.5f});
constexpr Prop Hamper{.model = {"potager/hamper", MakeHamper}, .shade = 0.2f};
constexpr Prop Stall = Oblong({"potager/stall", MakeStall}, {2.7f, 1.5f});
// Bunting and hamper are written out because the two helpers would make them solid.
constexpr Prop Bunting{.model = {"potager/bunting", MakeBunting}, .shade = 0};
// The radius covers the post alone, not the globe that hangs 0.52 to the side.
constexpr Prop Lantern = Round({"potager/lantern", MakeLantern}, 0.15f);
constexpr Prop Signpost = Round({"potager/signpost", MakeSignpost}, 0.15f);

constexpr Prop AppleCrate =
    Oblong({"potager/apple-crate", [] { return Model(Crate(0xF43424)); }}, {0.8f, 0.8f});
constexpr Prop Barrel = Round({"potager/barrel", MakeBarrel}, 0.42f);
constexpr Prop Wheelbarrow = Oblong({"potager/wheelbarrow", MakeWheelbarrow}, {0.9f, 1.7f});
constexpr Prop WateringCan{
    .model = {"potager/watering-can", MakeWateringCan}, .radius = 0.2f, .shadeSpread = 0.25f};
constexpr Prop Scarecrow = Round({"potager/scarecrow", MakeScarecrow}, 0.8f);
constexpr Prop HayBale = Oblong({"potager/hay-bale", MakeHayBale}, {1.4f, 0.85f});
constexpr Prop Beehive = Round({"potager/beehive", MakeBeehive}, 0.42f);

}  // namespace pelmora::Potager
