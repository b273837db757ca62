/*
 * Sets out the props of the wood in seven passes, from the hand-placed camp and houses to the
 * scattered undergrowth and the trees beyond the island. Lay runs them in order on one Layout and
 * its random stream, so a placement added early changes the turns and sizes drawn later. Centres
 * and radii come largely from the plan that the ground is painted from, which puts props on their
 * painted places. IsOnTheForestFloor is the filter that keeps scattered plants and stones off the
 * arena, the camp and the village.
 */
#include "content/islands/foret/plan.h"
#include "content/islands/foret/props.h"

namespace pelmora::Foret {
namespace {

using IslandGrid::Arena;

// Turns each prop by up to 35 degrees either way and varies its size by a tenth, so that repeats
// do not look alike. Every place uses two draws, so one inserted in a list shifts the draws of
// what follows.
void PlaceEach(Layout& layout, const Prop& prop, const Outline& places) {
    for (const Vec2 place : places)
        layout.Place(prop, place, {layout.Chance().Range(-35, 35), layout.Chance().Range(0.9f, 1.1f)});
}

// A margin of 0.3 is added to each radius: the crossroads at the origin refuse a point at (2.4,
// 0), since 2.4 is less than 2.2 + 0.3. The radii for the camp, the hearth and the village are set
// here and not shared with PaintGround, which has its own.
bool IsOnTheForestFloor(Vec2 point) {
    const auto inside = [&](const Clearing& glade) {
        return Distance(point, glade.center) < glade.radius + 0.3f;
    };
    return !inside({Arena, ArenaRadius}) && !inside({IslandGrid::Camp, 2.8f}) && !inside({Hearth, 2}) &&
           !inside({Village, 3}) && !inside({{}, 2.2f}) && std::ranges::none_of(Glades, inside);
}

// The seats are offsets from Hearth and move with it. The tent, the cottage, the snail and the
// lanterns have fixed places and would have to be moved by hand.
void LayCamp(Layout& layout) {
    layout.Place(Campfire, Hearth);
    PlaceEach(layout, StumpSeat,
              {Hearth + Vec2(-1.6f, 0.5f), Hearth + Vec2(-1.1f, -1.4f), Hearth + Vec2(0.8f, -1.6f)});
    // Behind the fire, as seen from the path that comes up from the east.
    layout.Place(LeafTent, {-7.6f, -26.2f}, {45});
    layout.Place(RedCottage, {9.6f, -17.4f}, {180});
    layout.Place(Snail, {3.8f, -22.8f});
    PlaceEach(layout, BellLantern,
              {{-2.7f, -15.6f}, {-8, -24}, {7.8f, -23.4f}, {-2.6f, 5.8f}, {-2.4f, 13.6f}});
}

// Houses given as offsets from Village follow it when it moves; the tree house and the last blue
// cottage stand at fixed points on the east side.
void LayDwellings(Layout& layout) {
    // The houses stand square to the axes, as their ground does.
    layout.Place(RedCottage, Village + Vec2(-0.5f, 4.8f), {180, 1.15f});
    layout.Place(BlueCottage, Village + Vec2(-5, 1.4f), {90});
    layout.Place(BlueCottage, Village + Vec2(4.4f, 3.2f), {270, 0.85f});
    layout.Place(RedCottage, Village + Vec2(1, -6.4f), {180, 0.8f});
    layout.Place(TreeHouse, {24, 16.4f}, {205});
    layout.Place(BlueCottage, {21.5f, 4.8f}, {180, 0.9f});
    PlaceEach(layout, BellLantern, {Village + Vec2(-3, 3), Village + Vec2(2.8f, -2.6f), {20, 16}});
    PlaceEach(layout, Snail, {{-20, -23}, {4.6f, 3}, {21, -4.5f}});
}

void LayStream(Layout& layout) {
    layout.Place(LogBridge, BridgeCenter, {.height = 0});
    // The walls run along the west and east flanks of the bridge, from its south edge to its north
    // edge. Its two ends stay open for the northward path.
    for (const float side : {-1.0f, 1.0f})
        layout.AddWall(BridgeCenter + BridgeHalfSize * Vec2(side, -1),
                       BridgeCenter + BridgeHalfSize * Vec2(side, 1));
    layout.Place(Spring, {-28.2f, 13.4f}, {125, 1.15f, 0});
    layout.Scatter(
        {.props = {&MossyRock}, .count = 14, .where = layout.BesideWater(0.5f, 1.1f), .scale = {0.6f, 1}});
    layout.Scatter({.props = {&Fern, &BlueCaps, &MossCushion},
                    .count = 50,
                    .where = layout.BesideWater(0.3f, 1),
                    .clump = 3});
}

// Large props get fixed points instead of a scatter, and only their turn and size vary, through
// PlaceEach. PocketOak is placed directly, so it keeps a turn of 0 and a scale of 0.8.
void LayGiants(Layout& layout) {
    layout.Place(PocketOak, {-16.4f, 14.4f}, {0, 0.8f});
    PlaceEach(layout, AncientOak,
              {{-17, 27.6f},
               {-27, 27},
               {10.5f, 28},
               {27, 27},
               {28, -20},
               {13.5f, -26},
               {-11.5f, -11},
               {13.5f, -9},
               {-28, -6},
               {-10.5f, -27.5f}});
    PlaceEach(layout, HollowTrunk,
              {{-7.6f, 4.2f}, {9.6f, 3.2f}, {19, -5}, {-17, 5}, {25, -27}, {-27, -27}, {20.5f, 27}});
    PlaceEach(layout, Wisteria,
              {{-7.4f, 14.2f}, {10.5f, 17}, {23, -17}, {-18.5f, -6}, {-26.5f, 19}, {27.5f, -9}});
    PlaceEach(layout, VioletGiant,
              {{-7.2f, -14.4f},
               {12.4f, 5.4f},
               {16, -24.4f},
               {-11, 20},
               {-24.5f, -13},
               {17.5f, 21},
               {10.4f, -3.6f}});
    PlaceEach(layout, BlueGiant,
              {{-3.9f, 3.4f}, {11, -24.6f}, {-22, 6}, {9.4f, 23.4f}, {-9.8f, -4}, {15.5f, -16}, {-22, 27}});
    PlaceEach(layout, FallenLog, {{-13, 7}, {18, -27.8f}, {-23, -4.6f}, {21, -12.6f}, {25, 22}});
    PlaceEach(
        layout, CreepingRoots,
        {{-4.4f, -11.4f}, {4.6f, -4.6f}, {4.4f, -17.2f}, {4.4f, -27}, {-4.6f, -28.4f}, {26, 4}, {26, -4}});
}

void LayRings(Layout& layout) {
    // These rings follow the centres and radii of the ones PaintGround draws in the moss. BlueCaps
    // is listed twice so that it comes up more often than PinkCaps.
    for (const auto& [center, radius] : Glades)
        layout.Ring(center, radius,
                    {.props = {&BlueCaps, &BlueCaps, &PinkCaps}, .spacing = 1, .jitter = 0.4f});
    // The menhirs stand outside the north corridor, and only low stones within it.
    for (const float side : {-1.0f, 1.0f}) {
        // Bearings count from the north, and side mirrors them to the west and the east. The scale
        // falls as the bearing grows, from about 1.15 at 78 degrees to 0.8 at 154, so the stones
        // get lower towards the south.
        for (const float yaw : {78.0f, 102.0f, 126.0f, 154.0f})
            layout.Place(Menhir, Arena + XZ(Curves::Around(side * yaw, ArenaRadius + 1.6f)),
                         {180 + side * 25, 1.5f - yaw / 220});
        // Here the turn follows the bearing, so that each stone faces the centre: one at 38
        // degrees to the east is turned by 218. The menhirs above share a single turn on each
        // side.
        for (const float yaw : {20.0f, 38.0f, 56.0f})
            layout.Place(RuneStone, Arena + XZ(Curves::Around(side * yaw, ArenaRadius + 0.8f)),
                         {180 + side * yaw});
    }
    // The upper limit of 99 is farther than a point of the arena can be from a path, so just the
    // lower one counts: the caps keep 0.3 clear of the paths.
    layout.Ring(Arena, ArenaRadius + 0.4f,
                {.props = {&BlueCaps, &PinkCaps},
                 .spacing = 1.3f,
                 .jitter = 0.6f,
                 .where = layout.BesidePaths(0.3f, 99)});
    layout.Place(RuneInlay, Arena, {.height = 0});
    layout.Place(ArenaPebbles, Arena, {.height = 0});
    // Over the two rings of flagstones painted on the floor, which the arena's clearing would refuse.
    for (const auto [radius, count, scale] :
         {std::tuple{ArenaRadius - 0.5f, 32, 1.0f}, {ArenaRadius - 1.45f, 34, 0.75f}}) {
        // With 32 stones the step is 11.25 degrees and the first stands near 5.6; straying by 2
        // either way leaves neighbours at least 7.25 apart. The counts are fixed, whereas
        // PaintSlabRing derives its own from the radius, so another ArenaRadius calls for new
        // counts here.
        for (int i = 0; i < count; ++i) {
            const float yaw = 360.0f * (i + 0.5f) / count + layout.Chance().Range(-2, 2);
            layout.Place(Flagstone, Arena + XZ(Curves::Around(yaw, radius)),
                         {yaw + 90, scale * layout.Chance().Range(0.85f, 1.05f)});
        }
    }
}

void LayUndergrowth(Layout& layout) {
    // Taking the larger coordinate makes a square frame, not a round one: (27, 0) passes, while
    // (20, 20) does not, although it lies farther from the centre.
    const Where atTheEdge = [](Vec2 point) { return std::max(std::abs(point.x), std::abs(point.y)) > 26; };
    layout.Hedge({.props = {&Thicket}, .spacing = 2.3f, .jitter = 0.5f});
    layout.Scatter({.props = {&Spruce}, .count = 20, .where = atTheEdge, .scale = {1, 1.2f}, .gap = 1.2f});
    layout.Scatter({.props = {&MossyRock, &MossyRock, &StumpSeat},
                    .count = 30,
                    .where = IsOnTheForestFloor,
                    .gap = 1.4f});
    layout.Scatter({.props = {&CreepingRoots}, .count = 16, .where = IsOnTheForestFloor});
    layout.Scatter({.props = {&Fern},
                    .count = 85,
                    .where = IsOnTheForestFloor,
                    .scale = {0.8f, 1.5f},
                    .clump = 3,
                    .clumpRadius = 1.3f});
    // Each kind gets a scatter of its own, so a clump holds a single kind. Bluebells stands twice
    // in the list and so gets two rounds of 32.
    for (const Prop* kind : {&BlueCaps, &PinkCaps, &Chanterelles, &Bluebells, &Bluebells, &MossCushion})
        layout.Scatter({.props = {kind}, .count = 32, .where = IsOnTheForestFloor, .clump = 4});
    layout.Scatter({.props = {&DeadLeaves}, .count = 140, .where = IsOnTheForestFloor, .onPaths = true});
}

void LayDeepWood(Layout& layout) {
    // Further off on the south side, over which the play camera looks.
    const Where beyond = [](Vec2 point) { return std::abs(point.x) > 35 || point.y > 35 || point.y < -41; };
    // Low enough, just past the south edge, to stay under the play camera's line to the chef.
    const Where southEdge = [](Vec2 point) {
        // This strip lies in the gap that beyond leaves open, since beyond begins south of -41
        // except at the far sides. Widening beyond to the north would put its taller trees in
        // front of the camera.
        return point.y < -33 && point.y > -41 && std::abs(point.x) < 36;
    };
    layout.Scatter({.props = {&FarSpruce},
                    .count = 60,
                    .area = {Vec2(-36, -41), Vec2(36, -33)},
                    .where = southEdge,
                    .scale = {0.9f, 1.4f}});
    layout.Scatter({.props = {&FarOak, &FarOak, &FarWisteria},
                    .count = 44,
                    .area = {Vec2(-52), Vec2(52)},
                    .where = beyond,
                    .scale = {1.1f, 1.6f},
                    .gap = 2});
    // Thicker where the overview looks, past the north side and the corners.
    const Where northwards = [](Vec2 point) { return point.y > 33 || std::abs(point.x) > 33; };
    // The area reaches 64 to the north but just 10 to the south, so the trees are spent on the
    // side that the overview shows.
    layout.Scatter({.props = {&FarSpruce},
                    .count = 140,
                    .area = {Vec2(-56, -10), Vec2(56, 64)},
                    .where = northwards,
                    .scale = {1.2f, 2.4f}});
    // The oaks end at 52; these spruces carry the wood on to 95, with the largest scale of the
    // four scatters.
    layout.Scatter({.props = {&FarSpruce},
                    .count = 320,
                    .area = {Vec2(-95), Vec2(95)},
                    .where = beyond,
                    .scale = {1.6f, 3}});
}

}  // namespace

void Lay(Layout& layout) {
    // The passes share one signature, so a new one needs only its name in this list. Its position
    // decides which random draws it gets and which later passes it shifts.
    for (const auto lay :
         {LayCamp, LayDwellings, LayGiants, LayRings, LayStream, LayUndergrowth, LayDeepWood})
        lay(layout);
}

}  // namespace pelmora::Foret
