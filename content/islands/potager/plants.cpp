#include "content/islands/potager/plants.h"

#include "content/kit/kit.h"
#include "game/atmosphere/decor/decor_motion.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

struct Foliage {
    int dark;
    int middle;
    int light;
};
constexpr Foliage Green{0x1F6E3C, 0x3FA03A, 0x8FD044}, Lime{0x3A8034, 0x72B634, 0xC4E050};
constexpr Foliage Blossom{0xC85A8C, 0xF79AC0, 0xFFDCE8}, Evergreen{0x1C5E3C, 0x2F8C40, 0x68B848};

Paint Leafy(const Foliage& foliage) {
    return Upward({foliage.dark, foliage.middle, foliage.light});
}

/// Puffs round a greater one, less what is buried in it. Each puff is lit from its own base to its own top.
Shape Crown(Vec3 radii, int puffs, const Foliage& foliage, int seed) {
    RandomStream random(seed);
    Shape crown = Blob(radii * 0.74f, seed, 10).Painted(Leafy(foliage)).Moved(0, radii.y * 0.3f, 0);
    for (int i = 0; i < puffs; ++i) {
        const Vec3 place =
            Around(360.0f * i / puffs + random.Range(-14, 14), 0.58f, random.Range(-0.25f, 0.1f));
        crown += Blob(radii * random.Range(0.42f, 0.54f), seed + i, 9)
                     .Painted(Leafy(foliage))
                     .Moved(place * radii);
    }
    const Shape leaf = Leaf({.length = 0.42f, .width = 0.26f, .rise = 30, .droop = 30, .rows = 2})
                           .Painted(Lengthwise({foliage.middle, foliage.light}));
    return (crown + Sprinkled(leaf, crown.Scatter(puffs * 2, seed, Above(radii.y * 0.2f)))).Glossy(0.2f);
}

Shape Trunk(float height, float radius) {
    return Tube({{0, -0.1f, 0}, {0.06f, height * 0.4f, 0.04f}, {-0.08f, height, 0}},
                {radius * 1.7f, radius, radius * 0.85f, radius},
                {.sides = 7, .steps = 2, .ends = TubeEnds::Open})
        .Painted(Plump(0x96603A));
}

Model FruitTree(const Foliage& foliage, const Shape& fruit, int seed) {
    const Shape crown = Crown({1.75f, 1.3f, 1.75f}, 6, foliage, seed);
    const Shape crop = Sprinkled(fruit.Glossy(0.65f), crown.Scatter(12, seed + 1, Above(0)));
    return (Trunk(2, 0.24f) + (crown + crop).Moved(0, 2.35f, 0)).Occluded({.strength = 0.6f});
}

Model MakePoplar() {
    const Shape tiers = Several(4, [](int i) {
        const float width = 1.25f - 0.23f * i;
        return Blob({width, 1.3f, width}, i, 9)
            .Painted(Leafy(Evergreen))
            .Moved(0.1f * (i % 2), 2 + 1.15f * i, 0);
    });
    return (Trunk(1.2f, 0.2f) + tiers).Occluded({.strength = 0.5f});
}

Model MakeFarTree() {
    const Shape puffs = Several(4, [](int i) {
        return Blob(Vec3(1.5f - 0.12f * i), i, 7)
            .Painted(Leafy(Green))
            .Moved(i ? Around(120.0f * i, 1, 2.3f) : Vec3(0, 3.1f, 0));
    });
    return Cone(0.35f, 2.5f, 5).Painted(0x7E5234) + puffs;
}

Shape Shrub(const Foliage& foliage, int seed) {
    return Several(4, [&](int i) {
        return Blob(Vec3(0.62f - 0.07f * i), seed + i, 8)
            .Painted(Leafy(foliage))
            .Moved(i ? Around(125.0f * i, 0.5f, 0.28f) : Vec3(0, 0.45f, 0));
    });
}

Model MakeBerryBush() {
    const Shape shrub = Shrub(Evergreen, 4);
    return (shrub + Sprinkled(Dome(Vec3(0.085f), 5).Painted(0xFF5A7A).Glossy(0.6f),
                              shrub.Scatter(14, 1, Above(0.4f))))
        .Occluded({.strength = 0.5f});
}

Model MakeHedgeRow() {
    const Shape hedge = Several(3, [](int i) {
        return Blob({0.72f, 0.8f + 0.12f * (i % 2), 0.72f}, i + 9, 9)
            .Painted(Leafy(Evergreen))
            .Moved(0.8f * (i - 1), 0.55f, 0);
    });
    return (hedge +
            Sprinkled(Dome({0.08f, 0.04f, 0.08f}, 5).Painted(0xFFF4F0), hedge.Scatter(7, 2, Above(0.9f))))
        .Occluded({.strength = 0.5f});
}

/// Blades that fan out. They are lit like the ground, which they would otherwise freckle with black.
Shape Blades(int count, float height, float width, const Paint& paint) {
    RandomStream random(count);
    const Shape blades = Several(count, [&](int i) {
        const float tall = height * random.Range(0.7f, 1), lean = tall * random.Range(0.35f, 0.8f);
        return Sheet(1, 2,
                     [&](Vec2 uv) {
                         return Vec3((uv.x - 0.5f) * width * (1 - Square(uv.y)), tall * uv.y,
                                     0.04f + lean * Square(uv.y));
                     })
            .Painted(paint)
            .TwoSided()
            .Turned(0, 360.0f * i / count + random.Range(-20, 20), 0);
    });
    std::vector<Vertex> vertices = blades.Vertices();
    for (Vertex& vertex : vertices) vertex.normal = Axis::Up;
    return Shape(std::move(vertices), blades.Indices()).Glossy(0);
}

Shape Grass(int count, float height) {
    return Blades(count, height, 0.13f, Lengthwise({0x3E8C30, 0x68B43A, 0xB4DE58}));
}

Model Flowers(int petal, int heart, int petals, float radius) {
    Outline outline;
    for (int i = 0; i < 3 * petals; ++i)
        outline.push_back(XZ(Around(120.0f * i / petals, radius * (i % 3 ? 1 : 0.45f))));
    const Shape head = Polygon(outline).Turned(-90, 0, 0).Painted(petal) +
                       Disc(radius * 0.36f, 6).Moved(0, 0.02f, 0).Painted(heart);
    const Shape heads = Several(3, [&](int i) {
        return head.Scaled(1 - 0.14f * i)
            .Turned(14, 125.0f * i, 0)
            .Moved(Around(125.0f * i, 0.2f, 0.34f - 0.05f * i));
    });
    return Model(Grass(4, 0.3f) + heads.Glossy(0)).WithoutShadow();
}

Model MakeToadstools() {
    const Shape cap = Dome({0.2f, 0.15f, 0.2f}, 8).Painted(Plump(0xEE4030)).Glossy(0.6f);
    const Shape one = Cone(0.09f, 0.3f, 5).Painted(0xF6E8C8) +
                      (cap + Sprinkled(Disc(0.04f, 5).Moved(0, 0.01f, 0), cap.Scatter(5, 1, Above(0.05f))))
                          .Moved(0, 0.18f, 0);
    return one + one.Scaled(0.65f).Turned(12, 70, 0).Moved(0.28f, 0, 0.05f);
}

Model MakeReeds() {
    const Shape bulrushes = Several(3, [](int i) {
        const Vec3 top = Around(130.0f * i, 0.25f, 1.15f - 0.14f * i);
        return Tube({{}, top}, 0.02f, {.sides = 3, .steps = 1, .ends = TubeEnds::Open}).Painted(0x6CA83C) +
               Capsule(top * 0.8f, top, 0.06f, 5).Painted(Plump(0x8A4E2A));
    });
    return Blades(7, 0.9f, 0.13f, Lengthwise({0x28703A, 0x48A044, 0x9CD058})) + bulrushes;
}

Shape Pad() {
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
                                 .Painted(Plump(i == 1 ? 0xD8CCB8 : 0xB4B0B4))
                                 .Turned(0, 70.0f * i, 0)
                                 .Moved(Around(140.0f * i, 0.2f));
                         }))
        .WithoutShadow();
}

Model MakeBoulder() {
    const Paint stone = Plump(0xB2ACB0);
    return (Rock({0.8f, 0.62f, 0.7f}, 3).Painted(stone) +
            Rock({0.4f, 0.3f, 0.36f}, 5, 24).Painted(stone).Moved(0.65f, 0, -0.35f))
        .Occluded({.strength = 0.5f});
}

void Float(SceneObject& object) {
    object.Add<DecorMotion>(DecorMotion::Kind::Bob).amplitude = 0.01f;
}

constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.4f, .solid = true, .shadeSpread = 1.3f};
}

constexpr Prop Herb(ModelRecipe model) {
    return {.model = model, .radius = 0.2f, .shade = 0.2f, .shadeSpread = 0.22f};
}

}  // namespace

constexpr Prop AppleTree = Tree(
    {"potager/apple-tree", [] { return FruitTree(Green, Sphere(0.19f, 7).Painted(Plump(0xF23A2A)), 1); }});
constexpr Prop PearTree =
    Tree({"potager/pear-tree", [] {
              return FruitTree(Lime, Ellipsoid({0.16f, 0.22f, 0.16f}, 7).Painted(Plump(0xFFB428)), 5);
          }});
constexpr Prop CherryTree =
    Tree({"potager/cherry-tree", [] {
              return FruitTree(Blossom, Dome({0.15f, 0.06f, 0.15f}, 5).Painted(0xFFF6F0), 8);
          }});
constexpr Prop Poplar = Tree({"potager/poplar", MakePoplar});
constexpr Prop FarTree{.model = {"potager/far-tree", MakeFarTree}, .radius = 1.4f, .tintSpread = 0.14f};

constexpr Prop Bush{
    .model = {"potager/bush", [] { return Model(Shrub(Green, 1).Occluded({.strength = 0.5f})); }},
    .radius = 0.7f,
    .solid = true};
constexpr Prop BerryBush{.model = {"potager/berry-bush", MakeBerryBush}, .radius = 0.7f, .solid = true};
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
