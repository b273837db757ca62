#include <cmath>
#include <span>

#include "content/islands/ville/lettering.h"
#include "content/islands/ville/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"
#include "engine/maths/random.h"

namespace pelmora::Ville {
namespace {

using namespace Curves;
using namespace IslandGrid;

constexpr Color Asphalt = Color::Hex(0x626C88), Cream = Color::Hex(0xF4ECE0), Yellow = Color::Hex(0xFFCC48);
constexpr Color Red = Color::Hex(0xDC5048), Teal = Color::Hex(0x44ACB0), Night = Color::Hex(0x40447C);
/// The verges towards the gardens and towards the lava.
constexpr Color Grass = Color::Hex(0x64B45C), Setts = Color::Hex(0x5C5674);

Outline Corners(Rect area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

void PaintPatch(Painting& ground, Rect area, Color color) {
    ground.Polygon(RoundCorners(Corners({area.min - 0.2f, area.max + 0.2f}), 0.8f), {Cream})
        .Polygon(RoundCorners(Corners(area), 0.7f), {color});
}

void PaintWord(Painting& ground, std::string_view word, float height, Vec2 center, Color color) {
    for (const Outline& stroke : Lettering(word, height, center))
        ground.Stroke(stroke, 0.17f * height, {color});
}

/// Slabs laid like bricks, each of its own shade.
void PaintPavement(Painting& ground) {
    constexpr Color Dark = Color::Hex(0xB8B8CC), Light = Color::Hex(0xD0CCD8), Joint = Color::Hex(0x9C9CB8);
    constexpr Vec2 Slab{1.2f, 0.8f};
    ground.Fill([&](Vec2 point, Color) {
        Vec2 at = (point + Half) / Slab;
        at.x += 0.5f * (int(at.y) % 2);
        const Vec2 within = glm::fract(at) * Slab;
        const int shade = (int(at.x) * 37 + int(at.y) * 11) * (int(at.x) + 3 * int(at.y) + 1) % 7;
        return std::min(within.x, within.y) < 0.06f ? Joint : Lerp(Dark, Light, shade / 6.0f);
    });
}

void PaintChecks(Painting& ground, Vec2 center, float radius, Color color) {
    constexpr float Check = 0.8f;
    ground.Disc(center, radius, {Cream})
        .Mark({center - radius, center + radius},
              [&](Vec2 point) {
                  const Vec2 wave = glm::sin((point - center) * (TwoPi / 2 / Check));
                  return std::max(Distance(point, center) - radius, wave.x * wave.y > 0 ? 1.0f : -1.0f);
              },
              {color});
}

void PaintRays(Painting& ground, Vec2 center, float radius, int count, Color color) {
    const float step = 360.0f / count;
    for (int i = 0; i < count; ++i)
        ground.Polygon(
            {center, center + XZ(Around(step * i, radius)), center + XZ(Around(step * (i + 0.5f), radius))},
            {color});
}

/// Where a street runs on into a neighbour's path, its kerbs give out a few metres short of the edge, in
/// broken lengths, each side at its own place: the roadway ends in the verge as bare as the path that it
/// meets, and nothing rules a line across it.
void WearKerbs(Painting& ground, const Terrain& terrain) {
    constexpr float Worn = 4.6f, Fray = 1.8f, Soft = 0.35f;
    constexpr float Road = -0.1f, Kerb = 0.3f, KerbFade = 0.12f;  // from a street's edge, outward
    ground.Fill([&](Vec2 point, Color color) {
        const float inwards = PathCrossings::InFrom(ZoneId::Ville, point);
        if (inwards > Worn + Fray + Soft) return color;
        const float beyond = terrain.DistanceToPath(point);
        if (beyond < Road || beyond > Kerb + KerbFade) return color;
        // Long bays, and broken ends within them.
        const float reach = Worn + Fray * (2 * Noise(point.x / 2.2f + 31, point.y / 2.2f + 7) - 1) +
                            0.6f * (Noise(point.x / 0.45f + 5, point.y / 0.45f + 19) - 0.5f);
        const float gone = (1 - SmoothRamp(reach - Soft, reach + Soft, inwards)) *
                           (1 - SmoothRamp(Kerb, Kerb + KerbFade, beyond));
        const Color verge = point.x > std::abs(point.y) ? Setts : Grass;
        return Lerp(color, Lerp(Asphalt, verge, SmoothRamp(-0.05f, 0.1f, beyond)), gone);
    });
}

void PaintStreets(Painting& ground, const Terrain& terrain) {
    for (const auto& [margin, color] : {std::pair{0.28f, Cream}, {0.05f, Night}, {-0.08f, Asphalt}}) {
        for (const Track& street : terrain.paths)
            ground.Stroke(street.Line(), street.Widened(margin), {color});
    }
    for (float along = 6.5f; along < Half; along += 2.4f) {
        for (const float at : {-along - 1.1f, along}) {
            for (const float z : {HighStreet, StationRoad})
                ground.Stroke({{at, z}, {at + 1.1f, z}}, 0.14f, {Yellow});
            ground.Stroke({{0, at}, {0, at + 1.1f}}, 0.14f, {Yellow});
        }
    }
    for (float across = -1.6f; across < 1.7f; across += 0.8f) {
        for (const Vec2 bar :
             {Vec2(-4, HighStreet), Vec2(4, HighStreet), Vec2(-3.6f, StationRoad), Vec2(3.6f, StationRoad)})
            ground.Polygon(Corners({bar + Vec2(-0.8f, across - 0.2f), bar + Vec2(0.8f, across + 0.2f)}),
                           {Cream});
        for (const float z : {4.2f, -15.9f})
            ground.Polygon(Corners({{across - 0.2f, z}, {across + 0.2f, z + 1.3f}}), {Cream});
    }
    WearKerbs(ground, terrain);
    ground.Stroke({{0, StationRoad - 0.5f}, {0, StationRoad + 2}}, 0.4f, {Asphalt});
    PaintWord(ground, "METRO", 1, {0, StationRoad + 0.9f}, Cream);
}

void PaintCarPark(Painting& ground) {
    PaintPatch(ground, {{10.4f, -24}, {20.6f, -6}}, Asphalt);
    for (float z = -23; z < -6; z += 2)
        ground.Stroke({{10.8f, z}, {13.2f, z}}, 0.1f, {Cream})
            .Stroke({{17.8f, z}, {20.2f, z}}, 0.1f, {Cream});
    // The lettering reads from the south; the sign lies at the back of the lot, under the monsters that
    // stand there for their portraits, where a camera from the north does not see it upside down.
    constexpr Vec2 Sign{15.5f, -22.4f};
    PaintWord(ground, "DRIVE", 1, {15.5f, -19.4f}, Yellow);
    PaintWord(ground, "TAXI", 1, {15.5f, -10}, Yellow);
    ground.Disc(Sign, 1.5f, {Cream}).Disc(Sign, 1.35f, {Teal});
    PaintWord(ground, "P", 1.6f, Sign, Cream);
}

/// A mosaic, where the fighting leaves no room for anything that stands.
void PaintPizza(Painting& ground) {
    ground.Disc(PizzaPlaza, 5.2f, {Cream}).Disc(PizzaPlaza, 5, {Teal});
    PaintRays(ground, PizzaPlaza, 5, 16, Color::Hex(0x64C4C0));
    ground.Disc(PizzaPlaza, 3.2f, {Color::Hex(0xD49450)})
        .Disc(PizzaPlaza, 2.8f, {Red})
        .Disc(PizzaPlaza, 2.55f, {Color::Hex(0xF8D878), 0, 0.2f, 0.6f});
    for (int i = 0; i < 8; ++i) {
        const auto at = [&](float turn, float radius) {
            return PizzaPlaza + XZ(Around(45 * (i + turn), radius));
        };
        ground.Stroke({PizzaPlaza, at(0, 3.15f)}, 0.07f, {Color::Hex(0xA86838)})
            .Disc(at(0.5f, i % 2 ? 1.9f : 1.3f), 0.36f, {Red})
            .Disc(at(0.45f, i % 2 ? 1 : 2.1f), 0.15f, {Color::Hex(0x50A048)});
    }
}

void PaintSquare(Painting& ground) {
    ground.Disc(FountainSquare, 4.1f, {Cream}).Disc(FountainSquare, 3.85f, {Color::Hex(0xD8846C)});
    PaintRays(ground, FountainSquare, 3.85f, 14, Color::Hex(0xECA888));
    ground.Disc(FountainSquare, 1.5f, {Cream})
        .Disc(FountainSquare, 1.3f, {Color::Hex(0x48B8E0)})
        .Ring(FountainSquare, 0.75f, 0.1f, {Cream});
    for (const Vec2 place : FountainPlaces) ground.Disc(place, 1.75f, {Cream}).Disc(place, 1.6f, {Teal});
}

/// A dark stage, ringed with bulbs, round the king's crown.
void PaintArena(Painting& ground) {
    ground.Disc(Arena, ArenaRadius + 0.2f, {Cream})
        .Disc(Arena, ArenaRadius, {Red})
        .Disc(Arena, ArenaRadius - 0.8f, {Night});
    PaintRays(ground, Arena, ArenaRadius - 0.8f, 14, Color::Hex(0x5C5CA4));
    for (int i = 0; i < 40; ++i)
        ground.Disc(Arena + XZ(Around(9.0f * i, ArenaRadius - 0.4f)), 0.17f, {Yellow});
    PaintChecks(ground, Arena, 2.8f, Red);
    ground.Ring(Arena, 2.85f, 0.25f, {Yellow});
    PaintWord(ground, "MAXI", 1.2f, Arena - Vec2(0, 4.2f), Yellow);
}

/// Where the town gives way to its neighbours: grass towards the gardens, dark setts towards the lava. The
/// paving frays into the verge in ragged drifts a few metres short of the edge, with no kerb, so that the
/// meeting of the two grounds can carry it on across the frontier. Towards the lava, whose ground is as dark
/// as the setts, the drifts reach in farther and thin out by steps, so that the town's pavements, kerbs and
/// lawns end each at its own place, in tongues, rather than all along one ragged line.
void PaintEdges(Painting& ground) {
    struct Drift {
        float depth;
        Brush brush;  ///< Its colour's alpha is the drift's.
    };
    constexpr Drift Gardens[] = {{6, {Colors::White.WithAlpha(0.55f), 1.2f, 1.8f, 2.6f}},
                                 {3.4f, {Colors::White, 0.6f, 1.3f, 1.4f}}};
    constexpr Drift Lava[] = {{8, {Colors::White.WithAlpha(0.3f), 1.6f, 2.4f, 3.4f}},
                              {5, {Colors::White.WithAlpha(0.55f), 1.1f, 2, 2.6f}},
                              {2.2f, {Colors::White, 0.7f, 1.5f, 1.7f}}};
    struct Verge {
        Side side;
        Color color;
        std::span<const Drift> drifts;
    };
    const Verge verges[] = {
        {Side::North, Grass, Gardens}, {Side::West, Grass, Gardens}, {Side::East, Setts, Lava}};
    for (const auto& [side, color, drifts] : verges) {
        const Vec2 outward = OnSide(side, 1);
        for (const auto& [depth, brush] : drifts) {
            const Vec2 inner = OnSide(side, Half - depth - brush.ragged - brush.softness, Half);
            const Vec2 outer = OnSide(side, Half + 1, -Half);
            Brush drift = brush;
            drift.color = color.WithAlpha(brush.color.a);
            ground.Mark(
                {glm::min(inner, outer), glm::max(inner, outer)},
                [=](Vec2 point) { return Half - Dot(point, outward) - depth; }, drift);
        }
    }
}

}  // namespace

void PaintGround(Painting& ground, const Terrain& terrain) {
    PaintPavement(ground);
    // Towards the lava the lawns run on under the verge, which ends them in its own ragged tongues: cut
    // square short of it, a lawn would leave a straight strip of pavement along its end.
    for (Rect lawn : Lawns) {
        if (lawn.max.x > Half - 3) lawn.max.x = Half + 1;
        PaintPatch(ground, lawn, Grass);
    }
    PaintPatch(ground, {{-29.5f, 5.9f}, {29.5f, 12.4f}}, Color::Hex(0xD09484));
    ground.Stroke({{-CanalReach, CanalLine}, {CanalReach, CanalLine}}, CanalWidth + 0.6f, {Night});
    PaintEdges(ground);
    PaintStreets(ground, terrain);
    PaintCarPark(ground);
    PaintPizza(ground);
    PaintSquare(ground);
    PaintArena(ground);
    for (const Vec2 terrace :
         {Vec2(-6, -22), Vec2(6, -21.6f), Vec2(5.6f, -14.4f), Vec2(14, 21.5f), Vec2(-23, -11)}) {
        PaintChecks(ground, terrace, 2.4f, Teal);
        ground.Ring(terrace, 2.45f, 0.16f, {Night});
    }
    ground.Disc(Camp, 2.9f, {Cream}).Disc(Camp, 2.7f, {Red});
    PaintRays(ground, Camp, 2.7f, 10, Color::Hex(0xEC7860));
    ground.Ring(Camp, 2.4f, 0.1f, {Yellow}).Speckle(500, 0.25f, {Night.WithAlpha(0.1f), 0.1f}, 1);
}

void PaintSuburbs(Painting& far, const Terrain& /*terrain*/) {
    constexpr float Block = 18, Reach = 7 * Block;
    far.Clouds(Color::Hex(0x74B46C), 14, 0.3f, 1);
    for (float at = -Reach; at <= Reach; at += Block)
        far.Stroke({{at, -Reach}, {at, Reach}}, StreetWidth, {Asphalt})
            .Stroke({{-Reach, at}, {Reach, at}}, StreetWidth, {Asphalt});
}

}  // namespace pelmora::Ville
