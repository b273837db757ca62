/*
 * Models the houses, mill, well, decks and fences, and pairs each model with the ground it takes
 * up. Cottage, barn and henhouse pass a HouseForm through House, which extrudes the gable wall and
 * lays Roof over it; doors and windows are then moved onto the walls by hand, so their offsets
 * follow the sizes in the form. Bridge and jetty share Deck. The windmill alone has a moving part,
 * which its equip hook finds by name and sets turning.
 */
#include "content/islands/potager/buildings.h"

#include "content/islands/potager/carpentry.h"
#include "content/kit/kit.h"
#include "engine/scene/scene_object.h"
#include "game/play/spin.h"

namespace pelmora::Potager {
namespace {

using namespace Kit;

constexpr int Cream = 0xFFF0D2, Teal = 0x3AA8B4;

// Measures of one house. Roof divides by both courses and tiles, so neither may be zero; the
// defaults give 4 x 5 = 20 tiles on a slope.
struct HouseForm {
    Vec3 size;   ///< Of its walls. The gable faces +z.
    float peak;  ///< Of the ridge above them.
    int wall;
    int roof;
    int courses = 4;
    int tiles = 5;  ///< In a course.
};

/// Plump tiles in overlapping courses, no two alike.
Shape Roof(const HouseForm& form) {
    // Seeded with the roof's own colour, so a form needs no separate seed, but a new colour also
    // reshuffles the tiles.
    RandomStream random(form.roof);
    // Runs from the ridge down past the eaves, a fifth longer than the wall needs. For the cottage
    // it is (2.1, -1.6) * 1.2 = (2.52, -1.92), an overhang of 0.42 and a pitch of about 37
    // degrees.
    const Vec2 fall = Vec2(form.size.x / 2, -form.peak) * 1.2f;
    const float depth = form.size.z + 0.6f, pitch = Degrees(std::atan2(-fall.y, fall.x));
    const Color roof = Color::Hex(form.roof);
    const Shape slope = Several(form.courses * form.tiles, [&](int i) {
        const int course = i / form.tiles;
        // Both give the middle of a tile as a fraction, with course 0 next to the ridge. With five
        // tiles, along goes from -0.4 to 0.4 of the depth.
        const float down = (course + 0.5f) / form.courses,
                    along = (i % form.tiles + 0.5f) / form.tiles - 0.5f;
        // Tiles are 10 to 25 percent longer than their share of the slope and lie 9 degrees
        // flatter than it, which lifts the lower edge over the next course. Each takes two random
        // numbers, first length and then colour; one more draw would change the tiles that follow.
        return RoundedBox(
                   {Length(fall) / form.courses * random.Range(1.1f, 1.25f), 0.16f, depth / form.tiles},
                   0.07f)
            .Painted(Plump(Lerp(Shade(roof, 0.25f), Sunlit(roof, 0.4f), random.Value()), 0.6f))
            .Turned(0, 0, 9 - pitch)
            .Moved(fall.x * down, fall.y * down, depth * along);
    });
    const Shape ridge =
        Capsule({0, 0.08f, -depth / 2}, {0, 0.08f, depth / 2}, 0.16f, 6).Painted(Plump(Shade(roof, 0.4f)));
    // Up to here the ridge is at the origin, so a half turn yields the opposite slope. The lift to
    // the top of the gable must therefore come last.
    return (slope.Ring(2) + ridge).Glossy(0.35f).Moved(0, form.size.y + form.peak + 0.12f, 0);
}

// Stands on y = 0 with its front wall at half of size.z. The foot is drawn in to 0.94 of the
// width, so the cottage measures 1.97 to each side at the ground and 2.1 at the eaves.
Shape House(const HouseForm& form) {
    const float half = form.size.x / 2, eaves = form.size.y;
    const Outline gable{
        {-half * 0.94f, 0}, {half * 0.94f, 0}, {half, eaves}, {0, eaves + form.peak}, {-half, eaves}};
    return Extrusion(gable, form.size.z, 0.08f).Painted(Plump(form.wall)) + Roof(form);
}

// Round-headed door with its foot on the origin; size.y reaches to the top of the arch. The arc is
// centred half a width below that, at 1.8 - 0.475 = 1.325 for the cottage, so a door must be at
// least half as high as it is wide.
Shape Door(Vec2 size, int color) {
    Outline arch{{size.x / 2, 0}};
    for (const Vec3& point : Arc(size.x / 2, 0, 180, 6))
        arch.emplace_back(point.x, point.y + size.y - size.x / 2);
    arch.emplace_back(-size.x / 2, 0);
    // The frame is the same outline enlarged, and its front lies at 0.07. The flat panel sits at
    // 0.08 so that it shows in front.
    return Extrusion(arch, 0.14f, 0.04f).Painted(DarkTimber()).Scaled({1.25f, 1.08f, 1}) +
           Polygon(arch).Painted(Plump(color)).Moved(0, 0, 0.08f);
}

Shape Window() {
    const Shape pane = Polygon(Rectangle({0.27f, 0.3f})).Painted(Plump(0x7CD0F4)).Glossy(0.8f);
    // Two rows, one across and one up, turn the single pane into four.
    return RoundedBox({0.76f, 0.82f, 0.14f}, 0.04f).Painted(0xFFFFFF) +
           pane.Row(2, {0.33f, 0, 0}).Row(2, {0, 0.36f, 0}).Moved(0, 0, 0.08f);
}

// Placed by the centre of the window, like Window itself. The box hangs below with its top at
// -0.4, and the blooms start 0.02 lower so that they seem rooted in it.
Shape FloweredWindow() {
    const Shape blooms =
        Dome(Vec3(0.16f), 6).Painted(Plump(0xFF6A8E)).Row(3, {0.27f, 0, 0}).Moved(0, -0.42f, 0.2f);
    return Window() + RoundedBox({0.26f, 0.8f, 0.1f}, 0.03f).Painted(Teal).Moved(0.52f, 0, 0).Paired() +
           Plank({0.95f, 0.2f, 0.32f}).Moved(0, -0.6f, 0.18f) + blooms;
}

Model MakeCottage() {
    const Shape chimney = Block({0.62f, 1.7f, 0.62f}).Painted(Plump(0xD8C8B8)) +
                          Block({0.8f, 0.2f, 0.8f}).Painted(0xA89890).Moved(0, 1.6f, 0) +
                          Disc(0.24f, 6).Painted(0x3A2C2C).Moved(0, 1.81f, 0);
    // The chimney's cap ends at 1.6 + 0.2 = 1.8, and taking 1.8 from ChimneyTop brings it exactly
    // to that point. A change to the chimney's height has to change this figure too.
    return (House({.size = {4.2f, 2.3f, 4}, .peak = 1.6f, .wall = Cream, .roof = 0xE8603A}) +
            Block({4.2f, 0.4f, 4.16f}).Painted(Plump(0xB4ACAC)) +
            Door({0.95f, 1.8f}, Teal).Moved(-0.85f, 0, 2.08f) + FloweredWindow().Moved(0.95f, 1.45f, 2) +
            Window().Scaled(0.8f).Moved(0, 2.85f, 2) +
            FloweredWindow().Turned(0, 90, 0).Moved(2.07f, 1.3f, 0).Row(2, {0, 0, 1.8f}).Paired() +
            chimney.Moved(ChimneyTop - Vec3(0, 1.8f, 0)))
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

Model MakeBarn() {
    const auto trim = [](Vec3 from, Vec3 to) { return Beam(from, to, {0.16f, 0.16f}).Painted(Cream); };
    // The right-hand leaf only, with its braces crossed between x 0.05 and 1.25; Paired supplies
    // the left one.
    const Shape leaf = trim({0.05f, 0.1f, 0}, {1.25f, 2.1f, 0}) + trim({1.25f, 0.1f, 0}, {0.05f, 2.1f, 0}) +
                       Block({0.16f, 2.2f, 0.2f}).Painted(Cream).Moved(1.3f, 0, 0);
    const Shape doors = leaf.Paired() + trim({-1.5f, 2.2f, 0}, {1.5f, 2.2f, 0}) +
                        Polygon(Rectangle({2.6f, 2.2f})).Painted(0x9C2C2C).Moved(0, 1.1f, 0.01f);
    // Four quarter turns reach all the corners only because the barn is square, 5 by 5.
    const Shape corners = Block({0.22f, 2.7f, 0.22f}).Painted(Cream).Moved(2.45f, 0, 2.45f).Ring(4);
    return (House({.size = {5, 2.7f, 5}, .peak = 1.7f, .wall = 0xDC4034, .roof = 0x5C88B4}) + corners +
            (doors.Moved(0, 0, 2.5f) + Window().Moved(0, 3.2f, 2.5f)).Ring(2) +
            Window().Turned(0, 90, 0).Moved(2.46f, 1.5f, 0).Row(2, {0, 0, 2}).Paired())
        .Occluded({.strength = 0.5f, .reach = 0.1f});
}

Model MakeHenhouse() {
    const Shape hut = House({.size = {1.7f, 1, 1.5f},
                             .peak = 0.7f,
                             .wall = 0xFFD470,
                             .roof = Teal,
                             .courses = 2,
                             .tiles = 3}) +
                      Door({0.5f, 0.75f}, 0x3A2420).Moved(0, 0.05f, 0.75f);
    // The hut is raised by 0.5 and the legs are 0.55 high, so they run a little way into its
    // floor. The ramp falls from the door at z 0.75 to the ground at z 1.7.
    return (hut.Moved(0, 0.5f, 0) + Post(0.55f, 0.1f).Moved(0.62f, 0, 0.62f).Ring(4) +
            Beam({0, 0.52f, 0.75f}, {0, 0.03f, 1.7f}, {0.55f, 0.07f}).Painted(Timber()))
        .Occluded({.strength = 0.5f});
}

Model MakeWindmill() {
    const Shape tower = Lathe({{2, 0}, {1.75f, 1.6f}, {1.35f, 4.4f}}, {.sides = 14})
                            .Painted(Plump(Cream))
                            .PaintedIn(Below(0.7f), Plump(0xB4ACAC));
    // Each cone is narrower and starts 0.5 higher than the last, with radii 1.8, 1.3 and 0.8. The
    // lowest begins at 4.3, just under the tower's top at 4.4, and so hides the open rim.
    const Shape cap = Several(3, [](int i) {
        return Cone(1.8f - 0.5f * i, 1.4f - 0.15f * i, 14)
            .Painted(Plump(0xE8603A))
            .Moved(0, 4.3f + 0.5f * i, 0);
    });
    // One sail, upright from the hub at the origin, with its cloth to one side of the spar.
    const Shape cloth = RoundedBox({0.85f, 2.2f, 0.06f}, 0.03f).Painted(0xFFFAF0).Moved(0.45f, 1.9f, 0) +
                        Plank({1, 0.08f, 0.11f}).Row(3, {0, 0.9f, 0}).Moved(0.45f, 1.86f, 0) +
                        Post(3.1f, 0.08f);
    const Shape sails = Several(4, [&](int i) { return cloth.Turned(0, 0, 45 + 90.0f * i); }) +
                        Sphere(0.3f, 8).Painted(Teal) +
                        Capsule({}, {0, 0, -1}, 0.14f, 6).Painted(DarkTimber());
    // Door and windows lean back 8 degrees to follow the taper of the tower. Occlusion is worked
    // into the fixed parts before the sails join the model, so the turning part has no share in
    // it. The pivot lies at the hub, round which the sails were built.
    return Model((tower + cap + Door({1, 1.7f}, Teal).Turned(-8, 0, 0).Moved(0, 0, 2) +
                  Window().Turned(-8, 0, 0).Moved(0, 2.7f, 1.58f).Ring(3))
                     .Occluded({.strength = 0.5f, .reach = 0.1f}))
        .Add({.name = "sails", .pivot = {0, 4.7f, 2}, .rotation = Euler(-14, 0, 0)}, sails);
}

Model MakeWell() {
    // Two courses of eight. Moving a stone out before turning it carries it round the well, and
    // the 22.5 degrees added for the second course is half a stone, which breaks the joints.
    const Shape stones = Several(16, [](int i) {
        const int course = i / 8;
        return RoundedBox({0.62f, 0.36f, 0.32f}, 0.1f)
            .Painted(Plump(i % 3 ? 0xC4BCBC : 0xE0D0B8))
            .Moved(0, 0.18f + 0.33f * course, 0.7f)
            .Turned(0, 45.0f * i + 22.5f * course, 0);
    });
    const Shape winch = Post(1.6f, 0.09f).Moved(0.8f, 0, 0).Paired() +
                        Capsule({-0.95f, 1.4f, 0}, {0.95f, 1.4f, 0}, 0.07f, 6).Painted(Timber()) +
                        Capsule({-0.12f, 1.4f, 0}, {0.12f, 1.4f, 0}, 0.13f, 6).Painted(0xF0DCA8) +
                        Cylinder(0.18f, 0.28f, 0.02f, 7).Painted(Plump(Teal)).Moved(0.4f, 0.68f, 0.6f);
    return (stones + winch + Disc(0.6f, 8).Painted(0x2C9CD8).Glossy(0.8f).Moved(0, 0.4f, 0))
        .Occluded({.strength = 0.5f});
}

// Boards lie across x and follow one another along z, centred on the origin. The number of planks
// is also the random seed.
Shape Deck(Vec2 size, int planks) {
    // Weathered darker than the paths that lead onto it, and no board like its neighbour.
    constexpr int Boards[] = {0xA86C40, 0x8C5834, 0xB47C4C, 0x98603C, 0x845438};
    RandomStream random(planks);
    return Several(planks, [&](int i) {
        const Color wood = Color::Hex(Boards[i % std::size(Boards)]);
        const Vec3 end(size.x / 2, 0, 0);
        // The 0.06 taken off is the gap between boards: on the bridge 5.4 / 11 = 0.49 leaves
        // boards of 0.43. Odd boards swap the ends of the gradient, so the dark end changes sides
        // from one to the next.
        return Block({size.x + random.Range(-0.15f, 0.15f), 0.14f, size.y / planks - 0.06f})
            .Painted(Plump(Gradient(i % 2 ? end : -end, wood, i % 2 ? -end : end, Shade(wood, 0.4f)), 0.7f))
            .Turned(0, random.Range(-1.5f, 1.5f), 0)
            .Moved(0, -0.07f, size.y * ((i + 0.5f) / planks - 0.5f));
    });
}

Model MakeBridge() {
    const float end = BridgeSize.y / 2 - 0.2f;
    // Height of the handrail along z: 1.15 in the middle and 0.75 at z = 2.5 on either end. Posts
    // and rail both take it from here, which keeps them together.
    const auto rise = [&](float z) { return 1.15f - 0.4f * Square(z / end); };
    const Shape posts = Several(4, [&](int i) {
        const float z = Lerp(-end, end, i / 3.0f);
        return (Post(rise(z) + 0.5f, 0.13f) +
                Sphere(0.17f, 7).Painted(Plump(Cream)).Moved(0, rise(z) + 0.62f, 0))
            .Moved(0, -0.4f, z);
    });
    const Shape rail =
        Tube({{0, rise(end), -end}, {0, rise(0), 0}, {0, rise(end), end}}, 0.1f, {.ends = TubeEnds::Open})
            .Painted(Plump(0xE0503A))
            .Glossy(0.4f);
    const Shape side =
        posts + rail.Moved(0, -0.1f, 0) + Block({0.22f, 0.2f, BridgeSize.y}).Painted(DarkTimber());
    // The deck is 0.4 wider than BridgeSize, so it reaches x = 2 and passes under the rails at
    // 1.8.
    return Deck(BridgeSize + Vec2(0.4f, 0), 11) + side.Moved(BridgeSize.x / 2, 0, 0).Paired();
}

Model MakeJetty() {
    return Deck({1.4f, 2.6f}, 6) + Post(0.8f, 0.11f).Moved(0.68f, -0.4f, 0).Row(2, {0, 0, 2.2f}).Paired();
}

Model MakePicketFence() {
    const Shape picket =
        Polygon({{-0.11f, 0}, {0.11f, 0}, {0.11f, 0.72f}, {0, 0.88f}, {-0.11f, 0.72f}}).TwoSided();
    // Pickets stand 0.36 apart from -0.54 to 0.54 and lean 3 and -2 degrees by turns.
    const Shape pickets = Several(
        4, [&](int i) { return picket.Turned(0, 0, i % 2 ? 3 : -2).Moved(0.36f * i - 0.54f, 0, -0.06f); });
    // There is a post at the +x end only, so the other end needs a neighbouring section or a post
    // to close it.
    return (pickets + Block({1.6f, 0.11f, 0.1f}).Moved(0, 0.45f, 0) +
            Block({0.17f, 0.95f, 0.17f}).Moved(0.85f, 0, 0))
        .Painted(Plump(0xFFF8EC, 0.7f));
}

Model MakeRailFence() {
    return Post(1, 0.12f).Moved(0.92f, 0, 0).Paired() +
           Plank({2.1f, 0.15f, 0.1f}, 1).Turned(0, 0, 2).Moved(0, 0.66f, 0) +
           Plank({2.1f, 0.15f, 0.1f}, 2).Turned(0, 0, -2).Moved(0, 0.3f, 0);
}

Model MakeGatePost() {
    // Stones 0.5 high are stacked 0.48 apart and so overlap slightly. The top comes to 1.46, which
    // is why the pumpkin goes at 1.45.
    const Shape stones = Several(3, [](int i) {
        return RoundedBox({0.95f, 0.5f, 0.95f}, 0.12f)
            .Painted(Plump(i % 2 ? 0xE0D0B8 : 0xC4BCBC))
            .Turned(0, 7.0f * i, 0)
            .Moved(0, 0.25f + 0.48f * i, 0);
    });
    return stones + PumpkinShape(0.42f, 0xFF8A1C, 6).Moved(0, 1.45f, 0);
}

// The name must be the one MakeWindmill gives its moving part, since the result is used at once.
void TurnSails(SceneObject& windmill) {
    windmill.FindChild("sails")->Add<Spin>();
}

}  // namespace

// The footprint takes in the overhanging roof, about 5.04 by 4.6, whereas that of the barn keeps
// to its walls.
constexpr Prop Cottage{
    .model = {"potager/cottage", MakeCottage}, .size = {5.3f, 4.9f}, .solid = true, .shadeSpread = 0.9f};
constexpr Prop Barn{.model = {"potager/barn", MakeBarn}, .size = {5, 5}, .solid = true, .shadeSpread = 0.9f};
constexpr Prop Henhouse{.model = {"potager/henhouse", MakeHenhouse}, .size = {1.7f, 1.6f}, .solid = true};
constexpr Prop Windmill{.model = {"potager/windmill", MakeWindmill},
                        .radius = 2,
                        .solid = true,
                        .shadeSpread = 0.9f,
                        .equip = TurnSails};
constexpr Prop Well{.model = {"potager/well", MakeWell}, .radius = 0.9f, .solid = true};
constexpr Prop Bridge{
    .model = {"potager/bridge", MakeBridge}, .size = BridgeSize, .shade = 0.2f, .shadeSpread = 0.3f};
constexpr Prop Jetty{.model = {"potager/jetty", MakeJetty}, .size = {1.4f, 2.6f}, .shade = 0};
constexpr Prop PicketFence{.model = {"potager/picket-fence", MakePicketFence},
                           .size = {1.75f, 0.2f},
                           .solid = true,
                           .shade = 0.2f,
                           .shadeSpread = 0.3f,
                           .tintSpread = 0.02f};
constexpr Prop RailFence{.model = {"potager/rail-fence", MakeRailFence},
                         .size = {2.1f, 0.2f},
                         .solid = true,
                         .shade = 0.2f,
                         .shadeSpread = 0.3f};
constexpr Prop GatePost{.model = {"potager/gate-post", MakeGatePost}, .size = {0.95f, 0.95f}, .solid = true};

}  // namespace pelmora::Potager
