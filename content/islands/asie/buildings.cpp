/*
 * Models the buildings and garden furniture of the Asian island and declares them as props. A few
 * painted parts, such as Box, Pole, Roof, Lampion and Room, are stacked by height into functions
 * that return a Model. The constants at the end pair these functions with a name, a footprint and
 * a solidity. Measures in a model and in its prop are separate numbers, so a change of size has to
 * be made in both.
 */
#include "content/islands/asie/props.h"
#include "content/kit/kit.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "game/atmosphere/decor/flicker_light.h"

namespace pelmora::Asie {
namespace {

using namespace Kit;

constexpr int Red = 0xE03828, Ink = 0x383850, Gold = 0xFFC840, Paper = 0xFFF4E4, Wood = 0xB88050;
constexpr int Stone = 0xA8B0C4, BlueTile = 0x5070A8, JadeTile = 0x289C98, Cane = 0xC8C868, Flame = 0xFFB858;

// The box stands on `y`, not around it, so parts stack by adding heights: a base 0.4 tall carries
// a door at y 0.4.
Shape Box(Vec3 size, int color, float y = 0) {
    return Block(size).Painted(Plump(color, 0.6f)).Moved(0, y, 0);
}

// The profile closes in a low point half a radius above `height`: a pole of radius 0.26 and height
// 4.6 ends at 4.73.
Shape Pole(float radius, float height, int color) {
    return Lathe({{radius, 0}, {radius, height}, {0, height + radius / 2}}, {.sides = 8, .steps = 1})
        .Painted(Plump(color));
}

/// Four tiled slopes that sag, and turn up at the corners.
Shape Roof(float half, float height, int tile, int ribs) {
    // One slope, from the eaves at `uv.y` 0 to the peak at 1. Halfway up it has risen 0.35 of the
    // height, not 0.5, which is the sag. The last term lifts a corner by 0.2 of `half` and leaves
    // the middle of the eaves where it is. At the sides x equals plus or minus z, so the four
    // slopes meet.
    const auto at = [=](Vec2 uv) {
        const float across = 2 * uv.x - 1, reach = half * (1 - uv.y);
        return Vec3(across * reach,
                    height * uv.y * (0.4f + 0.6f * uv.y) + 0.2f * half * Square(Square(across) * (1 - uv.y)),
                    reach);
    };
    // The sheet has two columns to a rib, and its odd vertices are the ribs: with 5 ribs, numbers
    // 1, 3, 5, 7 and 9 of 0 to 10. Change the column count and the stripes no longer fall on
    // vertices.
    const auto isRib = [=](Vec2 uv) { return int(std::round(uv.x * 2 * ribs)) % 2; };
    // Stops at 0.98 of the way up, so the top row keeps some width and does not collapse into a
    // point.
    const Shape slope = Sheet(2 * ribs, 3, [&](Vec2 uv) {
                            return at(uv * Vec2(1, 0.98f));
                        }).Painted([=](const PaintPoint& point) {
        return isRib(point.uv) ? Sunlit(Color::Hex(tile), 0.5f) : Shade(Color::Hex(tile));
    });
    // Turned inside out and set a little lower, so the eaves can be seen from below without
    // fighting the tiles.
    const Shape underside = Sheet(4, 2, at).InsideOut().Moved(0, -0.04f * half, 0).Painted(0x882828);
    const Shape hip = Tube({at({1, 0}), at({1, 0.25f}), at({1, 0.6f}), at({1, 1})}, 0.035f * half,
                           {.sides = 4, .steps = 1});
    return (slope + underside + hip.Painted(Gold)).Ring(4);
}

Shape Lampion(float radius) {
    // The centre of the lantern is the origin. The dark pole runs through it from 1.2 radii below
    // to just over 1.3 above, and its ends show as caps.
    return Ellipsoid({radius, radius * 1.15f, radius}, 10)
               .Painted(Upward({0xF03820, 0xFF8040, 0xF03820}))
               .Glowing(0.5f) +
           Pole(radius * 0.45f, radius * 2.3f, Ink).Moved(0, -1.2f * radius, 0);
}

/// Paper screens between red posts.
Shape Room(float half, float height) {
    // One wall with a post at one end. Ring turns it to the four sides, so each corner gets a
    // single post.
    const Shape lattice = Box({0.06f, height, 0.06f}, Ink).Row(3, {half / 2, 0, 0}) +
                          Box({2 * half, 0.1f, 0.1f}, Red, height * 0.3f) +
                          Pole(0.14f, height, Red).Moved(half, 0, 0);
    return Box({2 * half, height, 2 * half}, Paper) + lattice.Moved(0, 0, half).Ring(4);
}

Model MakePagoda() {
    Shape pagoda = Box({5, 0.4f, 5}, Stone) + Box({1.8f, 0.2f, 0.8f}, Stone).Moved(0, 0, 2.7f) +
                   Box({1.1f, 1.5f, 0.2f}, Red, 0.4f).Moved(0, 0, 1.8f);
    for (int storey = 0; storey < 3; ++storey) {
        // The storeys have half widths 1.8, 1.38 and 0.96 and floors at 0.4, 2.5 and 4.6. Each
        // roof starts 1.8 above its floor and peaks at 3.2, inside the storey above. The topmost
        // peaks at 7.8, and the spire starts at 7.7 to be rooted in it.
        const float half = 1.8f - 0.42f * storey, floor = 0.4f + 2.1f * storey, eaves = half + 1.05f;
        pagoda += (Room(half, 2.1f) + Roof(eaves, 1.4f, JadeTile, 5).Moved(0, 1.8f, 0) +
                   Lampion(0.2f).Moved(eaves - 0.15f, 1.7f, eaves - 0.15f).Paired())
                      .Moved(0, floor, 0);
    }
    return pagoda + Cone(0.16f, 1.7f, 6).Painted(Gold).Moved(0, 7.7f, 0) +
           Torus(0.22f, 0.06f, 8, 4).Painted(Gold).Row(3, {0, 0.28f, 0}).Moved(0, 8.4f, 0);
}

Model MakeTeaHouse() {
    // The stretch covers the house but not the lanterns, which are added afterwards and stay
    // round.
    return (Box({4.2f, 0.35f, 4.2f}, Wood) + Room(1.5f, 2.2f).Moved(0, 0.35f, 0) +
            Roof(2.3f, 1.5f, BlueTile, 8).Moved(0, 2.3f, 0))
               .Scaled({1.25f, 1, 0.9f}) +
           Lampion(0.26f).Moved(2.3f, 1.9f, 2).Paired();
}

Model MakeBelfry() {
    // The bell's top is at 0.8 + 1.35 = 2.15. Its rod runs from 2 to 3.8, so it starts inside the
    // bell and ends under the roof's peak at 4.
    const Shape bell = Lathe({{0.66f, 0}, {0.54f, 0.25f}, {0.48f, 1}, {0, 1.35f}}).Painted(Plump(0xD8A040));
    return Box({3, 0.3f, 3}, Stone) + Pole(0.15f, 3, Red).Moved(1.2f, 0, 1.2f).Ring(4) +
           bell.Glossy(0.7f).Moved(0, 0.8f, 0) + Pole(0.06f, 1.8f, Ink).Moved(0, 2, 0) +
           Roof(1.8f, 1.1f, BlueTile, 6).Moved(0, 2.9f, 0);
}

Shape Bowl(int glaze, int filling) {
    return Lathe({{0.1f, 0}, {0.2f, 0.08f}, {0.23f, 0.18f}}, {.sides = 8, .steps = 1})
               .Painted(glaze)
               .TwoSided() +
           Disc(0.2f, 8).Painted(filling).Moved(0, 0.14f, 0);
}

Model MakeNoodleStall() {
    return Box({2.4f, 0.85f, 1.3f}, Wood) + Box({2.7f, 0.1f, 1.7f}, 0xE8C088, 0.85f) +
           Bowl(Red, 0xFFD868).Row(3, {0.75f, 0, 0}).Moved(0, 0.95f, 0.55f) +
           Pole(0.07f, 2.45f, Red).Moved(1.15f, 0, -0.3f).Paired() +
           Box({0.5f, 0.45f, 0.04f}, Paper, 1.8f).Row(4, {0.55f, 0, 0}).Moved(0, 0, 0.25f) +
           Roof(1.5f, 0.7f, BlueTile, 6).Scaled({1, 1, 0.55f}).Moved(0, 2.4f, -0.4f) +
           Lampion(0.24f).Moved(1.45f, 1.85f, 0.4f).Paired() +
           Cylinder(0.24f, 0.45f, 0.04f, 8).Painted(Plump(Red)).Row(3, {0.85f, 0, 0}).Moved(0, 0, 1.3f);
}

Model MakeTeaTable() {
    // The table top is at 0.4. The pot's underside comes to 0.55 - 0.16 = 0.39, just sunk into the
    // wood, and the bowls stand on 0.4.
    const Shape pot = Ellipsoid({0.2f, 0.16f, 0.2f}, 8) + Capsule({}, {0.3f, 0.1f, 0}, 0.04f, 4) +
                      Torus(0.15f, 0.025f, 8, 3).Turned(90, 0, 0).Moved(0, 0.15f, 0);
    return Box({0.9f, 0.3f, 0.6f}, Ink) + Box({1.2f, 0.1f, 0.9f}, Wood, 0.3f) +
           pot.Painted(JadeTile).Moved(0, 0.55f, 0.1f) +
           Bowl(Paper, 0x88C040).Scaled(0.55f).Moved(0.38f, 0.4f, -0.2f).Paired() +
           Superellipsoid({0.3f, 0.1f, 0.3f}, 0.5f, 8).Painted(Plump(0xC83058)).Moved(1, 0.1f, 0).Paired();
}

Model MakeParasol() {
    // The paper crown is painted last, over the wedges. Its limit of 0.32 is measured from the
    // canopy's rim, because the canopy is raised only afterwards.
    const Shape canopy = Lathe({{1.2f, 0}, {0.75f, 0.22f}, {0, 0.45f}}, {.sides = 24, .steps = 1})
                             .Painted(Red)
                             .PaintedIn(Wedges(12), 0xF86048)
                             .PaintedIn(Above(0.32f), Paper);
    // High enough to stand 3 m tall, and fade while it hides the chef.
    return (Pole(0.04f, 3.1f, Ink) + canopy.TwoSided().Moved(0, 2.55f, 0)).Turned(8, 0, 0);
}

Model MakeStoneLantern() {
    // Each part starts 0.02 below the top of the one beneath, as with the light box, 0.66 to 1.24,
    // and the cap at 1.22, so no gap opens between them.
    return Box({0.66f, 0.16f, 0.66f}, Stone) + Pole(0.15f, 0.6f, Stone) +
           Box({0.6f, 0.1f, 0.6f}, Stone, 0.58f) + Box({0.44f, 0.58f, 0.44f}, Flame, 0.66f).Glowing(0.8f) +
           Lathe({{0, 0}, {0.38f, 0.04f}, {0.2f, 0.16f}, {0.06f, 0.3f}, {0.11f, 0.38f}, {0, 0.5f}},
                 {.sides = 6, .steps = 1})
               .Faceted()
               .Painted(Plump(JadeTile))
               .Moved(0, 1.22f, 0);
}

Model MakePaperLantern() {
    return Pole(0.07f, 2.3f, Ink) + Box({0.85f, 0.08f, 0.08f}, Ink, 2.1f).Moved(0.25f, 0, 0) +
           Lampion(0.3f).Moved(0.52f, 1.7f, 0);
}

Model MakeBasin() {
    // At the water's height of 0.44 the basin's inner wall has a radius of about 0.41, so a disc
    // of 0.42 runs slightly into the stone and closes the edge.
    return Lathe({{0.4f, 0}, {0.56f, 0.3f}, {0.48f, 0.5f}, {0.36f, 0.4f}}, {.sides = 10})
               .Painted(Plump(Stone)) +
           Disc(0.42f, 10).Painted(0x48B0E0).Glossy(0.9f).Moved(0, 0.44f, 0) +
           Pole(0.07f, 1, Cane).Moved(0.7f, 0, 0) +
           Capsule({0.85f, 0.9f, 0}, {0.15f, 0.72f, 0}, 0.06f, 5).Painted(Cane);
}

Model MakeRedGate() {
    const auto lintel = [](float length, float depth, int color, float y) {
        // The beam is subdivided first, since a plain block has no vertices along its length to
        // bend. At 3.7 from the middle the rise is 0.03 x 13.69, about 0.41. Both lintels follow
        // the same curve, so they stay in contact.
        return Box({length, 0.3f, depth}, color, y).Subdivided(1.5f).Warped([](Vec3 point) {
            return point + Vec3(0, 0.03f * Square(point.x), 0);
        });
    };
    return (Pole(0.26f, 4.6f, Red) + Pole(0.34f, 0.55f, Ink)).Moved(GateHalfSpan, 0, 0).Paired() +
           Box({6.8f, 0.32f, 0.26f}, Red, 3.4f) + lintel(7.4f, 0.6f, Red, 4.25f) +
           lintel(8, 0.42f, Ink, 4.53f) +
           // Gold where the posts meet the tie beam, and on the beam's ends; nothing hangs in the middle,
           // over the arena seen through the gate.
           Cylinder(0.31f, 0.22f, 0.04f, 10).Painted(Plump(Gold)).Moved(GateHalfSpan, 3.16f, 0).Paired() +
           Box({0.26f, 0.4f, 0.32f}, Gold, 3.36f).Moved(3.42f, 0, 0).Paired() +
           Lampion(0.28f).Moved(2.1f, 3.02f, 0).Paired();
}

Model MakeRedBridge() {
    // Planks 0.48 deep are laid 0.51 apart, leaving gaps of 0.03, and `i - 5` centres the eleven
    // on the origin.
    const Shape planks = Several(11, [](int i) {
        return Box({2 * BridgeHalfSize.x, 0.14f, 0.48f}, i % 2 ? Wood : 0xC8945C, -0.08f)
            .Moved(0, 0, 0.51f * (i - 5));
    });
    Polyline rail;
    Shape side;
    // The rail's heights are 0.58, 0.97, 1.1, 0.97 and 0.58. The new point is added before the
    // post and its knob, which read it back and so always stand on the rail.
    for (int i = -2; i <= 2; ++i) {
        rail.emplace_back(0, 1.1f - 0.13f * i * i, 1.25f * i);
        side += Pole(0.11f, rail.back().y + 0.15f, Red).Moved(0, 0, rail.back().z) +
                Sphere(0.14f, 6).Painted(Gold).Moved(rail.back() + Vec3(0, 0.28f, 0));
    }
    side +=
        Tube(rail, 0.08f, {.sides = 5, .steps = 2}).Painted(Red).Row(2, {0, 0.35f, 0}).Moved(0, -0.17f, 0);
    return planks + side.Moved(BridgeHalfSize.x, 0, 0).Paired();
}

/// White plaster under a coping of tiles.
Shape PlasterWall(float length, float height) {
    const Shape coping = Extrusion({{-0.42f, 0}, {0.42f, 0}, {0, 0.24f}}, length, 0.02f).Turned(0, 90, 0);
    // Ribs are 0.37 apart and their count is rounded down, so they stay within the wall: a length
    // of 2.7 takes 7 and one of 1.55 takes 4.
    const Shape rib = Tube({{0, 0.02f, -0.43f}, {0, 0.25f, 0}, {0, 0.02f, 0.43f}}, 0.06f,
                           {.sides = 4, .steps = 1, .ends = TubeEnds::Open});
    return Box({length, height, 0.4f}, Paper) + Box({length, 0.25f, 0.5f}, Stone) +
           Box({0.18f, height, 0.48f}, Red) +
           (coping.Painted(0x405888) + rib.Painted(0x6888C0).Row(int(length / 0.37f), {0.37f, 0, 0}))
               .Moved(0, height, 0);
}

Model MakeBambooFence() {
    return Pole(0.07f, 0.9f, Cane).Row(6, {0.3f, 0, 0}) + Box({1.8f, 0.07f, 0.18f}, 0x886040, 0.55f);
}

void Kindle(SceneObject& lantern) {
    // The light hangs under the paper lantern, whose middle is at {0.52, 1.7, 0} and whose lowest
    // part is at 1.34. Move the lantern in its model and this has to move too.
    SceneObject& flame = lantern.CreateChild("Flamme", {0.52f, 1.2f, 0});
    Light& light = flame.Add<Light>();
    light.color = Color::Hex(Flame);
    light.range = 3.5f;
    light.intensity = 0.8f;
    flame.Add<FlickerLight>();
}

// Being constexpr, it takes a recipe whose maker is a plain function or a lambda without captures.
constexpr Prop Solid(ModelRecipe model, Vec2 size) {
    return {.model = model, .size = size, .solid = true, .tintSpread = 0.02f};
}

}  // namespace

// The ground of these reaches their eaves, so that the chef's chest never comes within their boxes.
constexpr Prop Pagoda = Solid({"asie/pagoda", MakePagoda}, {5.9f, 5.9f});
constexpr Prop TeaHouse = Solid({"asie/tea-house", MakeTeaHouse}, {5.2f, 3.8f});
constexpr Prop Belfry = Solid({"asie/belfry", MakeBelfry}, {3.4f, 3.4f});
constexpr Prop NoodleStall = Solid({"asie/noodle-stall", MakeNoodleStall}, {2.6f, 1.6f});
constexpr Prop TeaTable = Solid({"asie/tea-table", MakeTeaTable}, {1.2f, 0.9f});
constexpr Prop Parasol = Solid({"asie/parasol", MakeParasol}, {2.2f, 2.2f});
constexpr Prop Basin = Solid({"asie/basin", MakeBasin}, {1, 1});
constexpr Prop StoneLantern = Solid({"asie/stone-lantern", MakeStoneLantern}, {0.66f, 0.66f});
// The ground is a circle of 0.15 around the post, so the arm and the lantern overhang it without
// blocking the way.
constexpr Prop PaperLantern{
    .model = {"asie/paper-lantern", MakePaperLantern}, .radius = 0.15f, .solid = true, .equip = Kindle};
constexpr Prop RedGate{.model = {"asie/red-gate", MakeRedGate}, .shade = 0};
constexpr Prop RedBridge{.model = {"asie/red-bridge", MakeRedBridge}, .shade = 0};
// The footprint is as long as the wall, 2.7. With no spread of tint, pieces set end to end keep
// one colour across the joint.
constexpr Prop GardenWall{.model = {"asie/garden-wall", [] { return Model(PlasterWall(2.7f, 1.3f)); }},
                          .size = {2.7f, 0.6f},
                          .shade = 0,
                          .tintSpread = 0};
// The wall is 1.55 long on a footprint of 1.5, so neighbours set edge to edge overlap by 0.05 and
// leave no slit.
constexpr Prop PondWall =
    Solid({"asie/pond-wall", [] { return Model(PlasterWall(1.55f, 0.65f)); }}, {1.5f, 0.5f});
constexpr Prop BambooFence = Solid({"asie/bamboo-fence", MakeBambooFence}, {1.8f, 0.2f});

}  // namespace pelmora::Asie
