#include "content/world/layout.h"

#include "engine/maths/rotation.h"

namespace pelmora {
namespace {

using namespace IslandGrid;

constexpr Clearing CampClearing{Camp, 3};
constexpr Clearing ArenaClearing{Arena, 6.5f};
constexpr float CrossingHalfWidth = 1.2f;  ///< Of the two lines through the centre.
constexpr float HedgeOutward = 31.1f;
constexpr int TriesPerPlace = 40;

float DistanceToBox(Vec2 point, Vec2 halfSize) {
    const Vec2 beyond = glm::abs(point) - halfSize;
    return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

float ReachOf(const Prop& prop) {
    return prop.size.x > 0 ? Length(prop.size) / 2 : prop.radius;
}

}  // namespace

Vec2 OnSide(Side side, float outward, float along) {
    const Vec2 out = side == Side::North   ? Vec2(0, 1)
                     : side == Side::East  ? Vec2(1, 0)
                     : side == Side::South ? Vec2(0, -1)
                                           : Vec2(-1, 0);
    return out * outward + Vec2(out.y, -out.x) * along;
}

float PlacedProp::Distance(Vec2 point) const {
    const Vec2 offset = point - XZ(position);
    if (prop->size.x <= 0) return Length(offset) - prop->radius * scale;
    const float sine = std::sin(Radians(yaw)), cosine = std::cos(Radians(yaw));
    return DistanceToBox({Dot(offset, {cosine, -sine}), Dot(offset, {sine, cosine})},
                         prop->size * scale / 2.0f);
}

float PlacedProp::Reach() const {
    return ReachOf(*prop) * scale;
}

bool PlacedProp::IsBackdrop() const {
    return !Cell.Contains(XZ(position));
}

Layout::Layout(ZoneId zone, Terrain terrain, std::vector<Clearing> clearings)
    : _zone(zone), _terrain(std::move(terrain)), _clearings(std::move(clearings)), _random(IndexOf(zone)) {
    _clearings.insert(_clearings.end(), {CampClearing, ArenaClearing});
}

PlacedProp Layout::Posed(const Prop& prop, Vec2 at, Stance stance) {
    const float light = 1 + prop.tintSpread * _random.Range(-1, 0.6f);
    const float warmth = prop.tintSpread * _random.Range(-1, 1);
    return {&prop, AtHeight(at, stance.height.value_or(_terrain.Height(at))), stance.yaw, stance.scale,
            Color{light + warmth, light, light - warmth}};
}

void Layout::Place(const Prop& prop, Vec2 at, Stance stance) {
    _props.push_back(Posed(prop, at, stance));
}

void Layout::PlaceEach(const Prop& prop, const Outline& places, float scale) {
    constexpr float DegreesPerMetre = 50;
    for (const Vec2 place : places) Place(prop, place, {place.x * DegreesPerMetre, scale});
}

std::vector<PlacedProp> Layout::PosedAlong(const Outline& line, const Lining& lining) {
    constexpr float StrayMetres = 0.3f, StrayDegrees = 25, StrayScale = 0.22f;
    const auto stray = [&] { return lining.jitter * _random.Range(-1, 1); };
    std::vector<PlacedProp> posed;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 along = line[i + 1] - line[i];
        const int count = std::max(1, int(std::lround(Length(along) / lining.spacing)));
        for (int step = 0; step < count; ++step) {
            const Vec2 at = line[i] + along * ((step + 0.5f) / count) + Vec2{stray(), stray()} * StrayMetres;
            if (lining.where && !lining.where(at)) continue;
            const Stance stance{YawOf(AtHeight(along, 0)) - 90 + lining.yaw + stray() * StrayDegrees,
                                lining.scale * (1 + stray() * StrayScale)};
            posed.push_back(Posed(Pick(lining.props), at, stance));
        }
    }
    return posed;
}

void Layout::Line(const Outline& line, const Lining& lining) {
    for (const PlacedProp& placed : PosedAlong(line, lining)) {
        const Vec2 at = XZ(placed.position);
        const bool blocks =
            placed.prop->solid && !placed.IsBackdrop() &&
            (!IsOutOfTheWay(at, placed.Reach()) || _terrain.DistanceToPath(at) < placed.Reach() / 2);
        if (!blocks) _props.push_back(placed);
    }
}

void Layout::Ring(Vec2 center, float radius, const Lining& lining) {
    const int count = std::max(3, int(std::lround(TwoPi * radius / lining.spacing)));
    Outline circle;
    for (int i = 0; i <= count; ++i)
        circle.push_back(center + XZ(Curves::Around(-360.0f * i / count, radius)));
    Line(circle, lining);
}

void Layout::Hedge(const Lining& lining) {
    for (const Side side : AllSides) {
        // In three runs, so that the hedge ends cleanly where the world opens a corridor.
        constexpr float Ends[] = {-HedgeOutward, -CorridorHalfWidth, CorridorHalfWidth, HedgeOutward};
        for (std::size_t run = 0; run + 1 < std::size(Ends); ++run) {
            const Outline line{OnSide(side, HedgeOutward, Ends[run]),
                               OnSide(side, HedgeOutward, Ends[run + 1])};
            for (const PlacedProp& placed : PosedAlong(line, lining)) _props.push_back(placed);
        }
    }
}

bool Layout::IsInCorridor(Vec2 point, float radius) const {
    return std::any_of(std::begin(AllSides), std::end(AllSides), [&](Side side) {
        return Dot(point, OnSide(side, 1)) > CorridorStart - radius &&
               std::abs(Dot(point, OnSide(side, 0, 1))) < CorridorHalfWidth + radius &&
               WorldLayout::Neighbor(_zone, side);
    });
}

bool Layout::IsOutOfTheWay(Vec2 point, float radius) const {
    if (std::min(std::abs(point.x), std::abs(point.y)) < CrossingHalfWidth + radius) return false;
    return !IsInCorridor(point, radius) &&
           std::none_of(_clearings.begin(), _clearings.end(), [&](const Clearing& clearing) {
               return Distance(point, clearing.center) < clearing.radius + radius;
           });
}

bool Layout::HasRoom(Vec2 point, float radius, bool solid, const Scattering& scattering) const {
    const bool inside = Cell.Contains(point);
    if (inside != Cell.Contains(glm::abs(point) + (inside ? radius : -radius))) return false;
    if (inside && solid && !IsOutOfTheWay(point, radius)) return false;
    for (const Rect& area : _reserved) {
        if (DistanceToBox(point - area.Center(), area.Size() / 2.0f) < radius) return false;
    }
    const float room = radius + scattering.gap;
    for (const PlacedProp& other : _props) {
        const bool near = SquaredLength(point - XZ(other.position)) < Square(other.Reach() + room);
        if (near && other.Distance(point) < room) return false;
    }
    return _terrain.DistanceToWater(point) > radius &&
           (scattering.onPaths || _terrain.DistanceToPath(point) > radius);
}

bool Layout::TryScatter(Vec2 at, const Scattering& scattering) {
    const Prop& prop = Pick(scattering.props);
    const float scale = _random.Range(scattering.scale.x, scattering.scale.y);
    if (!HasRoom(at, ReachOf(prop) * scale, prop.solid, scattering)) return false;
    Place(prop, at, {_random.Range(0, 360), scale});
    return true;
}

void Layout::Scatter(const Scattering& scattering) {
    int placed = 0;
    for (int tries = scattering.count * TriesPerPlace; tries > 0 && placed < scattering.count; --tries) {
        const Vec2 at = scattering.area.min + scattering.area.Size() * Vec2{_random.Value(), _random.Value()};
        if ((scattering.where && !scattering.where(at)) || !TryScatter(at, scattering)) continue;
        ++placed;
        for (int i = 1; i < scattering.clump; ++i)
            TryScatter(at + _random.InUnitDisc() * scattering.clumpRadius, scattering);
    }
}

Where Layout::BesidePaths(float from, float to) const {
    return [=, this](Vec2 point) {
        const float distance = _terrain.DistanceToPath(point);
        return distance >= from && distance <= to;
    };
}

Where Layout::BesideWater(float from, float to) const {
    return [=, this](Vec2 point) {
        const float distance = _terrain.DistanceToWater(point);
        return distance >= from && distance <= to;
    };
}

}  // namespace pelmora
