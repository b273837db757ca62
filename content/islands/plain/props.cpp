/*
 * Models the props of the plain islands in code and pairs each model with the space it takes up.
 * Make functions and parametrised builders such as Bridge, Wall and House join painted shapes into
 * models. Small constexpr functions then turn a named recipe into a kind of prop, with its
 * footprint, solidity and shade. The footprints are written by hand, so a change to a model's size
 * has to be repeated there. A recipe takes no arguments, so lambdas supply the colours to the
 * builders that need them.
 */
#include "content/islands/plain/props.h"

#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Plain {
namespace {

using namespace Kit;

constexpr int Wood = 0xB07844;

Shape Slab(Vec3 size, const Paint& paint) {
    return Block(size).Painted(Plump(paint));
}

Shape Post(float radius, float height, const Paint& paint) {
    return Cylinder(radius, height, 0.3f * radius, 7).Painted(Plump(paint));
}

Model Shaded(const Shape& shape) {
    return shape.Occluded({.strength = 0.5f});
}

/// A great one, and smaller ones that lean away from it.
Shape Cluster(const Shape& one, int count, float spread, float lean) {
    // For a count of 4, the three copies stand at yaws of 40, 160 and 280 degrees with scales of
    // 0.7, 0.62 and 0.54. The scale falls with each copy, so counts should stay small: the tenth
    // copy would be below zero.
    return one + Several(count - 1, [&](int i) {
               const float yaw = 40 + 360.0f * i / (count - 1);
               return one.Scaled(0.7f - 0.08f * i).Turned(lean, yaw, 0).Moved(Around(yaw, spread));
           });
}

// Camp and bridges

Model MakeCampfire() {
    const Shape stones =
        Rock({0.2f, 0.18f, 0.17f}, 2, 20).Painted(Plump(0xA8A4B0)).Moved(0, 0, 0.62f).Ring(9);
    // One log runs from the ground at 0.42 out to a height of 0.3 near the middle, and the ring of
    // five makes the pile.
    const Shape logs = Capsule({0, 0.08f, 0.42f}, {0, 0.3f, 0.05f}, 0.08f, 5).Painted(0x5C3820).Ring(5);
    const Shape flame = Lathe({{0, 0.1f}, {0.22f, 0.3f}, {0.1f, 0.6f}, {0, 0.88f}}, {.sides = 7});
    return stones + logs +
           Cluster(flame.Painted(Upward({0xFF5010, 0xFF9820, 0xFFE060})).Glowing(), 4, 0.12f, 18);
}

// Given to the prop as its `equip`, since a light is a component and cannot be part of the model.
// It hangs at 1.2, above the tallest flame, which ends at 0.88.
void LightFire(SceneObject& fire) {
    SceneObject& glow = fire.CreateChild("Lueur", {0, 1.2f, 0});
    glow.Add<Light>(LightType::Point, Color::Hex(0xFFA050), 1.2f).range = 6;
    glow.Add<FlickerLight>();
}

Model MakeTent() {
    // The order of painting matters: the red wedges go over the cream cloth, and the dark ball at
    // the front edge goes over both as the doorway.
    const Shape cloth = Lathe({{1.6f, 0}, {1.45f, 1.1f}, {0.6f, 1.8f}, {0, 2.5f}}, {.sides = 24})
                            .Painted(Plump(0xFFF4E0))
                            .PaintedIn(Wedges(6), Plump(0xE84838))
                            .PaintedIn(Ball({0, 0.2f, 1.6f}, 0.8f), 0x40242C);
    return cloth + Sphere(0.14f, 6).Painted(0xFFC830).Moved(0, 2.55f, 0);
}

Model Bridge(int deck, int rails) {
    // Twelve planks at steps of 0.5, each 0.47 deep, leave gaps of 0.03 and reach almost 3 to
    // either side of the middle. The term `i * 2 % 3` runs 0, 2, 1, so neighbours differ in shade
    // by turns of 0, 0.3 and 0.15.
    const Shape planks = Several(12, [&](int i) {
        return Slab({3.6f, 0.16f, 0.47f}, Shade(Color::Hex(deck), 0.15f * (i * 2 % 3)))
            .Moved(0, -0.09f, 0.5f * i - 2.75f);
    });
    const Shape posts =
        (Post(0.13f, 1.3f, rails) + Sphere(0.17f, 6).Painted(rails).Moved(0, 1.35f, 0)).Row(4, {0, 0, 1.6f});
    // As long as the row of posts, whose three steps of 1.6 make 4.8.
    const Shape rail = Beam({0, 1.05f, -2.4f}, {0, 1.05f, 2.4f}, {0.14f, 0.14f}).Painted(Plump(rails));
    // One side is built, moved out by 1.8 and doubled. The invisible walls that PlaceCampAndBridge
    // adds lie on the same lines.
    return planks + (posts + rail).Moved(1.8f, -0.4f, 0).Paired();
}

// What several islands have, each in its own colours

Model Wall(int stone, int coping) {
    // The size of 2.4 by 0.6 is repeated in Barrier, and the hedge is laid at steps of 2.4, so
    // that segments meet end to end. Three coping stones at steps of 0.8 fill the same length.
    return Shaded(Slab({2.4f, 0.9f, 0.6f}, stone) +
                  Slab({0.76f, 0.22f, 0.76f}, coping).Row(3, {0.8f, 0, 0}).Moved(0, 0.9f, 0));
}

// Three copies of one piece at 0, 130 and 260 degrees, with scales of 1, 0.85 and 0.7. Colour is
// set here, while the gloss comes with the piece.
Model Strewn(const Shape& piece, std::array<int, 3> colors) {
    return Model(Several(3,
                         [&](int i) {
                             return piece.Painted(Plump(colors[i]))
                                 .Scaled(1 - 0.15f * i)
                                 .Turned(0, 70.0f * i, 0)
                                 .Moved(Around(130.0f * i, 0.28f));
                         }))
        .WithoutShadow();
}

struct HouseColors {
    int walls;
    int roof;
    int trim;
    int windows;
};

Model House(const HouseColors& colors) {
    // The walls and the gable are one outline, 3.2 wide and 2.8 deep, which Building repeats as
    // the footprint.
    const Shape gable =
        Extrusion({{-1.6f, 0}, {1.6f, 0}, {1.6f, 1.7f}, {0, 2.9f}, {-1.6f, 1.7f}}, 2.8f, 0.08f);
    // The roof falls 1.2 over 1.6, about 37 degrees, and the rows of tiles step down at nearly the
    // same slope. Each is turned by only 30, so it lies flatter than the roof and overlaps like a
    // shingle. A depth of 3.3 leaves eaves of 0.25 at front and back.
    const Shape tiles = Several(4, [&](int i) {
        const Color color = Shade(Color::Hex(colors.roof), 0.14f * i);
        return Slab({0.66f, 0.14f, 3.3f}, color)
            .Turned(0, 0, -30)
            .Moved(0.22f + 0.48f * i, 2.78f - 0.37f * i, 0);
    });
    const Shape ridge = Sphere(0.18f, 7).Painted(Plump(colors.trim)).Row(7, {0, 0, 0.5f}).Moved(0, 3.08f, 0);
    // The dark panel is smaller but 0.06 thicker than its frame, so it stands out by 0.03 instead
    // of being hidden inside.
    const Shape door = Slab({1, 1.5f, 0.16f}, colors.trim) + Slab({0.76f, 1.36f, 0.22f}, 0x40282C);
    const Shape windows =
        Slab({0.5f, 0.55f, 0.12f}, colors.windows).Glowing(0.6f).Moved(1.05f, 0.75f, 0).Paired();
    // Moved by 1.4, half the depth of the house, which centres door and windows on the front wall.
    return Shaded(gable.Painted(Plump(colors.walls)) + tiles.Paired() + ridge +
                  (door + windows).Moved(0, 0, 1.4f));
}

// Bonbons

Model MakeLollipop() {
    const Shape sweet = Ellipsoid({0.9f, 0.2f, 0.9f}, 24).PaintedIn(Spiral(3, 4), 0xF83868).Glossy(0.8f);
    return Post(0.08f, 2, 0xFFFFFF) + sweet.Turned(30, 0, 0).Moved(0, 2.1f, 0);
}

Model MakeCandyFloss() {
    const Shape puff = Blob(Vec3(0.95f), 2, 10).Painted(Upward({0x68A8F0, 0xA0E0FF, 0xE8FAFF}));
    return Shaded(Post(0.13f, 1.8f, 0xFFF4E0) + Cluster(puff, 4, 0.7f, 0).Moved(0, 2.1f, 0));
}

Model MakeGumdrops() {
    constexpr int Flavours[] = {0x38D088, 0xFFB828, 0xA060F0};
    // The three drops shrink to 1, 0.82 and 0.64 of full size, a third of a turn apart.
    return Shaded(Several(3, [&](int i) {
        return Dome(Vec3(0.45f, 0.75f, 0.45f) * (1 - 0.18f * i))
            .Painted(Plump(Flavours[i]))
            .Glossy(0.75f)
            .Moved(Around(120.0f * i, 0.4f));
    }));
}

constexpr Prop Solid(ModelRecipe model, float radius) {
    return {.model = model, .radius = radius, .solid = true};
}

// Only the trunk blocks the way, with a radius of 0.4; the wider shade is for the crown.
constexpr Prop Tree(ModelRecipe model) {
    return {.model = model, .radius = 0.4f, .solid = true, .shadeSpread = 1.1f};
}

constexpr Prop Building(ModelRecipe model) {
    return {.model = model, .size = {3.2f, 2.8f}, .solid = true};
}

constexpr Prop Small(ModelRecipe model) {
    return {.model = model, .radius = 0.25f, .shade = 0.15f, .shadeSpread = 0.2f};
}

/// With no ring under it, which would stay behind when its frontier opens.
constexpr Prop Barrier(ModelRecipe model) {
    return {.model = model, .size = {2.4f, 0.6f}, .shade = 0};
}

// Sets neither a footprint nor solidity, so that a bridge can be walked on.
constexpr Prop Unshaded(ModelRecipe model) {
    return {.model = model, .shade = 0, .tintSpread = 0};
}

}  // namespace

// A constexpr variable would be private to this file; the extern declarations in props.h, included
// above, are what make these visible to the themes.
constexpr Prop Campfire{.model = {"plain/campfire", MakeCampfire}, .radius = 0.7f, .equip = LightFire};
constexpr Prop Bench{.model = {"plain/bench",
                               [] {
                                   return Shaded(Slab({1.4f, 0.14f, 0.45f}, Wood).Moved(0, 0.26f, 0) +
                                                 Post(0.16f, 0.3f, Wood).Moved(0.45f, 0, 0).Paired());
                               }},
                     .size = {1.4f, 0.45f}};
// The radius is 0.1 less than the cloth's at the ground.
constexpr Prop Tent = Solid({"plain/tent", MakeTent}, 1.5f);
constexpr Prop WoodenBridge = Unshaded({"plain/wooden-bridge", [] { return Bridge(0xD0985C, 0x8C5830); }});
constexpr Prop RedBridge = Unshaded({"plain/red-bridge", [] { return Bridge(0xE0B078, 0xE03828); }});
constexpr Prop StoneBridge = Unshaded({"plain/stone-bridge", [] { return Bridge(0xB0A8B8, 0x686078); }});

constexpr Prop Lollipop = Tree({"bonbons/lollipop", MakeLollipop});
constexpr Prop CandyFloss = Tree({"bonbons/candy-floss", MakeCandyFloss});
constexpr Prop Gumdrops = Solid({"bonbons/gumdrops", MakeGumdrops}, 0.75f);
constexpr Prop Sweets =
    Small({"bonbons/sweets", [] {
               return Strewn(Dome({0.17f, 0.11f, 0.14f}, 7).Glossy(0.8f), {0x48C8F8, 0xFFE048, 0xF83868});
           }});
constexpr Prop GingerbreadHouse = Building({"bonbons/house", [] {
                                                return House({0xB87038, 0xFFF8F0, 0xF03858, 0x80E0F0});
                                            }});
constexpr Prop WaferWall = Barrier({"bonbons/wall", [] { return Wall(0xE8B068, 0x70381C); }});

}  // namespace pelmora::Plain
