#include "content/islands/bonbons/props.h"

#include "content/islands/bonbons/sweets.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"
#include "game/play/spin.h"

namespace pelmora::Bonbons {
namespace {

using namespace Kit;

constexpr Color Flame = Color::Hex(0xFFB040);

Model Small(const Shape& shape) {
    return Model(shape).WithoutShadow();
}

Shape Post(float radius, float height, Color stripe) {
    return StripedStick(Helix(0.0f, height, 1, int(height / radius / 2) + 1), radius, stripe);
}

Shape Gumdrop(float radius, Color color) {
    return Lathe({{1, 0}, {0.85f, 0.8f}, {0.5f, 1.3f}, {0, 1.42f}}, {.sides = 8, .steps = 1})
        .Scaled(radius)
        .Painted(Plump(color))
        .Glossy(0.7f);
}

/// A flat sweet of radius 1 that faces up, with arms of colour winding out from its middle.
Shape Swirl(Color first, Color second, int rows = 6) {
    constexpr int Arms = 8;
    return Several(Arms, [&](int arm) {
        return Sheet(2, rows,
                     [&](Vec2 uv) {
                         const float down = Radians(125 * (1 - uv.y));
                         return Around(360 * (arm + uv.x) / Arms + 130 * std::sin(down), std::sin(down),
                                       0.24f * std::cos(down));
                     })
            .Painted(arm % 2   ? Cream
                     : arm % 4 ? first
                               : second)
            .Glossy(0.75f);
    });
}

/// The sweet is tipped half way up towards its front: its face reads round both from the play camera above
/// and from eye level, where a sweet lying flat would hover like a plate over a stick too thin to see.
/// It is a single renderer, 3 m tall, so that it fades whole while it hides the chef.
Model Lollipop(Color first, Color second) {
    const auto tipped = [](const Shape& face) { return face.Turned(52, 0, 0).Moved(0, 2.3f, 0.05f); };
    // Swirled on both faces, since the cameras see some of them from behind.
    const Shape back = Swirl(second, first, 3).Scaled({1, 0.6f, 1}).Turned(180, 0, 0);
    const Shape bow = Cone(0.18f, 0.38f, 5).Turned(0, 0, 90).Moved(0.4f, 1.05f, 0).Paired().Painted(second);
    return Model(Cylinder(0.11f, 2.2f, 0.03f, 7).Painted(Upward({0xE8DCD0, 0xFFFAF0})) +
                 tipped(Swirl(first, second)) + bow.Glossy(0.5f) + tipped(back));
}

const std::vector<Paint> BlueFloss{0x7CA8F4, 0xA8DCFF, 0xF0FCFF}, PinkFloss{0xE884C8, 0xFFB8E0, 0xFFF0F8};

/// Spun sugar: soft puffs with smooth shading, so that it reads as fluff and not as stone.
Shape Floss(int seed, Vec3 radii, int sides, const std::vector<Paint>& colors = BlueFloss) {
    return Blob(radii, seed, sides).Smooth().Painted(Upward(colors)).Glossy(0.05f);
}

/// Sky blue on top, with pink tufts round it, against the pink ground. The chef walks under its crown.
Model MakeFlossTree() {
    constexpr float Lift = 0.6f, Grown = 1.14f;
    const Shape crown =
        Floss(1, {0.9f, 0.72f, 0.9f}, 10).Moved(0, 2.5f, 0) +
        Several(5,
                [](int i) {
                    return Floss(i + 2, Vec3(0.5f - 0.03f * float(i % 2)), 8, i % 2 ? PinkFloss : BlueFloss)
                        .Moved(Around(72.0f * float(i) + 20, 0.68f, 1.98f + 0.12f * float(i % 2)));
                }) +
        Floss(9, Vec3(0.42f), 8, PinkFloss).Moved(0.15f, 3.1f, -0.1f);
    // Up into the crown, 3 m tall, so that it goes with the crown wherever tall decor is hidden.
    const Shape stem = Post(0.14f, 2.7f, Violet);
    return Crowned(stem.Occluded({.strength = 0.3f}).Scaled(Grown),
                   crown.Moved(0, Lift, 0).OccludedBy(stem, {.strength = 0.3f}).Scaled(Grown), OverTheChest);
}

Model MakeCane() {
    Polyline path = Helix(0.0f, 1.5f, 1, 6);
    for (const Vec3 point : Arc(0.36f, 160, -20, 6)) path.push_back(point + Vec3(0.36f, 1.6f, 0));
    return StripedStick(path, 0.12f, Berry);
}

Model MakeGumdrops() {
    return Small(
        Several(4, [](int i) {
            return Gumdrop(0.42f - 0.07f * i, Flavour(i + 3)).Moved(Around(100.0f * i, 0.3f + 0.08f * i));
        }).Occluded({.strength = 0.5f}));
}

Model MakeMeringues() {
    return Small(Whip(0.32f, 0.5f, Cream) +
                 Whip(0.2f, 0.32f, Lerp(Lemon, Cream, 0.4f)).Moved(0.45f, 0, 0.2f));
}

Model MakeDragees() {
    return Small(Several(3, [](int i) {
        return Dome({0.15f, 0.1f, 0.12f}, 6)
            .Painted(Flavour(i))
            .Glossy(0.8f)
            .Moved(Around(130.0f * i, 0.16f + 0.08f * i));
    }));
}

/// A sweet in a wrapper twisted at both ends, its pleats fanning out, lying on the origin.
Shape WrappedSweet(Color wrapper, Color twists, int sides = 8) {
    const Shape twist = Cone(0.17f, 0.28f, sides)
                            .Ribbed(sides / 2, 0.3f)
                            .Turned(0, 0, 90)
                            .Moved(0.46f, 0, 0)
                            .Paired()
                            .Painted(Plump(twists));
    const Shape sweet = Ellipsoid({0.28f, 0.17f, 0.2f}, sides)
                            .Painted(Plump(wrapper))
                            .PaintedIn(Bands(Axis::Right, 0.24f), Cream);
    return (sweet + twist).Moved(0, 0.15f, 0).Glossy(0.8f);
}

Model MakeToffee() {
    return Small(WrappedSweet(Sky, Lemon, 6));
}

/// A heap of them by the fire, which holds a close look: it has a shadow, and each sits in the others.
Model MakeToffeeHeap() {
    const Shape heap = WrappedSweet(Sky, Lemon, 12).Turned(0, 20, 0).Moved(-0.2f, -0.02f, 0.1f) +
                       WrappedSweet(Berry, Cream, 12).Turned(0, -35, 0).Moved(0.35f, -0.02f, -0.25f) +
                       WrappedSweet(Mint, Violet, 12).Turned(0, 80, 0).Moved(0.1f, -0.02f, 0.45f) +
                       WrappedSweet(Lemon, Berry, 12).Turned(-12, 60, 8).Moved(0.08f, 0.24f, 0.05f);
    return heap.Occluded({.strength = 0.5f});
}

Model MakeSugarFlowers() {
    const Shape bloom = Polygon(RoundCorners(Star(5, 0.3f, 0.1f), 0.1f, 1)).Turned(-90, 0, 0).Painted(Cream) +
                        Dome(Vec3(0.07f), 5).Painted(Lemon);
    return Small(bloom.Moved(0, 0.22f, 0) +
                 Leaf({.length = 0.42f, .width = 0.22f, .rows = 2}).Painted(Mint).Ring(3));
}

/// Its sprinkles lie flat on the icing and cast no shadow of their own.
Model MakeDoughnut() {
    const Shape ring = Torus(0.68f, 0.36f, 14, 7).Moved(0, 0.32f, 0);
    return Model(ring.Painted(Plump(Biscuit)).PaintedIn(Dripping(0.45f, 0.06f, 5), Cocoa).Glossy(0.6f))
        .Add({.name = "sprinkles", .castsShadow = false}, Sprinkles(ring, 0.56f, 16, 0.2f));
}

Model MakeGiantCupcake() {
    const Shape cream = Whip(1, 1.15f, Lerp(Mint, Cream, 0.3f)).Moved(0, 0.8f, 0);
    return PaperCase(1, 0.85f, Lemon) + cream + Sprinkles(cream, 1, 20, 0.2f) +
           Cherry(0.22f).Moved(0, 1.85f, 0);
}

/// Low enough that the ring painted under it grounds it, so it casts no shadow of its own.
Model MakeMacarons() {
    return Small(Several(3, [](int i) {
        const Shape shells =
            Lathe({{0.42f, 0}, {0.5f, 0.1f}, {0.42f, 0.18f}, {0.5f, 0.26f}, {0.36f, 0.38f}, {0, 0.42f}},
                  {.sides = 10, .steps = 1});
        return (shells.Painted(Plump(Flavour(i + 2))) +
                Cylinder(0.48f, 0.08f).Moved(0, 0.14f, 0).Painted(Cream))
            .Moved(i < 2 ? Vec3(i - 0.5f, 0, 0) : Vec3(0, 0.36f, 0.1f));
    }));
}

Shape Marshmallow(Color color) {
    return Cylinder(0.38f, 0.45f, 0.11f, 10).Painted(Plump(color, 0.6f)).Glossy(0.1f);
}

Model MakePudding() {
    return Lathe({{12, -4}, {10, 6}, {8, 13}, {5, 14}, {0, 14}}, {.sides = 28})
               .Ribbed(7, 0.1f)
               .Painted(Plump(Biscuit))
               .PaintedIn(Dripping(10, 1.8f, 7), Cocoa) +
           Whip(4.5f, 5, Cream).Moved(0, 14, 0) + Cherry(1.5f).Moved(0, 18, 0);
}

/// A slice of the land's northern rim: sponge, cream, jam and chocolate under a dripping icing, high enough
/// to close the play camera's view over the edge.
Model MakeCakeCliff() {
    struct Layer {
        float height;
        Color color;
    };
    const Layer layers[] = {
        {2.1f, Biscuit}, {0.4f, Cream}, {0.36f, Berry}, {1.9f, Lerp(Biscuit, Ginger, 0.3f)},
        {0.4f, Cream},   {1.7f, Cocoa}, {0.4f, Cream},  {1.8f, Biscuit}};
    constexpr Vec2 Slab{9.4f, 2.4f};
    Shape cake;
    float top = 0;
    for (int i = 0; const auto [height, color] : layers) {
        const float recess = -0.05f * float(i % 3);
        const Shape layer =
            RoundedBox({Slab.x + recess, height, Slab.y + recess}, 0.14f).Moved(0, top + height / 2, 0);
        if (color == Cream) {
            // Cream squeezed out between the sponges, in dollops along the front.
            cake += layer.Painted(Cream) + Dome({0.34f, 0.26f, 0.26f}, 6)
                                               .Row(13, {0.72f, 0, 0})
                                               .Moved(0, top + 0.06f, Slab.y / 2)
                                               .Painted(Plump(Cream, 0.5f));
        } else if (color == Berry) {
            cake += layer.Painted(Plump(color, 0.5f)).Glossy(0.7f) + Dome({0.24f, 0.3f, 0.16f}, 6)
                                                                         .Row(9, {1, 0, 0})
                                                                         .Moved(0, top, Slab.y / 2)
                                                                         .Painted(Plump(0xE8203C))
                                                                         .Glossy(0.8f);
        } else {
            cake += layer.Painted(Plump(Mottled(color, Shade(color, 0.25f), 0.5f, i), 0.5f));
        }
        top += height;
        ++i;
    }
    cake = cake.PaintedIn(Dripping(top - 0.15f, 1.3f, 17), Rose).Glossy(0.25f);
    const Shape icing = RoundedBox({Slab.x + 0.2f, 0.42f, Slab.y + 0.2f}, 0.2f).Moved(0, top + 0.1f, 0);
    const Shape rosettes = Whip(0.6f, 0.8f, Cream).Row(5, {1.8f, 0, 0}).Moved(0, top + 0.25f, 0.55f);
    const Shape cherries = Cherry(0.38f).Row(5, {1.8f, 0, 0}).Moved(0, top + 0.85f, 0.55f);
    // The sun stands south of it, so its shadow would fall past the edge, where nobody sees it.
    return Model((cake + icing.Painted(Plump(Rose)).Glossy(0.6f) + rosettes + cherries)
                     .Occluded({.strength = 0.35f}))
        .WithoutShadow();
}

/// One side of a roof whose ridge runs along x: a slab of chocolate with its edges piped in cream.
Shape RoofSlope() {
    const Shape piping = Block({0.22f, 0.26f, 1.9f}).Moved(1.95f, 0, 0.95f).Paired().Painted(Cream);
    return (Block({3.9f, 0.18f, 1.9f}).Moved(0, 0, 0.95f).Painted(Cocoa) + piping).Turned(38, 0, 0);
}

/// The rows of sweets on a slope of the roof, and the icing that scallops its eave.
Shape RoofSweets() {
    const Shape tiles = Several(12, [](int i) {
        const int row = i / 6;
        return Dome({0.25f, 0.14f, 0.25f}, 5)
            .Painted(Flavour(i))
            .Glossy(0.7f)
            .Moved(0.6f * (i % 6) - 1.5f, 0.17f, 0.55f + 0.7f * row);
    });
    const Shape scallops =
        Dome({0.27f, 0.2f, 0.25f}, 6).Row(8, {0.5f, 0, 0}).Moved(0, 0, 1.9f).Painted(Cream);
    return (tiles + scallops).Turned(38, 0, 0);
}

Shape Doorway() {
    return Dome({0.42f, 1.15f, 0.08f}, 8).Painted(Berry) +
           Tube(Arc(0.48f, 0, 180, 6), 0.07f, {.sides = 4, .steps = 1}).Scaled({1, 2.5f, 1}).Painted(Cream);
}

/// A single renderer, sweets and all, so that it fades whole while it hides the chef.
Model MakeHouse() {
    const Outline gable{{-1.25f, 0}, {1.25f, 0}, {1.25f, 2.05f}, {0, 3}, {-1.25f, 2.05f}};
    const Shape window =
        Torus(0.3f, 0.07f, 8, 4).Painted(Cream) + Disc(0.3f, 8).Moved(0, 0.03f, 0).Painted(Lemon);
    return Extrusion(gable, 3.4f, 0.06f).Turned(0, 90, 0).Painted(Plump(Ginger)) +
           RoofSlope().Moved(0, 3, 0).Ring(2) + Post(0.13f, 1.9f, Berry).Moved(1.7f, 0, 1.25f).Paired() +
           (Block({0.55f, 1.1f, 0.55f}).Painted(Biscuit) + Whip(0.36f, 0.5f, Rose).Moved(0, 1.1f, 0))
               .Moved(1, 2.5f, -0.6f) +
           RoofSweets().Moved(0, 3, 0).Ring(2) + Doorway().Moved(0, 0, 1.27f) +
           window.Turned(90, 0, 0).Moved(1.05f, 0.85f, 1.26f).Paired() +
           Dome({0.26f, 0.3f, 0.24f}, 6).Row(8, {0.5f, 0, 0}).Moved(0, 3.05f, 0).Painted(Cream);
}

Model MakeWindmill() {
    Model mill(Lathe({{1.3f, 0}, {0.9f, 2.8f}}, {.sides = 12, .steps = 1}).Painted(Plump(Ginger)) +
               Whip(1.15f, 1.3f, Sky).Moved(0, 2.7f, 0) + Cherry(0.26f).Moved(0, 3.85f, 0) +
               Doorway().Moved(0, 0, 1.24f));
    mill.Add({.name = "sails", .pivot = {0, 2.8f, 1.45f}}, Swirl(Berry, Mint).Scaled(1.4f).Turned(90, 0, 0));
    return mill;
}

Model MakeBridge() {
    const Shape squares =
        Block({0.82f, 0.12f, 0.8f}).Row(4, {0.9f, 0, 0}).Row(6, {0, 0, 0.88f}).Moved(0, -0.06f, 0);
    const Shape deck = squares.Painted(Plump(0x804424)).Glossy(0.5f) +
                       Block({3.8f, 0.2f, 5.4f}).Moved(0, -0.19f, 0).Painted(Cocoa);
    const Polyline rail = Smooth(Polyline{{0, 0.45f, -2.4f}, {0, 0.95f, 0}, {0, 0.45f, 2.4f}}, 12);
    const Shape side = StripedStick(rail, 0.11f, Berry) + Gumdrop(0.36f, Mint).Row(2, {0, 0, 4.9f}) +
                       Cylinder(0.07f, 0.8f, 0.02f, 5).Row(3, {0, 0, 1.1f}).Painted(Cream);
    return deck + side.Moved(1.85f, 0, 0).Paired();
}

Model MakeWaferWall() {
    return Small(Block({2.4f, 0.9f, 0.55f}).Painted(Plump(Biscuit)) +
                 Block({2.42f, 0.16f, 0.62f}).Moved(0, 0.38f, 0).Painted(Cocoa) + Several(3, [](int i) {
                     return Gumdrop(0.22f, Flavour(i + 1)).Moved(0.8f * (i - 1), 0.88f, 0);
                 }));
}

/// Three bowls, each with a curtain of caramel falling from its rim.
Model MakeFountain() {
    return Several(3,
                   [](int i) {
                       const float radius = 1.35f - 0.42f * i;
                       const Shape fall =
                           Lathe({{radius, -0.3f}, {radius, 0.6f}, {radius * 0.8f, 0.85f}, {0, 0.9f}},
                                 {.sides = 16})
                               .Ribbed(8, 0.1f)
                               .Painted(Plump(Stripes(Caramel, Ginger, 12)))
                               .Glossy(0.85f);
                       return (fall + Torus(radius * 0.93f, 0.11f, 16, 4).Moved(0, 0.72f, 0).Painted(Cream))
                           .Moved(0, 0.85f * i, 0);
                   }) +
           Cherry(0.3f).Moved(0, 2.6f, 0);
}

Model MakeFondue() {
    const Shape pot = Lathe({{0.3f, 0.2f}, {0.62f, 0.4f}, {0.62f, 0.7f}}, {.sides = 14}).Painted(Plump(Sky)) +
                      Torus(0.62f, 0.07f, 14, 4).Moved(0, 0.7f, 0).Painted(Cream) +
                      Disc(0.6f, 14).Moved(0, 0.68f, 0).Painted(Cocoa).Glossy(0.8f);
    const Shape logs = Capsule({0, 0.1f, 0.3f}, {0, 0.1f, 0.9f}, 0.1f, 5).Painted(Ginger).Ring(6);
    // Tongues of fire that lick up round the pot, hot at the root and yellow at the tip, a tall one and a
    // short.
    const auto flame = [](float height) {
        return Lathe({{0, 0}, {0.16f, 0.1f}, {0.12f, 0.3f}, {0.05f, 0.5f}, {0, 0.62f}},
                     {.sides = 7, .steps = 2})
            .Twisted(40)
            .Bent(25)
            .Scaled({1, height, 1})
            .Painted(Upward({Color::Hex(0xFF4A18), Color::Hex(0xFF8C20), Color::Hex(0xFFD040)}))
            .Glowing(1);
    };
    const Shape flames = Several(6, [&](int i) {
        return flame(i % 2 ? 0.75f : 1.15f).Moved(0, 0, 0.64f).Turned(0, 60.0f * float(i), 0);
    });
    return pot + logs + flames + Marshmallow(Cream).Scaled(0.32f).Moved(0.26f, 0.64f, 0).Ring(3);
}

Model MakeCandle() {
    return Small(Whip(0.26f, 0.2f, Cream) + Post(0.1f, 0.62f, Sky) +
                 Lathe({{0, 0}, {0.1f, 0.1f}, {0, 0.32f}}, {.sides = 6})
                     .Moved(0, 0.62f, 0)
                     .Painted(Flame)
                     .Glowing(0.8f));
}

Model MakeGingerbreadMan() {
    const Shape limbs = Capsule({0.1f, 0.55f, 0}, {0.27f, 0.13f, 0}, 0.16f, 6) +
                        Capsule({0.1f, 0.8f, 0}, {0.52f, 0.95f, 0}, 0.13f, 6);
    const Shape dough =
        limbs.Paired() + Sphere(0.3f, 8).Moved(0, 0.68f, 0) + Sphere(0.3f, 10).Moved(0, 1.2f, 0);
    const Shape icing =
        Sphere(0.05f, 5).Moved(0.1f, 1.28f, 0.13f).Paired() +
        Tube(Arc(0.14f, 210, 330, 3), 0.025f, {.sides = 4, .steps = 1}).Moved(0, 1.22f, 0.14f);
    return (dough.Scaled({1, 1, 0.48f}).Painted(Plump(Ginger)) + icing.Painted(Cream) +
            Sphere(0.06f, 5).Row(2, {0, 0.18f, 0}).Moved(0, 0.7f, 0.14f).Painted(Mint))
        .Turned(-20, 0, 0);
}

void AddGlow(SceneObject& prop) {
    SceneObject& glow = prop.CreateChild("Lueur", {0, 1.3f, 0});
    glow.Add<Light>(LightType::Point, Flame, 0.6f).range = 4;
    glow.Add<FlickerLight>();
}

void Bob(SceneObject& prop) {
    prop.Add<DecorMotion>();
}

void TurnSails(SceneObject& mill) {
    mill.FindChild("sails")->Add<Spin>();
}

constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.35f, .solid = true, .shade = 0.25f, .shadeSpread = 0.9f};
}

}  // namespace

// The ground under the whole sweet, so that the chef never stands beneath it.
constexpr Prop Sweet(ModelRecipe model) {
    return {.model = model, .radius = 0.85f, .solid = true, .shade = 0.25f, .shadeSpread = 0.4f};
}

constexpr Prop RedLollipop =
    Sweet({"bonbons/red-lollipop", []() -> Model { return Lollipop(Berry, Lemon); }});
constexpr Prop BlueLollipop =
    Sweet({"bonbons/blue-lollipop", []() -> Model { return Lollipop(Sky, Violet); }});
// Giants against the cake of the rim, whose sweets hang so high that the chef is seen under them: only their
// sticks take ground, which leaves the border to the limits.
constexpr Prop RimRedLollipop = Tree(RedLollipop.model);
constexpr Prop RimBlueLollipop = Tree(BlueLollipop.model);
constexpr Prop FlossTree = Tree({"bonbons/floss-tree", MakeFlossTree});
constexpr Prop FarFloss{
    .model = {"bonbons/far-floss",
              [] { return Small(Cone(0.3f, 1.5f, 4) + Floss(2, Vec3(1.1f), 7).Moved(0, 2, 0)); }},
    .radius = 1,
    .tintSpread = 0.15f};
constexpr Prop Cane{.model = {"bonbons/cane", MakeCane}, .radius = 0.2f, .solid = true};
constexpr Prop Gumdrops{.model = {"bonbons/gumdrops", MakeGumdrops}, .radius = 0.7f};
constexpr Prop Meringues{.model = {"bonbons/meringues", MakeMeringues}, .radius = 0.4f};
constexpr Prop Dragees{.model = {"bonbons/dragees", MakeDragees}, .shade = 0.1f};
constexpr Prop Toffee{.model = {"bonbons/toffee", MakeToffee}, .radius = 0.35f};
constexpr Prop ToffeeHeap{.model = {"bonbons/toffee-heap", MakeToffeeHeap}, .radius = 0.6f, .shade = 0.35f};
constexpr Prop SugarFlowers{.model = {"bonbons/sugar-flowers", MakeSugarFlowers}, .shade = 0.15f};
constexpr Prop Doughnut{.model = {"bonbons/doughnut", MakeDoughnut}, .radius = 1, .solid = true};
constexpr Prop GiantCupcake{
    .model = {"bonbons/giant-cupcake", MakeGiantCupcake}, .radius = 0.9f, .solid = true};
constexpr Prop Macarons{.model = {"bonbons/macarons", MakeMacarons}, .size = {2, 1}};
constexpr Prop Raft{.model = {"bonbons/raft", [] { return Small(Marshmallow(Cream).Turned(20, 0, 0)); }},
                    .shade = 0,
                    .equip = Bob};
// Solid, so that the chef stops at its face instead of walking into the cake.
constexpr Prop CakeCliff{
    .model = {"bonbons/cake-cliff", MakeCakeCliff}, .size = {9.4f, 2.4f}, .solid = true, .shade = 0};
constexpr Prop Pudding{.model = {"bonbons/pudding", MakePudding}, .radius = 12, .shade = 0};
// Its ground reaches the eaves and the porch, so that the chef's chest never comes within its box.
constexpr Prop House{.model = {"bonbons/house", MakeHouse}, .size = {3.9f, 3.5f}, .solid = true};
constexpr Prop Windmill{
    .model = {"bonbons/windmill", MakeWindmill}, .radius = 1.3f, .solid = true, .equip = TurnSails};
constexpr Prop Bridge{.model = {"bonbons/bridge", MakeBridge}, .size = {3.8f, 5.4f}, .shade = 0};
constexpr Prop WaferWall{.model = {"bonbons/wafer-wall", MakeWaferWall}, .size = {2.4f, 0.6f}, .shade = 0};
constexpr Prop Fountain{
    .model = {"bonbons/fountain", MakeFountain}, .radius = 1.35f, .solid = true, .shade = 0};
constexpr Prop Fondue{.model = {"bonbons/fondue", MakeFondue}, .radius = 0.9f, .equip = AddGlow};
constexpr Prop Pouffe{.model = {"bonbons/pouffe", []() -> Model { return Marshmallow(Cream); }},
                      .radius = 0.4f};
constexpr Prop Candle{.model = {"bonbons/candle", MakeCandle}, .radius = 0.25f, .shade = 0.15f};
constexpr Prop GingerbreadMan{
    .model = {"bonbons/gingerbread-man", MakeGingerbreadMan}, .radius = 0.4f, .solid = true, .equip = Bob};

}  // namespace pelmora::Bonbons
