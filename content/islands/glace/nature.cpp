#include "content/islands/glace/palette.h"
#include "content/islands/glace/props.h"
#include "content/islands/glace/sweets.h"
#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Glace {
namespace {

using namespace Kit;

/// A skirt of boughs of radius 1, under a cap of snow.
Shape Boughs(Color needles) {
    constexpr LatheDetail Detail{.sides = 12, .steps = 1};
    const Shape green = Lathe({{0.6f, 0}, {1, 0.04f}, {0.62f, 0.5f}}, Detail).Painted(Plump(needles));
    const Shape cap = Lathe({{0.78f, 0.26f}, {0.76f, 0.42f}, {0.36f, 0.8f}, {0, 1.2f}}, Detail)
                          .Painted(Upward({Snow, Snow, BlueSnow, Snow}));
    return (green + cap).Ribbed(6, 0.2f);
}

/// Its lowest boughs spread over the chef's head, so the tiers are a crown of their own.
Model MakeFir(Color needles, int tiers) {
    constexpr float Lift = 1.75f;
    const Shape tier = Boughs(needles);
    const Shape crown = Several(tiers, [&](int i) {
        return tier.Scaled(1.45f - 0.95f * i / (tiers - 1))
            .Turned(0, 26.0f * i, 0)
            .Moved(0, 0.55f + Lift + 0.92f * i, 0);
    });
    return Crowned(Cone(0.28f, 2 + Lift, 6).Painted(0x70482C).Glossy(0.1f), crown.Bent(5).Glossy(0.1f),
                   OverTheChest);
}

Model MakeFarFir() {
    const Shape tier = Lathe({{1.3f, 0}, {0.9f, 0.6f}, {0, 1.9f}}, {.sides = 6, .steps = 1})
                           .Painted(Upward({0x146058, 0x58A098, Snow, Snow}));
    return Several(3, [&](int i) { return tier.Scaled(1 - 0.24f * i).Moved(0, 1.1f * i, 0); });
}

/// A white-barked tree with a round, snow-laden crown: the one soft outline among the firs.
/// The chef walks under its crown, which is a part of its own, high and tall enough to fade while it hides
/// him.
Model MakeFrostBirch() {
    constexpr float Lift = 0.95f, CrownFrom = 1.9f;
    const Polyline stem{{0, 0, 0}, {0.06f, 1.3f, 0}, {-0.05f, 2.5f + Lift, 0.04f}, {0.03f, 3.4f + Lift, 0}};
    const Shape bark = Tube(stem, {0.17f, 0.06f}, {.sides = 6, .steps = 3})
                           .Painted(Mottled(Plump(0xF2EEE6), 0x6C6470, 0.25f, 3));
    const Shape twigs = Tube({{0, 1.7f + Lift, 0}, {0.5f, 2.3f + Lift, 0}, {0.8f, 2.9f + Lift, 0.1f}},
                             {0.06f, 0.02f}, {.sides = 4})
                            .Painted(0xE4DCD4)
                            .Turned(0, 120, 0)
                            .Ring(3);
    const Shape crown = Several(4, [&](int i) {
        const Vec3 at = i == 0 ? Vec3(0, 3.3f + Lift, 0)
                               : Curves::Around(120.0f * i + 30, 0.75f) + Vec3(0, 2.75f + Lift, 0);
        const float size = i == 0 ? 0.95f : 0.7f;
        return Blob(Vec3(size, size * 0.8f, size), 20 + i, 7)
            .Moved(at)
            .Painted(Topped(Plump(0x2E9C80), Snow, 0.45f));
    });
    return Crowned((bark + twigs).Bent(4), crown.Bent(4), CrownFrom);
}

/// A trunk the snow brought down, still wearing its load, with a stub of a branch.
Model MakeFallenLog() {
    const Shape log = Cylinder(0.26f, 1.9f, 0.05f, 8).Turned(0, 0, 90).Moved(0.95f, 0.24f, 0);
    const Shape ends = Disc(0.22f, 8).Turned(0, 0, 90).Moved(0.96f, 0.24f, 0).Paired().Painted(0xE8C890);
    const Shape stub = Capsule({0.3f, 0.3f, 0.1f}, {0.5f, 0.7f, 0.3f}, 0.06f, 5);
    const Shape load =
        Blob({0.9f, 0.16f, 0.24f}, 12, 10).Moved(0, 0.48f, 0).Painted(Upward({BlueSnow, Snow}));
    return (log + stub).Painted(Plump(0x8C5A38)) + ends + load +
           Sphere(0.1f, 5).Moved(-0.4f, 0.04f, 0.3f).Painted(Wool);
}

Model MakeHolly() {
    const Shape bush = Blob({0.62f, 0.5f, 0.6f}, 3, 8).Moved(0, 0.25f, 0).Painted(Plump(0x1C7858));
    const Shape leaves =
        Leaf({.length = 0.8f, .width = 0.36f, .rise = 40, .rows = 3}).Painted(0x2C9868).Ring(6);
    return bush + leaves + Dome({0.4f, 0.24f, 0.38f}, 8).Moved(0, 0.6f, 0).Painted(Snow) +
           Sprinkled(Dome(Vec3(0.11f), 5).Painted(Wool).Glossy(0.7f), bush.Scatter(8, 1, Above(0.35f)));
}

Model MakeFrostGrass() {
    const Shape blade = Cone(0.05f, 0.5f, 3).Painted(Upward({0x2C8C98, 0x98E0DC}));
    return Model(blade + blade.Turned(32, 0, 0).Ring(5)).WithoutShadow();
}

Model MakeSnowballs() {
    const Shape heap = Dome({0.36f, 0.24f, 0.3f}, 8).Painted(Upward({BlueSnow, Snow, Snow}));
    return Model(heap + heap.Scaled(0.6f).Moved(0.4f, 0, 0.14f)).WithoutShadow();
}

Model MakeBoulder() {
    const Shape rock = Rock({0.8f, 0.7f, 0.7f}, 4).Painted(Topped(0x6470A8, Snow));
    return rock + rock.Scaled(0.5f).Turned(0, 80, 0).Moved(0.7f, 0, -0.35f);
}

/// A slab of river ice with a ragged rim, some with a cushion of snow.
Model MakeFloe(int seed, float reach) {
    RandomStream random(seed);
    Outline edge;
    for (int i = 0; i < 9; ++i) {
        const float yaw = 40.0f * i + random.Range(-14, 14);
        edge.push_back(Vec2(std::cos(Radians(yaw)), std::sin(Radians(yaw))) * reach *
                       random.Range(0.7f, 1.1f) * Vec2(1.25f, 0.85f));
    }
    Shape slab = Extrusion(edge, 0.22f, 0.05f).Turned(90, 0, 0).Painted(Upward({DeepIce, Ice, 0xE4F8FF}));
    if (seed % 2) slab += Dome({reach * 0.6f, 0.09f, reach * 0.45f}, 8).Moved(0.1f, 0.1f, 0).Painted(Snow);
    return Model(slab.Faceted().Glossy(0.7f)).WithoutShadow();
}

Model MakePeak() {
    const Shape peak =
        Lathe({{12, -3}, {8, 5}, {4, 11}, {0, 18}}, {.sides = 8, .steps = 1}).Roughened(1.6f, 6);
    return Model(peak.Faceted().Painted(Upward({BlueSnow, 0x6C8CD8})).PaintedIn(Dripping(9, 2, 5), Snow))
        .WithoutShadow();
}

Shape Cluster(float height, Color color, int around) {
    return Crystal(height, color).Turned(6, 0, 0) + Several(around, [&](int i) {
               return Crystal(height * (0.45f + 0.13f * (i % 3)), color)
                   .Turned(24 + 14.0f * (i % 2), 0, 0)
                   .Moved(0, 0, height * 0.13f)
                   .Turned(0, 360.0f * i / around, 0);
           });
}

Model MakeCrystals(Color color) {
    return Cluster(1.7f, color, 6).Glowing(0.12f) + Dome({0.65f, 0.2f, 0.65f}, 8).Painted(Snow);
}

/// Taller than anything else in the field, so that the arena has a back wall of light.
Model MakeIceSpire(Color color) {
    const Shape spires =
        Crystal(6.4f, color).Scaled({0.62f, 1, 0.62f}).Turned(3, 0, 0) + Several(6, [&](int i) {
            return Crystal(2 + 0.8f * (i % 3), i % 2 ? Color::Hex(0x9060F0) : color)
                .Scaled({0.8f, 1, 0.8f})
                .Turned(18 + 10.0f * (i % 2), 0, 0)
                .Moved(0, 0, 0.45f)
                .Turned(0, 60.0f * i + 15, 0);
        });
    const Shape foot = Rock({1.5f, 0.6f, 1.3f}, 9).Painted(Topped(0x6470A8, Snow, 0.6f));
    return spires.Glowing(0.15f) + foot;
}

Model MakeScoops() {
    const Shape straw = Capsule({0, 0.4f, 0.2f}, {0.3f, 1.5f, 0.5f}, 0.08f, 6).Painted(Plump(Toast));
    return Scoop(0.62f, Raspberry).Moved(-0.42f, 0.04f, -0.2f) +
           Scoop(0.52f, Mango).Moved(0.55f, 0.04f, -0.25f) + Scoop(0.55f, Mint).Moved(0.05f, 0.04f, 0.6f) +
           straw + Cherry(0.15f).Moved(-0.42f, 0.86f, -0.2f);
}

Model MakePenguin() {
    const Shape body =
        Lathe({{0, 0}, {0.3f, 0.2f}, {0.24f, 0.55f}, {0.19f, 0.76f}, {0, 0.87f}}, {.sides = 10})
            .Painted(Plump(0x303C68));
    const Shape front = Ellipsoid({0.22f, 0.25f, 0.17f}, 8).Moved(0, 0.3f, 0.16f) +
                        Sphere(0.085f, 6).Moved(0.075f, 0.72f, 0.14f).Paired();
    const Shape dark = Sphere(0.035f, 4).Moved(0.075f, 0.76f, 0.205f) +
                       Ellipsoid({0.2f, 0.04f, 0.09f}, 6).Turned(0, 0, -40).Moved(0.36f, 0.38f, 0);
    const Shape horn = Cone(0.06f, 0.18f, 5).Turned(85, 0, 0).Moved(0, 0.66f, 0.18f) +
                       Dome({0.09f, 0.06f, 0.15f}, 5).Moved(0.13f, 0, 0.2f).Paired();
    return body + front + dark.Paired().Painted(Coal) + horn.Painted(0xFF9820) +
           Torus(0.23f, 0.05f, 10, 4).Moved(0, 0.56f, 0).Painted(Wool);
}

void Waddle(SceneObject& object) {
    auto& motion = object.Add<DecorMotion>(DecorMotion::Kind::Sway);
    motion.amplitude = 0.08f;
    motion.speed = 3;
}

void Drift(SceneObject& object) {
    auto& motion = object.Add<DecorMotion>(DecorMotion::Kind::Bob);
    motion.amplitude = 0.025f;
    motion.speed = 0.9f;
}

void Skate(SceneObject& object) {
    auto& motion = object.Add<DecorMotion>(DecorMotion::Kind::Circle);
    motion.radius = 1.5f;
    motion.speed = 3;
}

constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.7f, .solid = true, .shadeSpread = 1, .tintSpread = 0.03f};
}

constexpr Prop Solid(ModelRecipe model, float radius) {
    return {.model = model, .radius = radius, .solid = true, .tintSpread = 0.03f};
}

constexpr Prop Small(ModelRecipe model) {
    return {.model = model, .radius = 0.25f, .shade = 0.18f, .shadeSpread = 0.3f, .tintSpread = 0.02f};
}

}  // namespace

constexpr Prop Fir = Tree({"glace/fir", [] { return MakeFir(Color::Hex(0x188468), 4); }});
constexpr Prop BlueFir = Tree({"glace/blue-fir", [] { return MakeFir(Color::Hex(0x2480A8), 3); }});
constexpr Prop FarFir{.model = {"glace/far-fir", MakeFarFir}, .radius = 1.1f};
constexpr Prop Peak{.model = {"glace/peak", MakePeak}, .radius = 8, .shade = 0};
constexpr Prop FrostBirch = Tree({"glace/frost-birch", MakeFrostBirch});
constexpr Prop FallenLog{.model = {"glace/fallen-log", MakeFallenLog}, .size = {2, 0.6f}, .solid = true};
constexpr Prop Holly = Solid({"glace/holly", MakeHolly}, 0.6f);
constexpr Prop IceSpire = Solid({"glace/ice-spire", [] { return MakeIceSpire(Color::Hex(0x2490F8)); }}, 1.3f);
constexpr Prop Boulder = Solid({"glace/boulder", MakeBoulder}, 0.8f);
constexpr Prop Scoops = Solid({"glace/scoops", MakeScoops}, 1);
// Their ground reaches under the spikes that lean out, so that the chef's chest never comes within their box.
constexpr Prop BlueCrystals =
    Solid({"glace/blue-crystals", [] { return MakeCrystals(Color::Hex(0x2490F8)); }}, 1.2f);
constexpr Prop VioletCrystals =
    Solid({"glace/violet-crystals", [] { return MakeCrystals(Color::Hex(0x9060F0)); }}, 1.2f);

constexpr Prop FrostGrass = Small({"glace/frost-grass", MakeFrostGrass});
constexpr Prop Snowballs = Small({"glace/snowballs", MakeSnowballs});
constexpr Prop Shards =
    Small({"glace/shards", [] { return Model(Cluster(0.55f, Color::Hex(0x38A0F8), 2)).WithoutShadow(); }});
constexpr Prop Floe{.model = {"glace/floe", [] { return MakeFloe(3, 0.62f); }},
                    .shade = 0,
                    .tintSpread = 0.03f,
                    .equip = Drift};
constexpr Prop SmallFloe{.model = {"glace/small-floe", [] { return MakeFloe(4, 0.42f); }},
                         .shade = 0,
                         .tintSpread = 0.03f,
                         .equip = Drift};

constexpr Prop Penguin{.model = {"glace/penguin", MakePenguin}, .equip = Waddle};
constexpr Prop Skater{.model = Penguin.model, .shade = 0, .equip = Skate};

}  // namespace pelmora::Glace
