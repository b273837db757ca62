/*
 * Sets out the island's props, walls and weeds. Lay runs one function per theme, and the order
 * matters: monuments, railings and pumpkins go down at fixed or fenced places first, and the
 * graves and bones then fill what IsFree finds still open among them. The functions draw from the
 * layout's own random stream, so a prop added early on also alters the turns and choices that come
 * after it.
 */
#include "content/islands/cimetiere/plan.h"
#include "content/islands/cimetiere/props.h"

namespace pelmora::Cimetiere {
namespace {

using IslandGrid::Arena;

/// Each turned roughly to the camera.
void PlaceEach(Layout& layout, const Prop& prop, const Outline& places, float scale = 1) {
    // Half a turn, give or take 20 degrees, with one draw for each place.
    for (const Vec2 place : places) layout.Place(prop, place, {layout.Chance().Range(160, 200), scale});
}

// Keeps 0.6 clear round each floor: at the camp, with its radius of 2.3, a point 2.8 from the
// centre is refused and one 3 away is accepted. The radii of the painted rotundas are repeated
// here and must follow those in PaintGround.
bool IsOnTheTurf(Vec2 point) {
    constexpr Clearing Floors[] = {{Arena, ArenaRadius}, {IslandGrid::Camp, 2.3f}, {MoonDial, 2.6f},
                                   {WitchCircle, 3.2f},  {Enclosure, 2.6f},        {Hearth, 1.5f}};
    return std::ranges::none_of(
        Floors, [&](const Clearing& floor) { return Distance(point, floor.center) < floor.radius + 0.6f; });
}

void LayCamp(Layout& layout) {
    layout.Place(Cauldron, Hearth);
    layout.Place(Coffin, Hearth + Vec2(-1.8f, 0.4f), {195});
    layout.Place(Coffin, Hearth + Vec2(0.2f, -1.9f), {100});
    layout.Place(Crypt, {-5.2f, -16}, {165, 0.9f});
    layout.Place(Spade, Hearth + Vec2(-2.3f, -1.7f), {150});
    PlaceEach(layout, Headstone, {{4.2f, -22.6f}, {5.8f, -22.2f}, {-4.6f, -28}, {5.6f, -28.4f}});
}

// Everything here stands at a place set by hand and is not tested against other props. LayGraves
// and the bones of LayWeeds come later and make room for it through IsFree.
void LayMonuments(Layout& layout) {
    layout.Place(Chapel, {0.5f, 29.3f}, {180});
    layout.Place(Belfry, {-19, 25.6f}, {172});
    PlaceEach(layout, Crypt,
              {{-24, 26}, {18, 26.4f}, {26.5f, -14}, {12.5f, 5}, {-27, -14}, {12.5f, -26}, {25.5f, 19.4f}});
    PlaceEach(layout, Gargoyle,
              {{-2.9f, 5.9f},
               {6.8f, 6.2f},
               {-6.4f, 25.4f},
               {6.6f, 25.4f},
               {-7.2f, 19.5f},
               {7.2f, 19.5f},
               {-4.4f, 14.6f},
               {8, -21.8f},
               {-8.2f, -22.4f},
               {14, 17.6f},
               {22, 17.6f}},
              1.15f);
    PlaceEach(layout, Lamp,
              {{-2.2f, -17.6f},
               {-2.2f, 2.2f},
               {4.2f, 13.4f},
               {-12, -2.2f},
               {13, 2.2f},
               {22, -2.6f},
               {-12.4f, 14.6f},
               {16, -17}});
    PlaceEach(layout, GreatLantern, {{6.4f, -18.2f}, {-6.8f, -5}, {-23, 16}, {26, -26.6f}, {10, 23}}, 2);
    PlaceEach(layout, DeadTree,
              {{-7.6f, -11.4f},
               {9.4f, -16.4f},
               {-6.6f, 5.6f},
               {9.6f, 3.4f},
               {-10.4f, 26.4f},
               {11, 27},
               {-13.5f, 27},
               {-27, 20},
               {26, 5},
               {14, -7},
               {-26, -24},
               {-10.5f, -26},
               {27, -21},
               {27, 27},
               {10, 14.6f}});
    PlaceEach(layout, Ghost, {{-4.6f, 3.4f}, {19, -14}, {-9.6f, -8}, {8.6f, 26}, {-25, -19}});
    layout.Place(Cauldron, WitchCircle + Vec2(3.6f, 3), {0, 1.3f});
    layout.Ring(WitchCircle, 3.8f, {.props = {&Candles, &Toadstools}, .spacing = 1.1f, .jitter = 0.3f});
    // The candles stand 0.7 outside the arena's edge, so the painted floor stays open.
    layout.Ring(Arena, ArenaRadius + 0.7f, {.props = {&Candles}, .spacing = 1.4f, .jitter = 0.3f});
}

/// In the world these gates open: the footbridge to the witch's circle and the way to the brain's pen. Alone
/// they stay shut, and the main bridge leads round.
void LayGates(Layout& layout) {
    // The southern end of the footbridge. The railings and the first gargoyle stand about one unit
    // in from it, side by side across the way, and follow the bridge if FootbridgeCenter moves.
    const Vec2 south = FootbridgeCenter - Vec2(0, BridgeHalfSize.y);
    layout.Place(Railings, south + Vec2(-0.55f, 1), {180, 1, 0});
    layout.Place(Gargoyle, south + Vec2(1.15f, 1.05f), {180, 1.05f, 0});
    layout.Place(Gargoyle, {5.4f, 14.2f}, {200, 1.15f});
}

void LayStream(Layout& layout) {
    for (const Vec2 center : {BridgeCenter, FootbridgeCenter}) {
        layout.Place(Bridge, center, {.height = 0});
        // One wall along each side, from the southern to the northern end, so a bridge can be
        // entered only at its ends. For side -1 the wall runs at half the width to the west of the
        // centre.
        for (const float side : {-1.0f, 1.0f})
            layout.AddWall(center + BridgeHalfSize * Vec2(side, -1), center + BridgeHalfSize * Vec2(side, 1));
    }
    layout.Scatter({.props = {&PaleGrass, &PaleGrass, &Toadstools},
                    .count = 60,
                    .where = layout.BesideWater(0.3f, 1),
                    .scale = {1, 1.6f},
                    .clump = 3});
}

void LayRailings(Layout& layout) {
    const Lining railings{.props = {&Railings}, .spacing = 2, .jitter = 0.1f};
    layout.Hedge(railings);
    // The first two lines fence the same pen and leave it open between 16.6 and 19.4, a gap of 2.8
    // in its northern side.
    for (const Outline& line : {Outline{{12.6f, 16}, {12.6f, 20}, {16.6f, 20}},
                                {{19.4f, 20}, {23.4f, 20}, {23.4f, 14}},
                                {{-12, -19}, {-8, -19}},
                                {{-12, 7.2f}, {-4, 7.2f}},
                                {{5, 7}, {11, 7}},
                                {{14, -3}, {20, -3}}})
        layout.Line(line, railings);
}

// Sees only the props placed so far, so whatever must be spared has to be laid earlier. With a
// radius of 0.85, as for the graves, a point needs more than 0.85 to the nearest path, more than
// 1.7 to the water and at least 0.85 to every prop. The bridges are laid after the graves, so here
// it is the path and the water that keep their places open.
bool IsFree(const Layout& layout, Vec2 at, float radius) {
    return IsOnTheTurf(at) && layout.Land().DistanceToPath(at) > radius &&
           layout.Land().DistanceToWater(at) > 2 * radius &&
           std::ranges::none_of(layout.Props(),
                                [&](const PlacedProp& other) { return other.Distance(at) < radius; });
}

/// The bank south-east of the bridge, from which the bridge and the stream are seen: no grave in the
/// foreground.
constexpr Rect BridgeOutlook{{2.5f, 2.5f}, {7.5f, 7}};

/// Crooked rows. Where there is fighting, only flat stones.
void LayGraves(Layout& layout) {
    // Repeats are weights: one of the eight entries is drawn, so three in eight are headstones,
    // two in eight are crosses, and the other kinds have one in eight each.
    constexpr const Prop* Kinds[] = {&Headstone,  &Headstone, &Headstone, &CrossGrave,
                                     &CrossGrave, &Tomb,      &Obelisk,   &JackOLantern};
    // These go down before the rows below, which then leave them room through IsFree.
    PlaceEach(layout, Headstone,
              {{-20.6f, 2},
               {-22.6f, 2.6f},
               {-19.6f, 4.8f},
               {-21.6f, 5.2f},
               {-23.8f, 5},
               {-26, 3.4f},
               {-3.4f, -2.8f},
               {-4.2f, -13.3f}});
    // Tended: the grave nearest the west path has candles, a posy and weeds at the edge of the stones.
    layout.Place(Candles, {-19.6f, 1.15f}, {200});
    layout.Place(Nightshade, {-20.1f, 1.25f}, {170});
    layout.Place(Toadstools, {-21.3f, 1.1f}, {30});
    layout.Place(PaleGrass, {-19.2f, 0.75f}, {0, 1.5f});
    layout.Place(Toadstools, {-18.5f, 1.2f}, {250, 0.8f});
    RandomStream& chance = layout.Chance();
    // A grid of 18 rows by 26 columns, 3.1 and 2.1 apart. Each point is moved by up to 0.25, which
    // makes the rows crooked, and is then tested where it has come to lie.
    for (float z = -27.4f; z < 26; z += 3.1f) {
        for (float x = -26.2f; x < 27; x += 2.1f) {
            const Vec2 at = Vec2(x, z) + chance.InUnitDisc() * 0.25f;
            if (!IsFree(layout, at, 0.85f)) continue;
            // The draws are made on the bare bank too, so that the rows beyond keep their stones.
            const bool bare = BridgeOutlook.Contains(at);
            // Off the ways, four places in five get an upright stone or a lantern from Kinds.
            // Elsewhere two in five get something, and the rest stay empty.
            if (layout.IsOutOfTheWay(at, 0.6f)) {
                if (chance.Value() < 0.8f) {
                    const Prop& kind = *Kinds[chance.Below(int(std::size(Kinds)))];
                    const float scale = chance.Range(0.95f, 1.25f);
                    if (!bare) PlaceEach(layout, kind, {at}, scale);
                }
            } else if (chance.Value() < 0.4f) {
                // The comparison and the Stage test together choose between the two kinds: inside
                // Stage it is a ledger whatever was drawn, outside it a lantern comes up one time
                // in four. The draw comes first, so Stage does not change how many are made.
                const Prop& kind = chance.Value() < 0.75f || Stage.Contains(at) ? Ledger : JackOLantern;
                if (!bare) PlaceEach(layout, kind, {at});
            }
        }
    }
    // Where the seals of two rows meet a cross west of the middle path, they leave a slot a little narrower
    // than the chef, which would hold him at its mouth: closed there.
    layout.Close({-9.5f, 4.1f}, {-9.5f, 5.7f}, 0.5f);
}

void LayPumpkins(Layout& layout) {
    PlaceEach(layout, JackOLantern,
              {{2.8f, -22.2f},
               {-3.2f, -19},
               {4, -15.6f},
               {-1.9f, -12},
               {2.4f, 2.4f},
               {-2.4f, 13.2f},
               {-2.4f, 26.8f},
               {3, 26.8f},
               {-24, -6.4f},
               {-19.2f, 2.4f}});
    // The same rectangles are furrowed by PaintGround, so the pumpkins lie on the painted soil.
    for (const Rect patch : PumpkinPatches)
        layout.Scatter({.props = {&Pumpkin}, .count = 13, .area = patch, .scale = {0.8f, 1.5f}, .gap = 0.2f});
}

void LayWeeds(Layout& layout) {
    // Only y keeps its sign, so the cypresses stand in the north, east and west but not along the
    // south: (0, 28) passes, while (0, -28) does not.
    const Where atTheEdge = [](Vec2 point) { return std::max(std::abs(point.x), point.y) > 26; };
    layout.Scatter({.props = {&Cypress}, .count = 14, .where = atTheEdge});
    // A tall dark row behind the railings closes the north. Solid, for the chef would stand in their boughs.
    for (float x = -28.5f; x < 29; x += 2.6f) {
        // Leaves gaps for the chapel, which stands at 0.5, and the belfry at -19. Of the 23 steps
        // 6 fall into them, which leaves 17 trees.
        if (std::abs(x - 0.5f) < 5 || std::abs(x + 19) < 2) continue;
        layout.Place(FenceCypress,
                     {x + layout.Chance().Range(-0.5f, 0.5f), layout.Chance().Range(31.5f, 31.8f)},
                     {layout.Chance().Range(0, 360), layout.Chance().Range(1.5f, 2.1f)});
    }
    layout.Scatter({.props = {&Candles}, .count = 40, .where = [&](Vec2 point) {
                        return IsOnTheTurf(point) && layout.Land().DistanceToPath(point) < 0.7f;
                    }});
    // Sixty tries and not sixty bones: a point that is not free is dropped and not drawn again.
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{layout.Chance().Range(-29, 29), layout.Chance().Range(-29, 29)};
        if (IsFree(layout, at, 0.5f)) PlaceEach(layout, Bones, {at});
    }
    // Each entry is a scatter of its own, so the pale grass, listed three times, is asked for 165
    // times and the other two 55 times each.
    for (const Prop* kind : {&PaleGrass, &PaleGrass, &PaleGrass, &Nightshade, &Toadstools})
        layout.Scatter({.props = {kind}, .count = 55, .where = IsOnTheTurf, .clump = 3});
}

void LayMoor(Layout& layout) {
    // Further off on the south side, over which the play camera looks.
    const Where beyond = [](Vec2 point) { return std::abs(point.x) > 35 || point.y > 35 || point.y < -41; };
    layout.Scatter({.props = {&Cypress, &Cypress, &DeadTree, &CrossGrave},
                    .count = 260,
                    .area = {Vec2(-80), Vec2(80)},
                    .where = beyond,
                    .scale = {1.4f, 2.4f},
                    .gap = 1});
}

}  // namespace

void Lay(Layout& layout) {
    // Keep LayGraves and LayWeeds behind the functions whose props they must avoid, for nothing
    // already placed is moved or taken away later.
    for (const auto lay :
         {LayCamp, LayGates, LayMonuments, LayRailings, LayPumpkins, LayGraves, LayStream, LayWeeds, LayMoor})
        lay(layout);
}

}  // namespace pelmora::Cimetiere
