/*
 * Paints the island's ground from flat shapes, each laid over those before it, so the order of
 * calls decides what is seen. PaintGround works upward from the lawn through fallows, spills and
 * shores to yards, paths, plots, paving and the arena; PaintCountryside does the fields and roads
 * beyond. The helpers share the Painting and, for wear along the paths, one random stream; the
 * others that need chance make their own, so a change to one leaves the draws of the next alone.
 * Plots, Hearth and Picnic are read by the layout too, which keeps painted earth and standing
 * props together.
 */
#include "content/islands/potager/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Potager {
namespace {

using namespace Curves;

// PaintYard and the paths both take their colours from here. Change one for a yard alone and the
// join with the paths will show.
constexpr Color Verge = Color::Hex(0xA8C44C, 0.7f), Rim = Color::Hex(0xA8844C);
constexpr Color Dirt = Color::Hex(0xD8B478), Dust = Color::Hex(0xE6CA92, 0.8f);
// Seen in the gaps between paving stones and, darkened, as the shadow beneath a stone.
constexpr Color Joint = Color::Hex(0x94805E);

// Works on its own copy, so the caller can paint the shifted outline and then the unshifted one. A
// negative y moves it south.
Outline Shifted(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

// The colours are translucent, so the broad clouds still show through the speckles laid over them.
void PaintLawn(Painting& ground) {
    ground.Clouds(Color::Hex(0x4A983E, 0.75f), 8, 0.42f, 1)
        .Clouds(Color::Hex(0x98C448, 0.6f), 4.5f, 0.33f, 2)
        .Speckle(420, 0.55f, {Color::Hex(0x3E9040, 0.3f), 0.08f, 0.2f, 0.35f}, 1)
        .Speckle(320, 0.45f, {Color::Hex(0xA8D458, 0.3f), 0.08f, 0.18f, 0.3f}, 2);
}

/// Flowers too small to model, in drifts.
void PaintPetals(Painting& ground) {
    constexpr Color Petals[] = {Color::Hex(0xFFFFF0, 0.9f), Color::Hex(0xFFE45C, 0.9f),
                                Color::Hex(0xFFC4DC, 0.9f)};
    RandomStream random(3);
    for (int drift = 0; drift < 170; ++drift) {
        const Vec2 center{random.Range(-31, 31), random.Range(-31, 31)};
        // Seven petals lie within 0.9 of the drift's centre and share one colour, since the colour
        // goes by drift and not by petal.
        for (int i = 0; i < 7; ++i)
            ground.Disc(center + random.InUnitDisc() * 0.9f, 0.06f, {Petals[drift % 3]});
    }
}

/// Ground trodden bare. Paint it between two rounds of paths, and they run into it with no seam.
void PaintYard(Painting& ground, Vec2 center, float radius) {
    // The discs shrink as they are laid, and each leaves a rim of the one beneath: for a radius of
    // 3.4 the verge reaches 3.9, the rim 3.49 and the dirt 3.4.
    ground.Disc(center, radius + 0.5f, {Verge, 0.9f, 0.5f, 1.3f})
        .Disc(center, radius + 0.09f, {Rim, 0.05f, 0.45f, 1.6f})
        .Disc(center, radius, {Dirt, 0.14f, 0.45f, 1.6f});
}

// The dark copy goes down first, 0.06 to the south, so that the stone hides all but a sliver of it
// and seems to stand up from the ground.
void PaintStone(Painting& ground, const Outline& corners, Color color) {
    const Outline stone = RoundCorners(corners, 0.16f);
    ground.Polygon(Shifted(stone, {0, -0.06f}), {Joint.Scaled(0.8f).WithAlpha(0.7f), 0.08f})
        .Polygon(stone, {color});
}

/// A ring of flagstones between two radii.
void PaintCourse(Painting& ground, Vec2 center, Vec2 radii, Color dark, Color light) {
    // Radii are inner then outer. Paints no bed of its own: the caller must first lay a disc in
    // the colour that is to show through the joints.
    constexpr float HalfJoint = 0.035f, StoneLength = 0.85f;
    const float middle = (radii.x + radii.y) / 2;
    // Rounded down, so stones come out a little longer than StoneLength and close the ring without
    // a cut one. For radii 0.55 and 1.1 the middle is 0.825 and its round 5.18, which gives 6
    // stones of 0.86. A middle radius under about 0.14 would give none.
    const int count = int(TwoPi * middle / StoneLength);
    RandomStream random(count);
    // The half joint becomes an angle at the middle radius: 0.035 / 0.825 is about 2.4 degrees, so
    // each of 6 stones keeps some 55 of its 60. The random start keeps the joints of neighbouring
    // courses from lining up, but two courses of equal count share a seed and so a start.
    const float step = 360.0f / count, joint = Degrees(HalfJoint / middle), start = random.Range(0, step);
    for (int i = 0; i < count; ++i) {
        const float from = start + step * i + joint, to = from + step - 2 * joint;
        // Nudges every corner by up to 0.04, so that no two stones are cut quite alike.
        const auto corner = [&](float yaw, float radius) {
            return center + XZ(Around(yaw, radius)) + random.InUnitDisc() * 0.04f;
        };
        PaintStone(ground,
                   {corner(from, radii.x + HalfJoint), corner(to, radii.x + HalfJoint),
                    corner(to, radii.y - HalfJoint), corner(from, radii.y - HalfJoint)},
                   Lerp(dark, light, random.Value()));
    }
}

// The joint-coloured bed must come first and reach past the last course. With 3 courses it reaches
// 2.28, while the stones run from 0.55 to 2.2 round a middle disc of 0.5.
void PaintPaving(Painting& ground, Vec2 center, int courses, Color dark, Color light) {
    constexpr float Course = 0.55f;
    ground.Disc(center, Course * (courses + 1) + 0.08f, {Joint, 0.15f, 0.06f, 0.5f})
        .Disc(center, Course - 0.05f, {Color::Hex(0xF0C060)});
    for (int i = 1; i <= courses; ++i) PaintCourse(ground, center, Vec2(i, i + 1) * Course, dark, light);
}

/// Scuffs, cart ruts and grit.
void PaintWear(Painting& ground, const Track& path, RandomStream& random) {
    constexpr float CartWidth = 2, HalfAxle = 0.55f;
    constexpr Color Damp = Color::Hex(0xB48850), Grit = Color::Hex(0x94744C, 0.6f);
    const Outline& line = path.Line();
    Outline leftRut, rightRut;
    // Written as i + 1 < size because size() - 1 would wrap round on an empty line. Neighbouring
    // points must differ, or the division by the step's length fails.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 step = line[i + 1] - line[i], across = Vec2(step.y, -step.x) / Length(step);
        const float halfWidth = path.WidthAt(i) / 2;
        // A random spot along the segment, set off to one side by the given distance; negative is
        // left of the direction of travel.
        const auto at = [&](float aside) { return line[i] + step * random.Value() + across * aside; };
        leftRut.push_back(line[i] - across * HalfAxle);
        rightRut.push_back(line[i] + across * HalfAxle);
        // Four marks to a unit of length. The random part added before rounding down keeps that
        // average on short segments: a length of 0.3 asks for 1.2 marks, and so gets 1 four times
        // in five and 2 otherwise.
        for (int marks = int(Length(step) * 4 + random.Value()); marks > 0; --marks) {
            const Vec2 scuff = at(random.Range(-0.8f, 0.8f) * halfWidth);
            ground.Disc(scuff, random.Range(0.1f, 0.3f), {Damp.WithAlpha(0.2f), 0.1f});
            const Vec2 grain = at(random.Range(-0.9f, 0.9f) * halfWidth);
            ground.Disc(grain, random.Range(0.025f, 0.055f), {Grit});
        }
    }
    // Ruts lie 1.1 apart, too wide for a footpath, so a path that starts narrower than a cart
    // keeps its scuffs and grit alone.
    if (path.WidthAt(0) < CartWidth) return;
    for (const Outline& rut : {leftRut, rightRut})
        ground.Stroke(rut, 0.2f, {Damp.WithAlpha(0.45f), 0.1f, 0.2f, 0.9f});
}

void PaintSteppingStones(Painting& ground, const Terrain& terrain) {
    RandomStream random(5);
    for (const Track& path : terrain.paths) {
        for (std::size_t i = 0; i < path.Line().size(); ++i) {
            // From none to three stones at each point of the path, no farther from its line than
            // 0.36 of its width.
            for (int stones = random.Below(4); stones > 0; --stones) {
                const Vec2 place = path.Line()[i] + random.InUnitDisc() * path.WidthAt(i) * 0.36f;
                const Outline outline = Ellipse({random.Range(0.12f, 0.3f), random.Range(0.1f, 0.22f)}, 5);
                // Tested after the stone's place and shape are drawn, so a stone left out near
                // water does not change those that follow.
                if (terrain.DistanceToWater(place) > 1)
                    PaintStone(ground, Shifted(outline, place), Color::Hex(0xE8DCC0));
            }
        }
    }
}

// A framed bed gets tight corners and no worn rim, since a wooden frame is placed round it; an
// open plot gets round corners and a soft edge.
void PaintPlot(Painting& ground, const Plot& plot) {
    const Outline edge =
        Shifted(RoundCorners(Rectangle(plot.size), plot.framed ? 0.05f : 0.6f, 3), plot.center);
    if (!plot.framed) ground.Polygon(edge, {Rim, 0.7f, 0.15f, 0.7f});
    ground.Polygon(edge, {Color::Hex(0x6C4630), 0.1f, plot.framed ? 0 : 0.1f, 0.6f});
    // The same rows the crops are planted along, so the ridges always run beneath the plants.
    for (const Outline& row : plot.Rows()) {
        ground.Stroke(row, 0.62f, {plot.ridges, 0.16f, 0.05f, 0.4f})
            .Stroke(Shifted(row, {0, -0.08f}), 0.22f, {Color::Hex(0xA87648, 0.8f), 0.2f, 0.06f, 0.3f});
    }
}

/// A gingham cloth, spread askew.
void PaintBlanket(Painting& ground) {
    constexpr int Checks = 7;
    constexpr float Check = 0.4f;
    // Two directions at right angles, each one check long, so that u and v below count checks.
    // Taking off half of Checks puts the middle of the cloth on Picnic.
    const Vec2 across = XZ(Around(105, Check)), along = XZ(Around(15, Check));
    const auto patch = [&](Vec2 from, Vec2 to) {
        const auto at = [&](float u, float v) {
            return Picnic + across * (u - Checks / 2.0f) + along * (v - Checks / 2.0f);
        };
        return Outline{at(from.x, from.y), at(to.x, from.y), at(to.x, to.y), at(from.x, to.y)};
    };
    const Outline cloth = patch(Vec2(0), Vec2(Checks));
    ground.Polygon(Shifted(cloth, {0, -0.08f}), {Color::Hex(0x24402C, 0.6f), 0.2f})
        .Polygon(cloth, {Color::Hex(0xFFF4E0)});
    const Brush red{Color::Hex(0xE83830, 0.58f)};
    // Four translucent stripes each way. Where two cross, the red is laid twice and comes out
    // deeper, which makes the gingham. Checks must stay odd for red to run along all four edges.
    for (int i = 0; i < Checks; i += 2)
        ground.Polygon(patch({i, 0}, {i + 1, Checks}), red).Polygon(patch({0, i}, {Checks, i + 1}), red);
}

/// Hoed earth: round the arena, under the pumpkins, and where the cabbages roam, who would be lost on grass.
void PaintFallows(Painting& ground) {
    constexpr Clearing Fallows[] = {{IslandGrid::Arena, ArenaRadius + 1.7f},
                                    {{9.6f, 26.6f}, 3.2f},
                                    {{9.6f, -12}, 2.8f},
                                    {{13, 4.6f}, 2.2f}};
    // Three separate passes, so that where two clearings meet, the rim of one is never painted
    // across the earth of the other.
    for (const auto& [center, radius] : Fallows) ground.Disc(center, radius + 0.3f, {Rim, 0.5f, 0.3f, 1.2f});
    for (const auto& [center, radius] : Fallows)
        ground.Disc(center, radius, {Color::Hex(0x8C603C), 0.1f, 0.25f, 1.2f});
    for (const auto& [center, radius] : Fallows) {
        // Rings work inward from the edge 0.7 apart and stop before the centre: a radius of 2.2
        // has furrows at 1.5, 0.8 and 0.1.
        for (float furrow = radius - 0.7f; furrow > 0; furrow -= 0.7f)
            ground.Ring(center, furrow, 0.2f, {Color::Hex(0x6C4630, 0.55f), 0.15f, 0.08f, 0.5f});
    }
}

/// A floor of cool slate, on which the boss stands out, round a mosaic of his seeds.
void PaintArena(Painting& ground) {
    using IslandGrid::Arena;
    // The bed whose grey shows in the joints of all the courses below.
    ground.Disc(Arena, ArenaRadius + 0.08f, {Color::Hex(0x5E5C60), 0.1f});
    PaintCourse(ground, Arena, {ArenaRadius - 0.7f, ArenaRadius}, Color::Hex(0xD8C8A8), Color::Hex(0xF4E6C4));
    PaintCourse(ground, Arena, {ArenaRadius - 1.1f, ArenaRadius - 0.7f}, Color::Hex(0xD86C34),
                Color::Hex(0xF09444));
    // The slate ends just where the orange course begins if ArenaRadius is 4.2 plus a multiple of
    // 0.8: a radius of 9 would give six courses, the last from 7.1 to 7.9. The limit is 1.2 and
    // not 1.1 so that rounding in the running sum cannot start one course too many.
    for (float radius = 3.1f; radius < ArenaRadius - 1.2f; radius += 0.8f)
        PaintCourse(ground, Arena, {radius, radius + 0.8f}, Color::Hex(0x7C9098), Color::Hex(0xA8B8B4));
    ground.Disc(Arena, 3.02f, {Color::Hex(0xF4E6C4)}).Disc(Arena, 2.8f, {Color::Hex(0x4C8C5C)});
    // Ten seeds, 36 degrees apart. The number must be even, or two of one colour would lie side by
    // side where the ring closes.
    for (int seed = 0; seed < 10; ++seed) {
        const Outline axis = Smooth(
            Outline{Arena + XZ(Around(36.0f * seed, 0.9f)), Arena + XZ(Around(36.0f * seed, 2.2f))}, 4);
        ground.Stroke(axis, {0.1f, 0.5f, 0.8f}, {Color::Hex(seed % 2 ? 0xF4E6C4 : 0xF0B050)});
    }
    ground.Disc(Arena, 0.6f, {Color::Hex(0xF09444)});
}

/// What each neighbour spills over the frontier: its own ground at the very edge, so that the two meet
/// without a line, and a few of its crumbs strewn a little further in.
struct Spill {
    Side side;
    // The edge is a narrow band along the frontier, laid over the wash, which is translucent and
    // reaches farther in.
    Color edge, wash;
    // One colour to a clump, taken in turn.
    Color crumbs[3];
    // A middling radius; each crumb is between 0.6 and 1.2 times this.
    float crumbSize;
};

// Two sides alone: PaintStrewings sees to the north and east.
constexpr Spill Spills[] = {
    // The town's mown verge, and gravel off its pavements.
    {Side::South,
     Color::Hex(0x66986A),
     Color::Hex(0x74A260, 0.55f),
     {Color::Hex(0xC8C8C4), Color::Hex(0xA0A4A8), Color::Hex(0xE0DCD0)},
     0.07f},
    // Moss from under the forest's trees.
    {Side::West,
     Color::Hex(0x3C8048),
     Color::Hex(0x468C44, 0.6f),
     {Color::Hex(0x2C6838), Color::Hex(0xE89048), Color::Hex(0x90D8F0)},
     0.06f},
};

void PaintSpills(Painting& ground) {
    // The bands run 3 past the island's edge and corners, so that their soft outer ends fall
    // outside and only the inner edge shows.
    constexpr float Edge = IslandGrid::Half, Beyond = Edge + 3, Along = Edge + 3;
    RandomStream random(11);
    for (const Spill& spill : Spills) {
        const auto band = [&](float depth) {
            return Outline{OnSide(spill.side, Beyond, -Along), OnSide(spill.side, Beyond, Along),
                           OnSide(spill.side, Edge - depth, Along), OnSide(spill.side, Edge - depth, -Along)};
        };
        ground.Polygon(band(5.5f), {spill.wash, 2.5f, 2.2f, 3.5f})
            .Polygon(band(1.8f), {spill.edge, 0.8f, 1.3f, 1.6f});
        for (int clump = 0; clump < 60; ++clump) {
            // Squaring the random value crowds the clumps towards the frontier: half of them lie
            // within 1 of it, though they may reach 4.
            const Vec2 center =
                OnSide(spill.side, Edge - 4 * Square(random.Value()), random.Range(-Edge, Edge));
            const Color crumb = spill.crumbs[clump % 3];
            for (int i = 0; i < 6; ++i)
                ground.Disc(center + random.InUnitDisc() * 0.7f, spill.crumbSize * random.Range(0.6f, 1.2f),
                            {crumb.WithAlpha(0.85f)});
        }
    }
}

/// Towards the sweets and the desert the lawn itself turns, as the meeting with each has it, to the colour
/// between the two: were it painted there in the neighbour's colour, it would read, past the edge, as the
/// neighbour's ground in the Potager's colours. Only a few of the neighbour's crumbs are blown over, the
/// fewer the farther in, as the neighbour's own grow fewer towards the edge.
void PaintStrewings(Painting& ground) {
    constexpr float Edge = IslandGrid::Half, Depth = 4.5f;
    // Sprinkles from the sweets, as they lie there.
    constexpr Color Sprinkles[] = {Color::Hex(0xFFFAF0), Color::Hex(0xF02C54), Color::Hex(0xFFFAF0),
                                   Color::Hex(0xFFD84C), Color::Hex(0xFFFAF0), Color::Hex(0x6CC8F0),
                                   Color::Hex(0xFFFAF0), Color::Hex(0x58E0B0)};
    RandomStream random(12);
    // Every other sprinkle is off-white, as every other entry of the list is.
    for (int i = 0; i < 70; ++i) {
        const Vec2 at = OnSide(Side::North, Edge - Depth * Square(random.Value()), random.Range(-Edge, Edge));
        // A sprinkle is a stroke 0.2 long, turned any way.
        ground.Stroke({at, at + XZ(Around(random.Range(0, 360), 0.2f))}, 0.09f,
                      {Sprinkles[i % std::size(Sprinkles)]});
    }
    // Grains of sand, and a grain or two of the desert's clay.
    constexpr Color Grains[] = {Color::Hex(0xE8D8A0), Color::Hex(0xD8C078), Color::Hex(0xC88C5C)};
    for (int clump = 0; clump < 40; ++clump) {
        // Crowded to the edge by the same squaring: half the clumps lie within 1.125 of it.
        const Vec2 center =
            OnSide(Side::East, Edge - Depth * Square(random.Value()), random.Range(-Edge, Edge));
        for (int i = 0; i < 5; ++i)
            ground.Disc(center + random.InUnitDisc() * 0.6f, 0.08f * random.Range(0.6f, 1.2f),
                        {Grains[clump % 3].WithAlpha(0.8f)});
    }
}

}  // namespace

// The order here matters. Shores come before paths, plots after the wear and stepping stones, and
// paving and arena at the end, over any path that runs into them.
void PaintGround(Painting& ground, const Terrain& terrain) {
    // Used twice, before the paths and after them. The last is the mill's yard, whose place is
    // written out again in LayMill.
    const std::pair<Vec2, float> yards[] = {
        {IslandGrid::Camp, 3.4f}, {Hearth, 2.2f}, {Farmyard, 4.4f}, {{23.5f, 16}, 3}};
    PaintLawn(ground);
    PaintPetals(ground);
    PaintFallows(ground);
    PaintSpills(ground);
    PaintStrewings(ground);
    PaintBlanket(ground);
    PaintShores(ground, terrain, Color::Hex(0xDCC48C), Color::Hex(0xA08858));
    for (const auto& [center, radius] : yards) PaintYard(ground, center, radius);
    PaintPaths(ground, terrain, {Verge, Rim, Dirt, Dust}, PathCrossings::VergeFades(ZoneId::Potager));
    // The second round covers the path edges that ran into the yard. It stops 0.4 short of the
    // rim, and every yard needs a radius over 1 for the dust to have any size.
    for (const auto& [center, radius] : yards)
        ground.Disc(center, radius - 0.4f, {Dirt, 0.3f}).Disc(center, radius - 1, {Dust, 0.7f, 0.5f});
    // One stream for all the paths, so that no two wear alike.
    RandomStream wear(7);
    for (const Track& path : terrain.paths) PaintWear(ground, path, wear);
    PaintSteppingStones(ground, terrain);
    for (const Plot& plot : Plots()) PaintPlot(ground, plot);
    // Brick, against which the chef's whites stand out.
    PaintPaving(ground, IslandGrid::Camp, 3, Color::Hex(0xB86444), Color::Hex(0xDC9060));
    // The crossing at the island's centre; it reaches 2.28, within the 2.3 that LayWildGrowth
    // reserves there.
    PaintPaving(ground, {0, 0}, 3, Color::Hex(0xB4A890), Color::Hex(0xE0D4B4));
    ground.Disc(Hearth, 0.85f, {Color::Hex(0x40282A), 0.5f, 0.1f, 0.4f});
    PaintArena(ground);
}

void PaintCountryside(Painting& far, const Terrain& /*terrain*/) {
    constexpr Color Fields[] = {Color::Hex(0xE4C458), Color::Hex(0x98C44C), Color::Hex(0x58A040),
                                Color::Hex(0x9C7048), Color::Hex(0xB4D060), Color::Hex(0x9C84CC)};
    constexpr float FieldSize = 22;
    RandomStream random(2);
    far.Clouds(Color::Hex(0x4A983E, 0.75f), 8, 0.5f, 1).Clouds(Color::Hex(0x98C448, 0.5f), 6, 0.3f, 2);
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        // Ten by ten cells of 22, with centres from -99 to 99 each way.
        const Vec2 center = Vec2(i % 10 - 4.5f, row - 4.5f) * FieldSize;
        const Color color = Fields[random.Below(std::size(Fields))];
        // Leaves out the sixteen middle cells, centred at 11 and 33 either way, where the island
        // and its near surroundings lie. The nearest fields are centred 55 out.
        if (std::max(std::abs(center.x), std::abs(center.y)) < 2 * FieldSize) continue;
        const Outline field = Shifted(RoundCorners(Rectangle({random.Range(15, 20), 18}), 3), center);
        far.Polygon(field, {color, 0.3f, 0.5f, 6});
        // Seven crop rows, 13 long, which fit even the narrowest field of 15.
        for (float z = -6; z <= 6; z += 2)
            far.Stroke({center + Vec2(-6.5f, z), center + Vec2(6.5f, z)}, 0.7f, {color.Scaled(0.86f)});
    }
    // Roads go last, since a wide field beside one may come within 1 of its middle while the road
    // takes 1.3.
    for (const Side side : AllSides)
        far.Stroke({OnSide(side, 30), OnSide(side, 120)}, 2.6f, {Dirt, 0.3f, 0.3f, 3});
}

}  // namespace pelmora::Potager
