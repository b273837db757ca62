#include "content/islands/sable/palette.h"
#include "content/islands/sable/plan.h"
#include "content/kit/painting.h"
#include "content/world/crossings.h"

namespace pelmora::Sable {
namespace {

constexpr Color Crest = Color::Hex(0xF4D490), Lee = Color::Hex(0xC07C44), Grout = Color::Hex(0xA87048);

Vec2 OnRim(Vec2 center, float yaw, float radius) {
    return center + XZ(Curves::Around(yaw, radius));
}

/// Long dunes with a sharp crest, and the ripples that cross them.
Color Windblown(Vec2 at, Color sand) {
    const float swell = std::sin(at.x * 0.33f + at.y * 0.12f) + 0.4f * std::sin(at.x * 0.8f - at.y * 0.4f);
    const float dunes = (at.y + 0.45f * at.x + 1.5f * swell) / 6.5f, slope = dunes - std::floor(dunes);
    const float ripple = std::sin(dunes * 70 + std::sin(at.x * 2.1f));
    const Color lit =
        slope < 0.5f ? Lerp(sand, Lee, (0.5f - slope) * 1.1f) : Lerp(sand, Crest, (slope - 0.5f) * 1.5f);
    return Lerp(lit, Lee, 0.2f * std::max(ripple, 0.0f) * slope);
}

/// How far into the island the ground of a neighbour reaches, with ragged, wind-drawn tongues: 1 at the edge,
/// 0 from `depth` metres in.
float Approach(float outward, float along, float depth = 7) {
    const float tongues = 1.6f * std::sin(along * 0.41f) + 1.0f * std::sin(along * 1.27f + outward * 0.6f);
    const float t = std::clamp((outward - 32 + depth + tongues) / depth, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Towards each neighbour the sand gives way to its ground: the Potager's dry grass in the west, in tufts;
/// the Cimetiere's grey dust in the north; the cinders of the Lave in the south.
Color Borderlands(Vec2 at, Color sand) {
    constexpr Color Grass = Color::Hex(0x80AC44), Dust = Color::Hex(0x6C6A7A), Cinders = Color::Hex(0x5E5458);
    const float tufts =
        std::clamp(0.85f + std::sin(at.x * 1.9f + std::sin(at.y * 0.7f)) * std::sin(at.y * 2.3f), 0.0f, 1.0f);
    const float grass = Approach(-at.x, at.y, 5.5f);
    Color color = Lerp(sand, Grass, grass * Lerp(tufts, 1.0f, grass));
    color = Lerp(color, Dust, 0.9f * Approach(at.y, at.x));
    const Color ash =
        Lerp(Cinders, Color::Hex(0x4C3C40), 0.5f + 0.5f * std::sin(at.x * 5.3f) * std::sin(at.y * 4.7f));
    // Short of the camp, which lies by that side.
    return Lerp(color, ash, 0.65f * Approach(-at.y, at.x, 5));
}

void PaintFlagstones(Painting& ground, Clearing court) {
    constexpr float Course = 0.85f;
    RandomStream random(int(court.radius * 10));
    ground.Disc(court.center, court.radius + 0.1f, {Grout, 0.1f, 0.1f});
    for (float outer = court.radius; outer > Course; outer -= Course) {
        const float step = 360.0f / int(outer * 5.5f), joint = 2.5f / outer, inner = outer - Course + 0.08f;
        for (float yaw = 0; yaw < 359; yaw += step) {
            const float end = yaw + step - joint * 1.6f;
            ground.Polygon({OnRim(court.center, yaw, inner), OnRim(court.center, yaw, outer),
                            OnRim(court.center, end, outer), OnRim(court.center, end, inner)},
                           {Lerp(Limestone, Ochre, random.Range(0.2f, 0.75f))});
        }
    }
}

void PaintSun(Painting& ground, Vec2 center, float radius) {
    ground.Disc(center, radius, {Lapis}).Ring(center, radius, radius * 0.09f, {Turquoise});
    for (int ray = 0; ray < 16; ++ray) {
        const float yaw = 22.5f * ray;
        ground.Polygon(
            {OnRim(center, yaw - 12, radius * 0.45f), OnRim(center, yaw, radius * (ray % 2 ? 0.72f : 0.92f)),
             OnRim(center, yaw + 12, radius * 0.45f)},
            {Gold});
    }
    ground.Disc(center, radius * 0.4f, {Madder}).Ring(center, radius * 0.25f, radius * 0.05f, {Gold});
}

/// Where the roads meet: a compass rose, its four long points on the roads.
void PaintCompass(Painting& ground, Vec2 center, float radius) {
    ground.Disc(center, radius, {Lapis}).Ring(center, radius, radius * 0.09f, {Turquoise});
    for (int point = 0; point < 8; ++point) {
        const float yaw = 45.0f * point, reach = point % 2 ? 0.62f : 0.94f;
        ground.Polygon({center, OnRim(center, yaw - 22.5f, radius * 0.26f),
                        OnRim(center, yaw, radius * reach), OnRim(center, yaw + 22.5f, radius * 0.26f)},
                       {point % 2 ? Turquoise : Gold});
    }
    ground.Disc(center, radius * 0.14f, {Madder});
}

/// Where people sit: a lotus rosette of eight petals.
void PaintRosette(Painting& ground, Vec2 center, float radius) {
    ground.Disc(center, radius, {Madder}).Ring(center, radius, radius * 0.09f, {Gold});
    for (int petal = 0; petal < 8; ++petal) {
        const float yaw = 45.0f * petal + 22.5f;
        ground.Polygon({OnRim(center, yaw - 18, radius * 0.3f), OnRim(center, yaw - 12, radius * 0.68f),
                        OnRim(center, yaw, radius * 0.86f), OnRim(center, yaw + 12, radius * 0.68f),
                        OnRim(center, yaw + 18, radius * 0.3f)},
                       {Turquoise});
    }
    ground.Disc(center, radius * 0.34f, {Gold}).Disc(center, radius * 0.2f, {Lapis});
}

/// The wadi's banks, where the mud has dried into plates.
void PaintCrackedMud(Painting& ground, const Track& wadi) {
    ground.Stroke(wadi.Line(), wadi.Widened(2), {Color::Hex(0xA8603C), 0.3f, 0.4f});
    RandomStream random(8);
    for (float x = -30; x < 30; x += 0.7f) {
        for (int row = 0; row < 18; ++row) {
            const Vec2 plate = Vec2(x + 0.35f * (row % 2), 4 + 0.62f * row) + random.InUnitDisc() * 0.05f;
            if (wadi.Distance(plate) > 1.9f) continue;
            Outline corners;
            for (float yaw = 0; yaw < 360; yaw += 60)
                corners.push_back(OnRim(plate, yaw + random.Range(-14, 14), 0.36f));
            ground.Polygon(corners, {Lerp(Ochre, Clay, random.Range(0, 0.4f))});
        }
    }
}

/// Towards the gardens the dunes lie down, so that no crest runs on to the edge and stops there in a line.
Color Settled(Vec2 at, Color sand) {
    return Lerp(Windblown(at, sand), sand, std::min(1.5f * Approach(-at.x, at.y, 12), 1.0f));
}

void PaintSand(Painting& ground, const std::function<Color(Vec2, Color)>& dunes) {
    ground.Clouds(Color::Hex(0xDC9850, 0.6f), 10, 0.4f, 1).Fill(dunes);
}

}  // namespace

void PaintErg(Painting& ground, const Terrain& /*terrain*/) {
    PaintSand(ground, Windblown);
}

void PaintGround(Painting& ground, const Terrain& terrain) {
    PaintSand(ground, Settled);
    ground.Speckle(1800, 0.045f, {Clay.WithAlpha(0.5f)}, 2).Fill(Borderlands);
    ground.Disc(Oasis.center, Oasis.radius + 0.8f, {Color::Hex(0xB4B450), 0.8f, 0.8f, 2})
        .Disc(Oasis.center, Oasis.radius, {Color::Hex(0x68A848), 0.4f, 0.8f, 1.5f});
    PaintCrackedMud(ground, terrain.waters.front().track);
    PaintShores(ground, terrain, Crest.WithAlpha(0.5f), Grout);
    PaintPaths(ground, terrain,
               {Crest.WithAlpha(0.7f), Grout, Color::Hex(0xC88C5C), Color::Hex(0xD8A470, 0.8f)},
               PathCrossings::VergeFades(ZoneId::Sable));
    for (const Clearing& court : {Souk, Temple, Crossroads, CampFloor, ArenaFloor})
        PaintFlagstones(ground, court);
    // The sun for the pharaoh's arena and the temple; each other court its own inlay.
    PaintSun(ground, ArenaFloor.center, ArenaFloor.radius * 0.62f);
    PaintSun(ground, Temple.center, Temple.radius * 0.42f);
    PaintCompass(ground, Crossroads.center, Crossroads.radius * 0.6f);
    PaintRosette(ground, CampFloor.center, CampFloor.radius * 0.46f);
    PaintRosette(ground, Souk.center, Souk.radius * 0.46f);
    ground.Ring(ArenaFloor.center, ArenaFloor.radius, 0.5f, {Lapis})
        .Disc(Hearth, 0.9f, {Umber.WithAlpha(0.5f), 0.6f});
    for (float yaw = 0; yaw < 360; yaw += 8)
        ground.Disc(OnRim(ArenaFloor.center, yaw, ArenaFloor.radius), 0.13f, {Gold});
}

}  // namespace pelmora::Sable
