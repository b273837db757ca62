/*
 * Defines the garden's plants and stones as constant Prop records, which pair a model recipe with
 * a footprint, shade and behaviour. The recipes name functions that build the geometry when
 * called: Puffed clothes a core in leaves for trees and shrubs, and Blades fans out grass for
 * flowers and reeds. Tree and Herb fill in the values that their kinds share. Randomness comes
 * from fixed seeds, so a plant comes out the same each time, and an added draw changes those after
 * it.
 */
#include "content/islands/potager/plants.h"

#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

// Plain hex numbers, which the builders turn into colours. Puffed relies on the order from dark to
// light for its shading.
struct Foliage {
    int dark;
    int middle;
    int light;
};
constexpr Foliage Green{0x1F6E3C, 0x3FA03A, 0x8FD044}, Lime{0x3A8034, 0x72B634, 0xC4E050};
constexpr Foliage Blossom{0xE05C80, 0xFF9CB0, 0xFFD8D8}, Evergreen{0x246C3C, 0x389840, 0x7CC448};

struct Puffs {
    int count;
    float radius;
    int sides = 10;
    int seed = 0;
};

/// Covers a core with puffs of leaves. They are paler the higher they sit, and their normals lean towards the
/// core's, so that the whole takes the light as one soft mass.
Shape Puffed(const Shape& core, const Puffs& puffs, const Foliage& foliage) {
    // The share of a puff's own normal; the other 0.4 comes from the core. At 1 the puffs would be
    // lit as separate balls, at 0 they would lose their relief.
    constexpr float OwnShape = 0.6f;
    const Bounds box = core.Extent();
    const Color dark = Color::Hex(foliage.dark), middle = Color::Hex(foliage.middle),
                light = Color::Hex(foliage.light);
    RandomStream random(puffs.seed);
    // The core shows between the puffs, and in the dark tone it passes for the shade inside the
    // foliage.
    Shape all = core.Painted(dark);
    // Leaves out the lowest 30 percent of the core: one that reaches from -1 to 1 gets puffs above
    // -0.4 only.
    for (const SurfacePoint& place :
         core.Scatter(puffs.count, puffs.seed, Above(Lerp(box.min.y, box.max.y, 0.3f)))) {
        // Relative height in the core, from 0 to 1, with a shift that darkens more often than it
        // brightens. A place at 0.3 ends between 0 and 0.4, one at the top between 0.7 and 1.1.
        const float height = InverseLerp(box.min.y, box.max.y, place.position.y) + random.Range(-0.3f, 0.1f);
        // The profile is open below, so its rim has to be buried. It reaches 0.4 radii down and
        // the puff is sunk by another 0.1: at radius 0.68 and no random scaling, the rim lies
        // about 0.34 under the surface.
        const Shape puff =
            Lathe({{0.95f, -0.4f}, {0.95f, 0.15f}, {0.6f, 0.58f}, {0, 0.75f}},
                  {.sides = puffs.sides, .steps = 1})
                .Painted(Upward({dark, Lerp(dark, middle, 0.4f + height), Lerp(middle, light, height)}))
                .Scaled(puffs.radius * random.Range(0.85f, 1.15f))
                .On(place.Lifted(-0.1f * puffs.radius));
        // The normals are blended after the puff is set in place, when they share the core's
        // space. The triangles stay as they were, so the old indices still fit.
        std::vector<Vertex> vertices = puff.Vertices();
        for (Vertex& vertex : vertices)
            vertex.normal = Normalized(Lerp(place.normal, vertex.normal, OwnShape));
        all += Shape(std::move(vertices), puff.Indices());
    }
    return all.Glossy(0.15f);
}

// The ends can stay open, since the foot is 0.1 under the ground and the top is inside the crown.
// The four radii are spread along the length and need not match the three points.
Shape Trunk(float height, float radius) {
    return Tube({{0, -0.1f, 0}, {0.06f, height * 0.4f, 0.04f}, {-0.08f, height, 0}},
                {radius * 1.7f, radius, radius * 0.85f, radius},
                {.sides = 7, .steps = 2, .ends = TubeEnds::Open})
        .Painted(Plump(0x96603A));
}

// Fruit is scattered over the finished crown, puffs included, so that it sits on the outside.
// Crown and fruit are still centred on the origin there, so 0.1 means just above the crown's
// middle; both then rise to the trunk's top at 3.3. The next seed keeps the fruit from repeating
// the pattern of the puffs.
Model FruitTree(const Foliage& foliage, const Shape& fruit, int seed) {
    const Shape crown = Puffed(Blob({1.35f, 1, 1.35f}, seed, 8),
                               {.count = 16, .radius = 0.68f, .sides = 9, .seed = seed}, foliage);
    const Shape crop = Sprinkled(fruit.Glossy(0.65f), crown.Scatter(10, seed + 1, Above(0.1f)));
    return Crowned(Trunk(3.3f, 0.26f), (crown + crop).Moved(0, 3.3f, 0), OverTheChest);
}

Model MakePoplar() {
    const Shape core = Lathe({{0, 0}, {0.85f, 0.9f}, {0.7f, 2.6f}, {0, 4.6f}}, {.sides = 7});
    return Crowned(Trunk(3.2f, 0.2f),
                   Puffed(core, {.count = 22, .radius = 0.55f, .sides = 8}, Evergreen).Moved(0, 1.7f, 0),
                   OverTheChest);
}

// Seven big puffs do here for the 16 or 22 of the nearer trees, which keeps a wood of them cheap.
Model MakeFarTree() {
    const Shape crown =
        Puffed(Ellipsoid({1.5f, 1.3f, 1.5f}, 6), {.count = 7, .radius = 1.1f, .sides = 7}, Green);
    return Cone(0.35f, 2.5f, 5).Painted(0x7E5234) + crown.Moved(0, 2.5f, 0);
}

Shape Shrub(const Foliage& foliage, int seed) {
    return Puffed(Ellipsoid({0.6f, 0.5f, 0.55f}, 6), {.count = 8, .radius = 0.38f, .sides = 8, .seed = seed},
                  foliage)
        .Moved(0, 0.25f, 0);
}

// The shrub has already been moved to its place, so 0.4 is a height above the ground, unlike the
// limit in FruitTree.
Model MakeBerryBush() {
    const Shape shrub = Shrub(Evergreen, 4);
    return shrub +
           Sprinkled(Dome(Vec3(0.095f), 5).Painted(0xFF5A7A).Glossy(0.6f), shrub.Scatter(10, 1, Above(0.4f)));
}

Model MakeHedgeRow() {
    const Color dark = Color::Hex(Evergreen.dark), middle = Color::Hex(Evergreen.middle),
                light = Color::Hex(Evergreen.light);
    const Shape core = RoundedBox({2.7f, 1.3f, 1.15f}, 0.4f).Moved(0, 0.55f, 0);
    // Turned 15 degrees short of flat, so that the leaves stand off the hedge a little and catch
    // the light.
    const Shape leaf =
        Polygon({{0, -0.2f}, {0.15f, -0.06f}, {0.13f, 0.1f}, {0, 0.28f}, {-0.13f, 0.1f}, {-0.15f, -0.06f}})
            .Turned(-75, 0, 0);
    RandomStream random(2);
    Shape hedge = core.Painted(Upward({dark, Lerp(dark, middle, 0.7f)}));
    for (const SurfacePoint& place : core.Scatter(80, 2, Above(0.4f))) {
        // The paleness grows with height: at y 1 the share of the light tone is up to 0.8, and at
        // the top, near 1.2, it stays below 1.
        const Color green = Lerp(middle, light, place.position.y * random.Range(0, 0.8f));
        hedge +=
            leaf.Painted(Upward({middle, green})).Turned(0, random.Range(0, 360), 0).On(place.Lifted(0.06f));
    }
    return hedge.Glossy(0.15f);
}

/// Blades that fan out. They are lit like the ground, which they would otherwise freckle with black.
Shape Blades(int count, float height, float width, const Paint& paint) {
    // The count is also the seed, so clumps with the same count have the same spread.
    RandomStream random(count);
    const Shape blades = Several(count, [&](int i) {
        const float tall = height * random.Range(0.7f, 1), lean = tall * random.Range(0.35f, 0.8f);
        // A blade narrows with the square of its height and leans out by the same square. Halfway
        // up it has three quarters of its width and a quarter of its lean; at the tip both edges
        // meet in a point.
        return Sheet(1, 2,
                     [&](Vec2 uv) {
                         return Vec3((uv.x - 0.5f) * width * (1 - Square(uv.y)), tall * uv.y,
                                     0.04f + lean * Square(uv.y));
                     })
            .Painted(paint)
            .TwoSided()
            .Turned(0, 360.0f * i / count + random.Range(-20, 20), 0);
    });
    // Both faces of the blades get the same normal, so front and back are lit alike.
    std::vector<Vertex> vertices = blades.Vertices();
    for (Vertex& vertex : vertices) vertex.normal = Axis::Up;
    return Shape(std::move(vertices), blades.Indices()).Glossy(0);
}

Shape Grass(int count, float height) {
    return Blades(count, height, 0.13f, Lengthwise({0x3E8C30, 0x68B43A, 0xB4DE58}));
}

Model Flowers(int petal, int heart, int petals, float radius) {
    Outline outline;
    // Three points to a petal, of which the first is drawn in to 0.45 of the radius as the notch.
    // Six petals give 18 points, 20 degrees apart, with notches at 0, 60, 120 and so on.
    for (int i = 0; i < 3 * petals; ++i)
        outline.push_back(XZ(Around(120.0f * i / petals, radius * (i % 3 ? 1 : 0.45f))));
    const Shape head = Polygon(outline).Turned(-90, 0, 0).Painted(petal) +
                       Disc(radius * 0.36f, 6).Moved(0, 0.02f, 0).Painted(heart);
    // The heads shrink and sink in turn: scales 1, 0.86 and 0.72 at heights 0.34, 0.29 and 0.24.
    const Shape heads = Several(3, [&](int i) {
        return head.Scaled(1 - 0.14f * i)
            .Turned(14, 125.0f * i, 0)
            .Moved(Around(125.0f * i, 0.2f, 0.34f - 0.05f * i));
    });
    return Model(Grass(4, 0.3f) + heads.Glossy(0)).WithoutShadow();
}

Model MakeToadstools() {
    const Shape cap = Dome({0.2f, 0.15f, 0.2f}, 8).Painted(Plump(0xEE4030)).Glossy(0.6f);
    // The stem, 0.3 high, ends inside the cap, which reaches from 0.18 to 0.33. The spots are
    // raised by 0.01 so that they do not flicker in the cap's surface.
    const Shape one = Cone(0.09f, 0.3f, 5).Painted(0xF6E8C8) +
                      (cap + Sprinkled(Disc(0.04f, 5).Moved(0, 0.01f, 0), cap.Scatter(5, 1, Above(0.05f))))
                          .Moved(0, 0.18f, 0);
    return Model(one + one.Scaled(0.65f).Turned(12, 70, 0).Moved(0.28f, 0, 0.05f)).WithoutShadow();
}

Model MakeReeds() {
    const Shape bulrushes = Several(3, [](int i) {
        // The stems start at the origin, so 0.8 of the tip is a point on the stem, and the brown
        // head covers its last fifth.
        const Vec3 top = Around(130.0f * i, 0.25f, 1.15f - 0.14f * i);
        return Tube({{}, top}, 0.02f, {.sides = 3, .steps = 1, .ends = TubeEnds::Open}).Painted(0x6CA83C) +
               Capsule(top * 0.8f, top, 0.06f, 4).Painted(Plump(0x8A4E2A));
    });
    return Model(Blades(7, 0.9f, 0.13f, Lengthwise({0x28703A, 0x48A044, 0x9CD058})) + bulrushes)
        .WithoutShadow();
}

Shape Pad() {
    // Starting at the centre and leaving out the arc from 340 to 20 degrees cuts the pad's notch,
    // 40 degrees wide.
    Outline outline{{0, 0}};
    for (const Vec3& point : Arc(0.42f, 20, 340, 11)) outline.emplace_back(point);
    return Polygon(outline).Turned(-90, 0, 0).Painted(Outward({0x9CD850, 0x4CA63C})).Glossy(0.4f);
}

Model MakeWaterLily() {
    const Shape petal = Leaf({.length = 0.26f, .width = 0.14f, .rise = 30, .droop = -20, .rows = 2})
                            .Painted(Lengthwise({0xFFFFFF, 0xFF8FBC}));
    return Model(Pad() + (petal.Ring(7) + Dome(Vec3(0.08f), 6).Painted(0xFFD23C)).Moved(0, 0.03f, 0))
        .WithoutShadow();
}

Model MakePebbles() {
    return Model(Several(3,
                         [](int i) {
                             return Dome(Vec3(0.2f, 0.12f, 0.15f) * (1 - 0.25f * i), 6)
                                 .Painted(Plump(i == 1 ? 0xD8CCB0 : 0xB4B0A4))
                                 .Turned(0, 70.0f * i, 0)
                                 .Moved(Around(140.0f * i, 0.2f));
                         }))
        .WithoutShadow();
}

Model MakeBoulder() {
    const Paint stone = Topped(Plump(0xB4AC9C), 0x8CB04C, 0.06f);
    // The rocks are joined before they are occluded, so that the crease between them can darken
    // too.
    return (Rock({0.8f, 0.62f, 0.7f}, 3).Painted(stone) +
            Rock({0.4f, 0.3f, 0.36f}, 5, 24).Painted(stone).Moved(0.65f, 0, -0.35f))
        .Occluded({.strength = 0.5f});
}

void Float(SceneObject& object) {
    object.Add<DecorMotion>(DecorMotion::Kind::Bob).amplitude = 0.01f;
}

// The radius is about that of the trunk's foot, not of the crown, so one can walk under the
// branches.
constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.4f, .solid = true, .shadeSpread = 1.3f};
}

constexpr Prop Herb(ModelRecipe model) {
    return {.model = model, .radius = 0.2f, .shade = 0.25f, .shadeSpread = 0.25f};
}

}  // namespace

// The lambda runs only when the model is built; the record itself is a compile-time constant. A
// constexpr at this scope is local to its file unless an earlier extern declaration says
// otherwise.
constexpr Prop AppleTree = Tree(
    {"potager/apple-tree", [] { return FruitTree(Green, Sphere(0.17f, 6).Painted(Plump(0xF23A2A)), 1); }});
constexpr Prop PearTree =
    Tree({"potager/pear-tree", [] {
              return FruitTree(Lime, Ellipsoid({0.15f, 0.21f, 0.15f}, 6).Painted(Plump(0xFFB428)), 5);
          }});
// The fruit here is a flat pale star, raised by 0.05 to lie clear of the puffs as blossom.
constexpr Prop CherryTree =
    Tree({"potager/cherry-tree", [] {
              return FruitTree(
                  Blossom,
                  Polygon(Star(5, 0.17f, 0.1f)).Turned(-90, 0, 0).Moved(0, 0.05f, 0).Painted(0xFFF6F0), 8);
          }});
constexpr Prop Poplar = Tree({"potager/poplar", MakePoplar});
constexpr Prop FarTree{.model = {"potager/far-tree", MakeFarTree}, .radius = 1.4f, .tintSpread = 0.14f};

constexpr Prop Bush{
    .model = {"potager/bush", [] { return Model(Shrub(Green, 1)); }}, .radius = 0.7f, .solid = true};
constexpr Prop BerryBush{.model = {"potager/berry-bush", MakeBerryBush}, .radius = 0.7f, .solid = true};
// A box in place of a radius, since a circle would not fit so long a shape. It is slightly shorter
// than the 2.7 of the core.
constexpr Prop HedgeRow{.model = {"potager/hedge", MakeHedgeRow}, .size = {2.6f, 1.2f}, .shade = 0.15f};

constexpr Prop Tuft = Herb({"potager/tuft", [] { return Model(Grass(6, 0.42f)).WithoutShadow(); }});
constexpr Prop Daisies = Herb({"potager/daisies", [] { return Flowers(0xFFFFFF, 0xFFC428, 6, 0.16f); }});
constexpr Prop Poppies = Herb({"potager/poppies", [] { return Flowers(0xFF6A8E, 0xFFE9A0, 5, 0.16f); }});
constexpr Prop Cornflowers =
    Herb({"potager/cornflowers", [] { return Flowers(0x8A8CFF, 0xFFFFFF, 5, 0.14f); }});
constexpr Prop Buttercups =
    Herb({"potager/buttercups", [] { return Flowers(0xFFDC30, 0xF08A1E, 5, 0.13f); }});
constexpr Prop Toadstools = Herb({"potager/toadstools", MakeToadstools});

constexpr Prop Reeds = Herb({"potager/reeds", MakeReeds});
constexpr Prop LilyPad{
    .model = {"potager/lily-pad", [] { return Model(Pad()).WithoutShadow(); }}, .shade = 0, .equip = Float};
constexpr Prop WaterLily{.model = {"potager/water-lily", MakeWaterLily}, .shade = 0, .equip = Float};

constexpr Prop Pebbles = Herb({"potager/pebbles", MakePebbles});
constexpr Prop Boulder{.model = {"potager/boulder", MakeBoulder}, .radius = 0.7f, .solid = true};

}  // namespace pelmora::Potager
