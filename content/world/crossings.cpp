#include "content/world/crossings.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content/kit/painting.h"
#include "content/world/layout.h"
#include "engine/maths/random.h"

namespace pelmora {
namespace {

using IslandGrid::Half;
using PathCrossings::Reach;

/// Each one as wide as the two paths that it joins, on the average. The Ville's high street runs a little
/// north of its middle, and its neighbours' paths meet it halfway.
constexpr PathCrossing Table[] = {
    {ZoneId::Potager, ZoneId::Sable, 0, 2.25f}, {ZoneId::Potager, ZoneId::Bonbons, 0, 2.5f},
    {ZoneId::Glace, ZoneId::Bonbons, 0, 2.2f},  {ZoneId::Sable, ZoneId::Cimetiere, 0, 2.4f},
    {ZoneId::Ville, ZoneId::Lave, 0.45f, 3.2f}, {ZoneId::Ville, ZoneId::Potager, 0, 3.45f},
    {ZoneId::Lave, ZoneId::Sable, 0, 2.4f},     {ZoneId::Bonbons, ZoneId::Cimetiere, 0, 2.1f},
    {ZoneId::Asie, ZoneId::Ville, 0.45f, 3.2f}, {ZoneId::Asie, ZoneId::Foret, 0, 2.45f},
    {ZoneId::Foret, ZoneId::Potager, 0, 2.15f}, {ZoneId::Foret, ZoneId::Glace, 0, 2.45f},
};

/// Within this distance of the edge a path runs straight across it, where the crossing is.
constexpr float Straight = 1;
/// Metres between the points of a path's last stretch, once it is bent.
constexpr float Step = 0.5f;
/// How far off the crossing, along the edge, a path may leave the island and still be the one that crosses.
constexpr float Catch = 3;

Vec2 OriginOf(ZoneId zone) {
    const GroundPoint origin = WorldLayout::Origin(zone);
    return {origin.x, origin.z};
}

/// A crossing, as seen from one of its two islands.
struct Local {
    Vec2 center;
    Vec2 outward;
    Vec2 along;
    float width;
};

Local LocalOf(const PathCrossing& crossing, ZoneId zone) {
    const Vec2 outward = crossing.Across() * (zone == crossing.a ? 1.0f : -1.0f);
    return {crossing.Center() - OriginOf(zone), outward, {outward.y, -outward.x}, crossing.width};
}

float Inwards(const Local& crossing, Vec2 point) {
    return Half - Dot(point, crossing.outward);
}

/// How much a point has turned to the crossing: wholly on its last metre, not at all from `Reach` in.
float Share(const Local& crossing, Vec2 point) {
    return 1 - SmoothRamp(Straight, Reach, Inwards(crossing, point));
}

bool Crosses(const Track& path, const Local& crossing) {
    return std::ranges::any_of(path.Line(), [&](Vec2 point) {
        return Inwards(crossing, point) < Straight &&
               std::abs(Dot(point - crossing.center, crossing.along)) < Catch;
    });
}

Track Bent(const Track& path, const Local& crossing) {
    const Outline& line = path.Line();
    Outline points;
    std::vector<float> widths;
    const auto add = [&](Vec2 point, float width) {
        const float share = Share(crossing, point);
        points.push_back(point + crossing.along * (Dot(crossing.center - point, crossing.along) * share));
        widths.push_back(Lerp(width, crossing.width, share));
    };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const bool near = std::min(Inwards(crossing, line[i]), Inwards(crossing, line[i + 1])) < Reach;
        const int pieces = near ? std::max(1, int(std::ceil(Length(line[i + 1] - line[i]) / Step))) : 1;
        for (int piece = 0; piece < pieces; ++piece) {
            const float t = float(piece) / pieces;
            add(Lerp(line[i], line[i + 1], t), Lerp(path.WidthAt(i), path.WidthAt(i + 1), t));
        }
    }
    add(line.back(), path.WidthAt(line.size() - 1));
    return Track::Drawn(std::move(points), std::move(widths));
}

/// A straight piece of a path, between two of its points.
struct Stretch {
    Vec2 from, to;
    float fromWidth, toWidth;
    Rect near;  ///< Beyond it, a point is farther than a metre from the stretch's edge.

    float Distance(Vec2 point) const {
        if (!near.Contains(point)) return INFINITY;
        const Vec2 along = to - from, offset = point - from;
        const float t = InverseLerp(0, SquaredLength(along), Dot(offset, along));
        return Length(offset - along * t) - Lerp(fromWidth, toWidth, t) / 2;
    }
};

void AddStretches(std::vector<Stretch>& stretches, const Track& path, Rect area) {
    const Outline& line = path.Line();
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 from = line[i], to = line[i + 1];
        const float margin = std::max(path.WidthAt(i), path.WidthAt(i + 1)) / 2 + 1;
        const Rect near{glm::min(from, to) - margin, glm::max(from, to) + margin};
        if (near.min.x < area.max.x && area.min.x < near.max.x && near.min.y < area.max.y &&
            area.min.y < near.max.y)
            stretches.push_back({from, to, path.WidthAt(i), path.WidthAt(i + 1), near});
    }
}

/// 0 on the arena's and the camp's floors, which a path runs into, and 1 just beyond the widest of them and
/// their rims: a path runs on in its paving up to the floor's rim, and leaves no band of its own between.
float OffTheFloors(Vec2 point) {
    constexpr float Arena = 6.85f, Camp = 3.6f, Margin = 0.35f;
    return SmoothRamp(Arena, Arena + Margin, Distance(point, IslandGrid::Arena)) *
           SmoothRamp(Camp, Camp + Margin, Distance(point, IslandGrid::Camp));
}

/// The paving's own grain, drawn from the world's coordinates, so that it runs on across the edge.
Color Grained(Color paving, Vec2 world) {
    const float coarse = Noise(world.x / 1.6f + 11, world.y / 1.6f + 5);
    const float fine = Noise(world.x / 0.35f + 3, world.y / 0.35f + 17);
    // Soft, with little fine grain, which would read as a speckle laid over the path.
    const float shade = 0.93f + 0.1f * coarse + 0.04f * fine;
    return {paving.r * shade, paving.g * shade, paving.b * shade, paving.a};
}

/// How far in or out a paving's edge lies at that point, in bays, drawn from the world's coordinates so that
/// both islands fray it alike on their shared edge: a path that runs straight across it shows no ruled edge.
float Frayed(Vec2 world) {
    constexpr float Depth = 0.3f, Bays = 0.9f;
    return Depth * (2 * Noise(world.x / Bays + 23, world.y / Bays + 29) - 1);
}

}  // namespace

Vec2 PathCrossing::Center() const {
    return (OriginOf(a) + OriginOf(b)) / 2.0f + Vec2(Across().y, Across().x) * offset;
}

Vec2 PathCrossing::Across() const {
    const Vec2 step = OriginOf(b) - OriginOf(a);
    return step / Length(step);
}

Color PathCrossing::Paving() const {
    // Halfway between two pavings far apart, a blue and an orange say, lies a dull grey that belongs to
    // neither: the shared one leans then to the more colourful of the two, so that the path reads as that
    // one carried on.
    const Color first = PathCrossings::PavingOf(a), second = PathCrossings::PavingOf(b);
    const auto colourful = [](Color color) {
        return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
    };
    const float apart =
        std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)});
    const float lean = 0.3f * SmoothRamp(0.15f, 0.4f, apart);
    return Lerp(first, second, 0.5f + (colourful(second) > colourful(first) ? lean : -lean));
}

namespace PathCrossings {

Color PavingOf(ZoneId zone) {
    switch (zone) {
        case ZoneId::Potager: return Color::Hex(0xDCBC80);    // dry dirt
        case ZoneId::Ville: return Color::Hex(0x626C88);      // asphalt
        case ZoneId::Asie: return Color::Hex(0xA8B0C4);       // slate flags
        case ZoneId::Foret: return Color::Hex(0xA88A6E);      // trodden earth
        case ZoneId::Glace: return Color::Hex(0xA8BEE0);      // packed snow
        case ZoneId::Bonbons: return Color::Hex(0xE6C690);    // biscuit
        case ZoneId::Cimetiere: return Color::Hex(0x686078);  // cobbles
        case ZoneId::Sable: return Color::Hex(0xCE9662);      // baked clay
        case ZoneId::Lave: return Color::Hex(0x8C98A8);       // ash
    }
    return Colors::White;
}

std::span<const PathCrossing> All() {
    return Table;
}

std::vector<PathCrossing> Of(ZoneId zone) {
    std::vector<PathCrossing> crossings;
    std::ranges::copy_if(Table, std::back_inserter(crossings), [&](const PathCrossing& crossing) {
        return crossing.a == zone || crossing.b == zone;
    });
    return crossings;
}

std::vector<Track> Joined(ZoneId zone, std::vector<Track> paths) {
    for (const PathCrossing& crossing : Of(zone)) {
        const Local local = LocalOf(crossing, zone);
        for (Track& path : paths) {
            if (Crosses(path, local)) path = Bent(path, local);
        }
    }
    return paths;
}

Terrain Joined(ZoneId zone, Terrain terrain) {
    terrain.paths = Joined(zone, std::move(terrain.paths));
    return terrain;
}

float InFrom(ZoneId zone, Vec2 point) {
    // Asked of every pixel of a ground: it walks the table rather than gather the island's crossings.
    float nearest = INFINITY;
    for (const PathCrossing& crossing : Table) {
        if (crossing.a != zone && crossing.b != zone) continue;
        const Local local = LocalOf(crossing, zone);
        if (std::abs(Dot(point - local.center, local.along)) < local.width / 2 + Catch)
            nearest = std::min(nearest, Inwards(local, point));
    }
    return nearest;
}

std::vector<VergeFade> VergeFades(ZoneId zone) {
    constexpr float Gone = 1.5f, Whole = 7, Ragged = 0.35f, BaySize = 2.5f;
    const Vec2 origin = OriginOf(zone);
    std::vector<VergeFade> fades;
    for (const PathCrossing& crossing : Of(zone)) {
        const Local local = LocalOf(crossing, zone);
        // As far in as the fade, and along the edge, past where a verge beside the path reaches, it gives
        // out by degrees, so that no verge that strays there is cut straight.
        const float beside = local.width / 2 + Catch, across = beside + 2;
        const Vec2 inner = local.center - local.outward * (Whole / (1 - Ragged)) - local.along * across;
        const Vec2 outer = local.center + local.along * across;
        fades.push_back({{glm::min(inner, outer), glm::max(inner, outer)}, [=](Vec2 point) {
                             const Vec2 world = point + origin;
                             const float bays =
                                 1 + Ragged * (2 * Noise(world.x / BaySize + 23, world.y / BaySize + 3) - 1);
                             const float aside = std::abs(Dot(point - local.center, local.along));
                             return std::max(SmoothRamp(Gone, Whole, Inwards(local, point) * bays),
                                             SmoothRamp(beside, across, aside));
                         }});
    }
    return fades;
}

void Pave(Painting& ground, ZoneId zone, const Terrain& terrain) {
    constexpr float Ragged = 0.45f, BaySize = 2;
    constexpr float Inside = 0,
                    Outside = 0.5f;  ///< Metres from a path's edge, where it turns wholly, and not.
    const Vec2 origin = OriginOf(zone);
    for (const PathCrossing& crossing : Of(zone)) {
        const Local local = LocalOf(crossing, zone);
        const float reach = Reach / (1 - Ragged), across = local.width / 2 + Catch;
        const Vec2 inner = local.center - local.outward * reach - local.along * across;
        const Vec2 outer = local.center + local.along * across;
        const Rect area{glm::min(inner, outer), glm::max(inner, outer)};
        // Only the stretches of the crossing paths that lie about the area, which is small.
        std::vector<Stretch> stretches;
        for (const Track& path : terrain.paths) {
            if (path.Distance(local.center - local.outward * 0.1f) < 0) AddStretches(stretches, path, area);
        }
        if (stretches.empty()) continue;
        Rect covered{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Stretch& stretch : stretches)
            covered = {glm::min(covered.min, stretch.near.min), glm::max(covered.max, stretch.near.max)};
        const Color paving = crossing.Paving();
        ground.Fill({glm::max(area.min, covered.min), glm::min(area.max, covered.max)}, [&](Vec2 point,
                                                                                            Color color) {
            float distance = INFINITY;
            for (const Stretch& stretch : stretches) distance = std::min(distance, stretch.Distance(point));
            const Vec2 world = point + origin;
            const float onPath = 1 - SmoothRamp(Inside, Outside, distance + Frayed(world));
            if (onPath <= 0) return color;
            const float bays = 1 + Ragged * (2 * Noise(world.x / BaySize + 7, world.y / BaySize + 13) - 1);
            const float share = onPath * (1 - SmoothRamp(Straight, Reach, Inwards(local, point) * bays)) *
                                OffTheFloors(point);
            return Lerp(color, Grained(paving, world), share).WithAlpha(color.a);
        });
    }
}

std::vector<Material::Clearing> Clearings() {
    constexpr float Beyond = 2;  ///< Metres on either side of the edge: more than the sheet covers.
    constexpr float Rim = 0.1f, Fade = 0.5f;
    std::vector<Material::Clearing> clearings;
    for (const PathCrossing& crossing : Table) {
        clearings.push_back({crossing.Center() - crossing.Across() * Beyond,
                             crossing.Center() + crossing.Across() * Beyond, crossing.width / 2 + Rim, Fade});
    }
    return clearings;
}

}  // namespace PathCrossings

}  // namespace pelmora
