#include "content/islands/foret/props.h"

#include "content/islands/foret/plan.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Foret {
namespace {

using namespace Kit;

constexpr int Moss = 0x74B848, Bark = 0x94603E, DarkBark = 0x5A3828, Sapwood = 0xE8C488, Cream = 0xF6ECD4;
constexpr int Cyan = 0x40DCFF, Violet = 0xA868FF, Pink = 0xFF70C8, Amber = 0xFFC048;

Paint MossyBark() {
    return Topped(Plump(Bark), Moss, 0.1f);
}

Shape Roots(int count, float reach, float girth) {
    RandomStream random(count);
    return Several(count, [&](int i) {
        const float length = reach * random.Range(0.8f, 1.1f), bend = length * random.Range(-0.2f, 0.2f);
        return Tube({{0, girth * 3, length * 0.15f},
                     {0, girth * 1.1f, length * 0.42f},
                     {bend, girth * 0.4f, length * 0.72f},
                     {-bend * 0.5f, -0.05f, length}},
                    {girth * 1.1f, girth, girth * 0.6f, girth * 0.2f},
                    {.sides = 5, .steps = 1, .ends = TubeEnds::Open})
            .Painted(MossyBark())
            .Turned(0, 360.0f * (i + 0.5f) / count, 0);
    });
}

constexpr int BoleSides = 16;
constexpr float BoleTwist = 35;

Shape Bole(const Outline& profile) {
    return Lathe(profile, {.sides = BoleSides, .steps = 1})
        .Ribbed(BoleSides / 2, 0.16f)
        .Painted(Plump(Stripes(Bark, DarkBark, 8), 0.6f))
        .Twisted(BoleTwist);
}

/// The foot of a bole up to `height`, closed by a sawn face: what stays of a tree among its roots while the
/// fading of tall decor takes its trunk away, so that it leaves a stump and not a hole.
Shape Stump(const Outline& profile, float height) {
    const auto above = std::ranges::find_if(profile, [&](Vec2 point) { return point.y > height; });
    const Vec2 below = *std::prev(above);
    const float radius = Lerp(below.x, above->x, InverseLerp(below.y, above->y, height));
    const Shape cut = Lathe({{radius, height}, {0, height}}, {.sides = BoleSides, .steps = 1})
                          .Ribbed(BoleSides / 2, 0.16f)
                          .Painted(Outward({0xB88850, Sapwood}))
                          .Turned(0, BoleTwist * height / profile.back().y, 0);
    return Bole(profile).Clipped(Below(height)) + cut;
}

/// Shelf fungi that climb a trunk from `lowest` up: thick ledges, pale underneath, that stand out of the bark
/// so that they read as fungi and not as gaps in it.
Shape Brackets(float radius, float lowest, int color) {
    const Shape shelf = Lathe({{0, -0.07f}, {0.46f, 0}, {0.32f, 0.14f}, {0, 0.19f}}, {.sides = 8, .steps = 1})
                            .Painted(Outward({Shade(Color::Hex(color)), color, Cream}))
                            .Glowing(0.1f);
    return Several(
        4, [&](int i) { return shelf.Moved(Around(130 + 38.0f * i, radius, lowest + 0.55f * (i * 2 % 3))); });
}

/// A mound shingled with leaves, which hang down its sides.
Shape Bough(Vec3 radii, int leaves, Color dark, Color light) {
    const Shape core = Ellipsoid(radii, 6);
    const Shape leaf =
        Polygon({{0, 0.35f}, {0.3f, 0}, {0.22f, -0.3f}, {0, -0.55f}, {-0.22f, -0.3f}, {-0.3f, 0}})
            .Turned(-14, 0, 0);
    RandomStream random(leaves);
    Shape bough = core.Painted(Upward({Shade(dark), dark, Lerp(dark, light, 0.4f)}));
    for (const SurfacePoint& place : core.Scatter(leaves, leaves, Above(-0.15f * radii.y))) {
        const Color tip = Lerp(dark, light, 0.3f + 0.45f * place.normal.y + random.Range(0, 0.25f));
        bough += leaf.Painted(Gradient({0, 0.4f, 0}, Lerp(dark, tip, 0.4f), {0, -0.4f, 0}, tip))
                     .Against(place.Lifted(0.06f));
    }
    return bough.Glossy(0.1f);
}

Shape Crown(int dark, int light) {
    const Shape bough = Bough({1.35f, 0.9f, 1.35f}, 24, Color::Hex(dark), Color::Hex(light));
    return bough.Moved(0, 0, 1.35f).Ring(4) + bough.Moved(0, 0.9f, 0);
}

const Outline OakProfile{{1.45f, 0}, {1.1f, 1}, {0.92f, 2.5f}, {0.95f, 4}, {1.3f, 5.4f}};

Shape OakBole() {
    return Bole(OakProfile);
}

Shape OakCrown() {
    return Crown(0x145C60, 0x70CC80).Moved(0, 5.7f, 0);
}

Shape Oak() {
    return OakBole() + Roots(7, 3.4f, 0.45f) + OakCrown();
}

/// Low enough for the crown to stay 3 m tall on the smaller oak that closes a pocket.
constexpr float OakCrownFrom = 3.6f;

/// The height of the stump left among an oak's roots: low enough never to hide the chef beside its collider.
constexpr float OakFoot = 0.8f;

/// An oak grown to a size. What its trunk carries fades with it; what rides over the chef's chest, with the
/// crown; and what stands at its foot stays with the roots.
Model OakTree(float grown, const Shape& onTheTrunk, const Shape& overTheChest = {},
              const Shape& atTheFoot = {}) {
    return TrunkAndCrown(OakBole().Clipped(Above(OakFoot)).Scaled(grown) + onTheTrunk,
                         OakCrown().Scaled(grown) + overTheChest, OakCrownFrom * grown,
                         (Stump(OakProfile, OakFoot) + Roots(7, 3.4f, 0.45f)).Scaled(grown) + atTheFoot);
}

Model MakeWisteria() {
    constexpr float Grown = 0.86f, Foot = 0.5f;
    const Outline profile{{0.7f, 0}, {0.45f, 1.4f}, {0.4f, 3}, {0.7f, 4.4f}};
    const Shape drops = Sphere(0.16f, 5).Painted(Amber).Glowing().Moved(1.75f, 4, 1.75f).Ring(4);
    return TrunkAndCrown(Bole(profile).Clipped(Above(Foot)).Scaled(Grown),
                         (drops + Crown(0x6040B0, 0xE8B0FF).Moved(0, 4.6f, 0)).Scaled(Grown), 1.9f,
                         (Stump(profile, Foot) + Roots(5, 1.8f, 0.25f)).Scaled(Grown));
}

/// At least 3 m tall once lifted, so that it goes with the tiers wherever tall decor is hidden.
Shape SpruceTrunk(float lift) {
    return Cone(0.35f, 2 + 1.5f * lift, 5).Painted(DarkBark);
}

Shape SpruceTiers(int sides, float lift) {
    const Shape tier = Lathe({{0.3f, 0.2f}, {1.5f, 0}, {0.7f, 0.8f}, {0, 1.8f}}, {.sides = sides, .steps = 1})
                           .Ribbed(sides / 2, 0.25f)
                           .Painted(Outward({0x14504C, 0x247C60, 0x58B878}))
                           .Glossy(0);
    return Several(4, [&](int i) {
        return tier.Scaled(1 - 0.2f * i).Turned(0, 30.0f * i, 0).Moved(0, 0.8f + lift + 0.85f * i, 0);
    });
}

Shape SpruceShape(int sides) {
    return SpruceTrunk(0) + SpruceTiers(sides, 0);
}

/// A spruce that the chef walks under: its tiers start over his head, a crown of their own.
Model MakeSpruce() {
    constexpr float Lift = 0.8f;
    return Crowned(SpruceTrunk(Lift), SpruceTiers(12, Lift), OverTheChest);
}

Shape Cap(float radius, const Paint& paint, int spots, int sides) {
    const Shape cap =
        Lathe({{0.2f, 0.05f}, {0.92f, -0.04f}, {1, 0.1f}, {0.82f, 0.38f}, {0.45f, 0.58f}, {0, 0.65f}},
              {.sides = sides, .steps = 1})
            .Painted(paint);
    const Shape spot = Lathe({{0.12f, 0}, {0, 0.04f}}, {.sides = 6, .steps = 1}).Painted(0xFFF8E8);
    return (cap + Sprinkled(spot, cap.Scatter(spots, 2, Above(0.22f)))).Scaled(radius);
}

Shape Stipe(float radius, float height) {
    return Lathe({{radius * 1.4f, 0}, {radius * 1.2f, height * 0.3f}, {radius * 0.8f, height}},
                 {.sides = 7, .steps = 1})
        .Painted(Plump(Cream));
}

Model GiantMushrooms(int rim, int top) {
    const Shape one =
        Stipe(0.24f, 1.8f) + Cap(1.1f, Outward({top, top, rim}), 9, 12).Glowing(0.35f).Moved(0, 1.7f, 0);
    return one.Turned(6, 0, 0) + one.Scaled(0.52f).Turned(18, 110, 0).Moved(0.65f, 0, -0.3f) +
           one.Scaled(0.33f).Turned(20, 220, 0).Moved(-0.55f, 0, -0.5f);
}

Shape Caps(int color) {
    const Shape one = Lathe({{0.08f, 0}, {0, 0.42f}}, {.sides = 3, .steps = 1}).Painted(Cream) +
                      Lathe({{0.2f, 0}, {0.13f, 0.1f}, {0, 0.14f}}, {.sides = 7, .steps = 1})
                          .Painted(Outward({0xE0F4FF, color, color}))
                          .Glowing(0.45f)
                          .Moved(0, 0.28f, 0);
    return Several(3, [&](int i) {
        return one.Scaled(1.1f - 0.24f * i).Turned(14, 0, 0).Moved(0, 0, 0.19f).Turned(0, 125.0f * i, 0);
    });
}

Model MakeChanterelles() {
    const Shape horn =
        Lathe({{0.05f, 0}, {0.08f, 0.22f}, {0.25f, 0.36f}, {0, 0.28f}}, {.sides = 7, .steps = 1})
            .Painted(Outward({0xD87018, 0xFFC040}));
    return Model(horn + horn.Scaled(0.7f).Turned(20, 0, 0).Moved(0, 0, 0.22f).Ring(2)).WithoutShadow();
}

Model MakeHollowTrunk() {
    const Shape shell = Bole({{1.3f, 0}, {1.05f, 0.9f}, {0.98f, 1.8f}, {1.02f, 2.6f}, {0.85f, 2.6f}}) +
                        Lathe({{0.9f, 2.58f}, {0.68f, 2.55f}, {0.55f, 1.9f}, {0, 1.9f}}, {.steps = 1})
                            .Painted(Outward({0x201828, 0x382028, Sapwood}));
    return shell + Roots(6, 2.9f, 0.4f) + Brackets(1, 1, Amber) + Caps(Cyan).Scaled(1.7f).Moved(0, 1.95f, 0);
}

Model MakeCreepingRoots() {
    const TubeDetail detail{.steps = 2, .ends = TubeEnds::Open};
    const Shape roots =
        Tube({{-2, -0.3f, 0},
              {-1.2f, 0.25f, 0.3f},
              {-0.2f, 0.02f, 0},
              {0.8f, 0.16f, -0.35f},
              {2, -0.1f, 0.1f}},
             {0.32f, 0.22f, 0.08f}, detail) +
        Tube({{-0.5f, 0, 0.1f}, {0.3f, 0.1f, 0.6f}, {1.2f, -0.06f, 0.9f}}, {0.17f, 0.05f}, detail);
    return Model(roots.Painted(Plump(Bark)) + Caps(Amber).Moved(-0.9f, 0, -0.3f)).WithoutShadow();
}

/// Lies along x.
Shape Log(float radius, float length) {
    const Shape end =
        Disc(radius * 0.82f, 9).Painted(Outward({0xB88850, Sapwood})).Moved(0, length + 0.01f, 0);
    return (Cylinder(radius, length, 0.04f, 9).Painted(Bark) + end).Moved(0, -length / 2, 0).Turned(0, 0, 90);
}

Shape Cushion(Vec3 radii) {
    return Dome(radii, 7).Painted(Upward({0x34884C, 0x90CC50})).Glossy(0);
}

Model MakeFallenLog() {
    return (Log(0.55f, 3.6f).Moved(0, 0.42f, 0) + Cushion({0.9f, 0.32f, 0.46f}).Moved(0.5f, 0.76f, 0))
               .Occluded() +
           Caps(Pink).Moved(-1, 0.92f, 0) + Caps(Cyan).Moved(0.9f, 0, -0.75f);
}

Model MakeThicket() {
    const Shape bush = Bough({1.4f, 1, 0.8f}, 22, Color::Hex(0x185C50), Color::Hex(0x60B868));
    const Shape berries = Sprinkled(Dome(Vec3(0.11f), 5).Painted(0xFF4878), bush.Scatter(5, 1, Above(0.5f)));
    return Model((bush + berries).Moved(0, 0.35f, 0)).WithoutShadow();
}

Model MakeFern() {
    // Every other row is pinched, which cuts the frond into leaflets.
    constexpr int Rows = 7;
    const Shape frond = Sheet(1, Rows, [](Vec2 uv) {
                            const float pinch = std::lround(uv.y * Rows) % 2 ? 1 : 0.35f;
                            return Vec3((0.5f - uv.x) * 0.46f * pinch * (1 - uv.y),
                                        uv.y * (1.25f - 0.9f * uv.y), 0.85f * uv.y);
                        }).Painted(Lengthwise({0x24784C, 0x58B850, 0xB0E468}));
    return Model(frond.Ring(6).Glossy(0)).WithoutShadow();
}

Model MakeBluebells() {
    const Shape bloom = Polygon(Star(5, 0.15f, 0.08f)).Turned(-80, 0, 0).Painted(0xA8A0FF) +
                        Disc(0.04f, 4).Moved(0, 0.03f, 0);
    const Shape blade = Leaf({.length = 0.36f, .width = 0.13f, .rows = 2}).Painted(0x58B058);
    return Model(bloom.Moved(0, 0.28f, 0.18f).Ring(3) + blade.Ring(3).Turned(0, 60, 0)).WithoutShadow();
}

Model MakeDeadLeaves() {
    constexpr int Tints[] = {0xE89838, 0xD06030, 0xF0C050, 0xB87838};
    const Shape leaf =
        Polygon({{0, 0}, {0.1f, 0.12f}, {0.08f, 0.24f}, {0, 0.36f}, {-0.08f, 0.24f}, {-0.1f, 0.12f}});
    return Model(Several(4,
                         [&](int i) {
                             return leaf.Painted(Tints[i])
                                 .Turned(-80, 140.0f * i, 0)
                                 .Moved(Around(95.0f * i, 0.2f + 0.1f * i, 0.03f));
                         }))
        .WithoutShadow();
}

// Doors and windows face +z.

Shape Window(float radius) {
    return (Torus(radius, 0.06f, 10, 3).Painted(DarkBark) + Disc(radius, 10).Painted(Amber).Glowing(0.9f) +
            Beam({-radius, 0.02f, 0}, {radius, 0.02f, 0}, Vec2(0.05f)).Painted(DarkBark))
        .Turned(90, 0, 0);
}

Shape Door(int color) {
    const Shape leaf = Extrusion(RoundCorners(Rectangle({0.85f, 1.7f}), 0.42f, 3), 0.3f, 0.03f);
    return (leaf.Scaled({1.25f, 1.12f, 0.8f}).Painted(Sapwood) + leaf.Painted(Plump(color)) +
            Sphere(0.07f, 5).Painted(Amber).Moved(0.25f, 0.1f, 0.18f))
        .Moved(0, 0.45f, 0);
}

Model Cottage(int roof, int door) {
    const Shape walls =
        Lathe({{1.3f, 0}, {1.45f, 0.7f}, {1.25f, 1.8f}, {0.9f, 2.8f}}, {.sides = 14}).Painted(Plump(Cream));
    const Shape chimney = Cylinder(0.2f, 1, 0.04f, 7).Painted(Plump(0x988C98)).Moved(0.9f, 0.7f, -0.3f);
    const Shape top = (Cap(1.9f, Plump(roof), 10, 15) + chimney).Turned(-12, 0, 0).Moved(0, 2.55f, -0.15f);
    return (walls + top + Door(door).Moved(0, 0, 1.38f)).Occluded({.strength = 0.5f}) +
           Window(0.25f).Against(walls.Skin({0, 1.1f, 0}, Around(45, 1))).Paired();
}

Model MakeTreeHouse() {
    const Shape deck = Several(14, [](int i) {
        return Block({0.8f, 0.12f, 1.1f})
            .Painted(i % 2 ? Sapwood : 0xD0A068)
            .Moved(0, 3.1f, 1.9f)
            .Turned(0, 360.0f * i / 14, 0);
    });
    const Shape rail =
        Torus(2.35f, 0.06f, 14, 4).Moved(0, 3.8f, 0) + Cone(0.09f, 0.9f, 4).Moved(0, 3.1f, 2.35f).Ring(14);
    const Shape lamps = Sphere(0.17f, 6).Painted(Amber).Glowing().Moved(0, 4.05f, 2.35f).Ring(7);
    // The platform rides over the chef's chest with the crown, and the door stays low with the foot, so that
    // the trunk's box is no wider than the bole: the tree's ground keeps his chest out of it, and wherever he
    // stands the platform and the trunk fade while they hide him.
    const Shape platform = deck + rail.Painted(DarkBark) + lamps + Window(0.4f).Moved(0, 4.5f, 1.42f);
    return OakTree(1.45f, {}, platform, Door(0x38A0A8).Scaled(1.4f).Moved(0, 0, 2.3f));
}

Model MakeLeafTent() {
    const Shape cover = Several(7, [](int i) {
        return Leaf({.length = 2.7f,
                     .width = 1.35f,
                     .widestAt = 0.6f,
                     .rise = -35,
                     .droop = 40,
                     .cup = -0.25f})
            .Painted(Lengthwise({0x2C8048, i % 2 ? 0x78C048 : 0xE0A838, 0xC8DC60}))
            .Turned(0, 50 + 43.0f * i, 0);
    });
    const Shape poles =
        Capsule({0, 0, 1.3f}, {0, 2.8f, -0.35f}, 0.06f, 4).Painted(Bark).Ring(4).Turned(0, 45, 0);
    return cover.Moved(0, 2.2f, 0) + poles + Dome({0.6f, 0.2f, 1}, 8).Painted(Plump(0xD84858));
}

Model MakeCampfire() {
    const Shape stones = Rock({0.22f, 0.18f, 0.2f}, 2, 20).Painted(Plump(0x98A0B0)).Moved(0, 0, 0.7f).Ring(9);
    const Shape sticks = Capsule({0, 0.05f, 0.5f}, {0, 0.25f, 0}, 0.08f, 4).Painted(DarkBark).Ring(5);
    const Shape flame =
        Lathe({{0, 0}, {0.2f, 0.18f}, {0, 0.65f}}, {.sides = 6}).Painted(Upward({0xFF5818, 0xFFD040}));
    // It lights its ring itself, so it needs no shadow.
    return Model(stones + sticks +
                 (flame.Moved(0, 0.2f, 0) + flame.Scaled(0.6f).Moved(0, 0.12f, 0.2f).Ring(3)).Glowing())
        .WithoutShadow();
}

Model MakeStumpSeat() {
    // Low enough for the ring painted under it to do for a shadow.
    return Model(Bole({{0.62f, 0}, {0.45f, 0.2f}, {0.44f, 0.5f}}) +
                 Disc(0.41f).Painted(Sapwood).Moved(0, 0.49f, 0) +
                 Torus(0.23f, 0.02f, 10, 3).Painted(Bark).Moved(0, 0.49f, 0))
        .WithoutShadow();
}

Model MakeBellLantern() {
    const Shape stalk =
        Tube({{}, {-0.1f, 1.2f, 0}, {0.15f, 2.1f, 0}, {0.7f, 2, 0}}, {0.1f, 0.04f}, {.sides = 5});
    return stalk.Painted(Plump(Bark)) + Cushion({0.35f, 0.2f, 0.35f}) +
           (Cone(0.2f, 0.2f, 6).Painted(Moss).Moved(0, 0.2f, 0) + Sphere(0.28f, 8).Painted(Amber).Glowing())
               .Moved(0.7f, 1.62f, 0);
}

Model MakeLogBridge() {
    const Shape deck = Several(12, [](int i) {
        return Log(0.25f, 3.3f + 0.15f * (i % 3))
            .Painted(Plump(i % 2 ? 0xC09060 : 0xA87848))
            .Scaled({1, 0.5f, 1})
            .Moved(0, -0.06f, 0.47f * (i - 5.5f));
    });
    const Shape rail = Tube({{1.9f, -0.2f, -2.9f},
                             {1.7f, 0.7f, -1.6f},
                             {1.85f, 1, 0},
                             {1.7f, 0.7f, 1.6f},
                             {1.9f, -0.2f, 2.9f}},
                            {0.28f, 0.14f, 0.28f}) +
                       Capsule({1.7f, -0.2f, 0}, {1.8f, 0.85f, 0}, 0.08f, 4).Row(3, {0, 0, 1});
    return deck + (rail.Painted(MossyBark()) + Caps(Cyan).Moved(1.85f, 1.05f, 0)).Paired();
}

Shape Stone(Vec3 radii, int seed) {
    return Rock(radii, seed).Painted(Topped(Plump(0x98A4B4), Moss, 0.12f));
}

/// Its water falls towards +z.
Model MakeSpring() {
    const Shape crag = Stone({1.7f, 2.6f, 1.3f}, 1).Moved(0, 0, -0.6f) +
                       Stone({1.1f, 1.5f, 1.2f}, 2).Moved(1.6f, 0, 0.3f).Paired();
    const Shape fall =
        Tube({{0, 1.9f, 0}, {0, 1.7f, 0.9f}, {0, 0.8f, 1.5f}, {0, -0.3f, 1.7f}}, {0.14f, 0.22f})
            .Row(3, {0.28f, 0, 0})
            .Painted(Lengthwise({0x38B8E0, 0x70E0F0, 0xD8F8FF}));
    const Shape foam = Sphere(0.24f, 6).Moved(0, -0.1f, 0.55f).Ring(7).Moved(0, 0, 1.8f);
    return crag + (fall + foam).Glowing(0.3f) + Caps(Pink).Scaled(1.6f).Moved(1.3f, 0, 1.6f).Paired();
}

/// A standing stone, with a spiral that shines on its face.
Shape CarvedStone(Vec3 radii) {
    const Shape stone = Superellipsoid(radii, 0.4f, 10).Tapered({1.1f, 0.75f}).Moved(0, radii.y * 0.7f, 0);
    Polyline spiral;
    for (int i = 0; i < 16; ++i) {
        const Vec3 at = Around(42.0f * i, radii.x * (0.08f + 0.032f * i));
        spiral.push_back(stone.Front(at.x, radii.y + at.z).position);
    }
    const Shape rune = Tube(spiral, 0.04f, {.sides = 3, .steps = 1}).Painted(Cyan).Glowing();
    return (stone.Painted(Topped(Plump(0x8890AC), Moss, 0.15f)) + rune + rune.Scaled({1, 1, -1}))
        .Turned(-5, 0, 3);
}

Model MakeSnail() {
    const Shape shell = Sphere(0.28f, 10).Painted(Plump(0xF08840)).PaintedIn(Spiral(1, 2), 0xFFE0A0);
    const Shape feeler = Capsule({0.03f, 0.25f, 0.42f}, {0.11f, 0.5f, 0.5f}, 0.03f, 4).Paired();
    return Model(
               shell.Turned(0, 0, 90).Moved(0, 0.36f, -0.05f) +
               (Tube({{0, 0.03f, -0.5f}, {0, 0.08f, 0.2f}, {0, 0.26f, 0.42f}}, {0.04f, 0.13f, 0.1f}) + feeler)
                   .Painted(Plump(Cream)))
        .WithoutShadow();
}

/// A paving stone of the arena, a few centimetres proud of the painted floor, whose edges catch a low sun.
Model MakeFlagstone() {
    const Shape stone =
        Superellipsoid({0.48f, 0.06f, 0.36f}, 0.3f, 8).Painted(Plump(0x949CB0)).Turned(0, 0, 2);
    return Model(stone.Moved(0, 0.01f, 0)).WithoutShadow();
}

/// The runes of the arena's floor, inlaid a finger proud of the paint, so that a low sun runs along them.
Model MakeRuneInlay() {
    constexpr float Proud = 0.015f;
    Shape inlay = Torus(RuneRingRadius, 0.05f, 72, 4);
    for (int arm = 0; arm < 3; ++arm) {
        Polyline spiral;
        for (int i = 0; i < TriskeleSteps; ++i) spiral.push_back(AtHeight(Triskele(arm, i), 0));
        inlay += Tube(spiral, 0.045f, {.sides = 4, .steps = 1});
    }
    return Model(inlay.Moved(0, Proud, 0).Painted(0x48C0D0).Glowing(0.4f)).WithoutShadow();
}

/// Flat stones set into the slate between the runes, whose shadows give the floor its grain in a low light.
Model MakeArenaPebbles() {
    constexpr int Count = 120;
    constexpr float Clearance = 0.28f;  ///< From the runes' middle lines, in metres.
    const auto nearRunes = [](Vec2 at) {
        if (std::abs(Length(at) - RuneRingRadius) < Clearance) return true;
        for (int arm = 0; arm < 3; ++arm)
            for (int i = 0; i < TriskeleSteps; ++i)
                if (Distance(at, Triskele(arm, i)) < Clearance) return true;
        return false;
    };
    RandomStream random(21);
    Shape pebbles;
    for (int placed = 0, tries = 0; placed < Count && tries < 40 * Count; ++tries) {
        const Vec2 at = random.InUnitDisc() * (RuneRingRadius + 0.9f);
        if (nearRunes(at)) continue;
        const float size = random.Range(0.14f, 0.3f);
        pebbles += Rock({size, 0.035f, size * random.Range(0.6f, 0.9f)}, placed, 10)
                       .Painted(Lerp(Color::Hex(0x5C6C88), Color::Hex(0x8894AC), random.Value()))
                       .Turned(0, random.Range(0, 180), 0)
                       .Moved(AtHeight(at, 0.005f));
        ++placed;
    }
    return Model(pebbles).WithoutShadow();
}

template <int Tint>
void Shine(SceneObject& prop) {
    SceneObject& glow = prop.CreateChild("Lueur", {0, 1.4f, 0});
    glow.Add<Light>(LightType::Point, Color::Hex(Tint), 1.4f).range = 5;
    glow.Add<ForetFlicker>();
}

void Crawl(SceneObject& snail) {
    auto& motion = snail.Add<DecorMotion>(DecorMotion::Kind::Circle);
    motion.amplitude = 0;
    motion.speed = 0.4f;
}

void Nod(SceneObject& lantern) {
    lantern.Add<DecorMotion>(DecorMotion::Kind::Sway);
    Shine<Amber>(lantern);
}

constexpr Prop Standing(ModelRecipe model, float radius, void (*equip)(SceneObject&) = nullptr) {
    return {.model = model,
            .radius = radius,
            .solid = true,
            .shade = 0.45f,
            .shadeSpread = radius,
            .equip = equip};
}

constexpr Prop Undergrowth(ModelRecipe model, float radius = 0.25f) {
    return {.model = model, .radius = radius, .shadeSpread = 0.3f, .tintSpread = 0.1f};
}

constexpr ModelRecipe OakModel{"foret/ancient-oak", [] { return OakTree(1, Brackets(1.05f, 2, Cyan)); }};

}  // namespace

// Out past the trunk's box, which a turned oak widens, so that the chef's chest stays out of it.
constexpr float OakReach = 2;
constexpr Prop AncientOak = Standing(OakModel, OakReach);
constexpr Prop PocketOak{
    .model = OakModel, .radius = OakReach, .solid = true, .shade = 0, .name = "F_Arbre2A"};
// Wide enough that the chef's chest stays out of the trunk's box, which then fades while it hides him.
constexpr Prop Wisteria = Standing({"foret/wisteria", MakeWisteria}, 0.9f);
constexpr Prop Spruce = Standing({"foret/spruce", MakeSpruce}, 0.8f);

// Beyond the cell, where nobody walks: a shadow there would fall outside every play view but still cost.
constexpr Prop FarSpruce{.model = {"foret/far-spruce", [] { return Model(SpruceShape(8)).WithoutShadow(); }},
                         .radius = 0.8f};
constexpr Prop FarOak{.model = {"foret/far-oak", [] { return Model(Oak()).WithoutShadow(); }},
                      .radius = 1.6f};
constexpr Prop FarWisteria{.model = {"foret/far-wisteria", [] { return MakeWisteria().WithoutShadow(); }},
                           .radius = 0.7f};
constexpr Prop HollowTrunk = Standing({"foret/hollow-trunk", MakeHollowTrunk}, 1.5f);
constexpr Prop CreepingRoots{
    .model = {"foret/roots", MakeCreepingRoots}, .size = {3.4f, 0.7f}, .shade = 0.25f};
constexpr Prop FallenLog{.model = {"foret/fallen-log", MakeFallenLog}, .size = {3.6f, 1.1f}, .solid = true};
// No ring is painted under the hedge: the world lifts it off a frontier that opens, and the ring would stay.
constexpr Prop Thicket{
    .model = {"foret/thicket", MakeThicket}, .size = {2.6f, 1.4f}, .shade = 0, .tintSpread = 0.12f};
// Their ground reaches out past the big cap, which is too low to fade: from there it passes under the view.
constexpr float GiantReach = 1.35f;
constexpr Prop BlueGiant =
    Standing({"foret/blue-giant", [] { return GiantMushrooms(Cyan, 0x2870E0); }}, GiantReach, Shine<Cyan>);
constexpr Prop VioletGiant = Standing({"foret/violet-giant", [] { return GiantMushrooms(Pink, 0x7840D8); }},
                                      GiantReach, Shine<Violet>);
constexpr Prop Chanterelles = Undergrowth({"foret/chanterelles", MakeChanterelles});
constexpr Prop BlueCaps = Undergrowth({"foret/blue-caps", [] { return Model(Caps(Cyan)).WithoutShadow(); }});
constexpr Prop PinkCaps = Undergrowth({"foret/pink-caps", [] { return Model(Caps(Pink)).WithoutShadow(); }});
constexpr Prop Fern = Undergrowth({"foret/fern", MakeFern}, 0.45f);
constexpr Prop Bluebells = Undergrowth({"foret/bluebells", MakeBluebells});
constexpr Prop MossCushion = Undergrowth({"foret/moss", [] {
                                              return Model(Cushion({0.36f, 0.2f, 0.3f}) +
                                                           Cushion({0.2f, 0.13f, 0.2f}).Moved(0.4f, 0, 0.1f))
                                                  .WithoutShadow();
                                          }});
constexpr Prop DeadLeaves{.model = {"foret/dead-leaves", MakeDeadLeaves}, .shade = 0};

/// A house whose ground is square, out to its eaves and under them, so that the chef cannot stand with his
/// chest in its box; it must stand square to the axes. Then it fades while its roof hides him.
constexpr Prop Squared(ModelRecipe model, Vec2 size, float shadeSpread) {
    return {.model = model, .size = size, .solid = true, .shade = 0.45f, .shadeSpread = shadeSpread};
}

constexpr Prop RedCottage =
    Squared({"foret/red-cottage", [] { return Cottage(0xE84838, 0x38A0A8); }}, {4, 4}, 1.5f);
constexpr Prop BlueCottage =
    Squared({"foret/blue-cottage", [] { return Cottage(0x5878E8, 0xD86038); }}, {4, 4}, 1.5f);
// Wide enough that the chef's chest stays out of the trunk's box, and that he stands where its roots are low.
constexpr Prop TreeHouse = Standing({"foret/tree-house", MakeTreeHouse}, 2.9f);
constexpr Prop LeafTent = Standing({"foret/leaf-tent", MakeLeafTent}, 1.3f);
constexpr Prop Campfire = Standing({"foret/campfire", MakeCampfire}, 0.8f, Shine<Amber>);
constexpr Prop StumpSeat = Standing({"foret/stump-seat", MakeStumpSeat}, 0.45f);
constexpr Prop BellLantern = Standing({"foret/lantern", MakeBellLantern}, 0.25f, Nod);
constexpr Prop LogBridge{.model = {"foret/bridge", MakeLogBridge}, .size = {4, 5.8f}, .shade = 0};
constexpr Prop Spring = Standing({"foret/spring", MakeSpring}, 1.6f);
constexpr Prop Menhir = Standing({"foret/menhir",
                                  [] {
                                      return Model(CarvedStone({0.7f, 1.5f, 0.45f}));
                                  }},
                                 0.7f);
constexpr Prop ArenaPebbles{.model = {"foret/arena-pebbles", MakeArenaPebbles}, .shade = 0};
constexpr Prop RuneInlay{.model = {"foret/rune-inlay", MakeRuneInlay}, .shade = 0};
constexpr Prop Flagstone{.model = {"foret/flagstone", MakeFlagstone}, .shade = 0.2f, .tintSpread = 0.1f};
constexpr Prop RuneStone = Standing({"foret/rune-stone",
                                     [] {
                                         return Model(CarvedStone({0.5f, 0.48f, 0.35f}));
                                     }},
                                    0.45f);
constexpr Prop MossyRock = Standing(
    {"foret/mossy-rock",
     [] {
         return Model(Stone({0.8f, 0.65f, 0.7f}, 4) + Stone({0.4f, 0.32f, 0.4f}, 7).Moved(-0.7f, 0, -0.4f))
             .WithoutShadow();
     }},
    0.7f);
constexpr Prop Snail{.model = {"foret/snail", MakeSnail}, .radius = 1, .shade = 0, .equip = Crawl};

}  // namespace pelmora::Foret
