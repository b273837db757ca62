/*
 * Lays out a zone's props and unseen walls as plain data, drawing its randomness from one stream
 * seeded by the zone. Props placed early push later scattered ones aside, because scattering
 * measures its room against what already stands, while lines drop solid props that would block the
 * ways kept clear. Once everything stands, props, walls and the four fences are reduced to
 * footings, and pairs that stand too close get a wall between them. Those walls are checked again
 * for gaps of their own over a few rounds. Draws happen in call order, so adding or moving one
 * call changes what the later ones produce.
 */
#include "content/world/layout.h"

#include "engine/maths/rotation.h"
#include "game/world/fitting/zone_tidy.h"

namespace pelmora {
namespace {

using namespace IslandGrid;

constexpr Clearing CampClearing{Camp, 3};
constexpr Clearing ArenaClearing{Arena, 6.5f};
constexpr float CrossingHalfWidth = 1.2f;  ///< Of the two lines through the centre.
constexpr float HedgeOutward = 31.1f;
constexpr int TriesPerPlace = 40;

// Signed distance to a box centred on the origin: the first term counts outside, the second
// inside. For a half size of (2, 1), the point (3, 0) gives 1, and (1.5, 0) gives -0.5, the way to
// its nearest side.
float DistanceToBox(Vec2 point, Vec2 halfSize) {
    const Vec2 beyond = glm::abs(point) - halfSize;
    return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f);
}

// A positive `size.x` marks a rectangular prop, whose reach is half its diagonal: 2.5 for 3 by 4.
// Otherwise the prop is a disc.
float ReachOf(const Prop& prop) {
    return prop.size.x > 0 ? Length(prop.size) / 2 : prop.radius;
}

/// The chef is 0.9 wide: a gap narrower than this leaves him too little room.
constexpr float PassingWidth = 1.2f;
constexpr float SampleSpacing = 0.1f;
/// Of the lines through the centre, which a seal leaves free: the chef walks them with room to spare.
constexpr float KeptOnTheLines = 0.7f;
/// How far a seal reaches into what it joins.
constexpr float SealOverlap = 0.05f;

/// The ground that a solid thing takes: a disc, or a rectangle that turns.
struct Footing {
    Vec2 center;
    Vec2 across{1, 0};  ///< The rectangle's x axis.
    Vec2 half;          ///< Zero for a disc.
    float radius = 0;

    // The axis must turn as in `PlacedProp::Distance`, or seals would be fitted to another outline
    // than the one scattering respects. At a yaw of 90, the prop's x axis points to (0, -1).
    static Footing Of(const PlacedProp& placed) {
        const float sine = std::sin(Radians(placed.yaw)), cosine = std::cos(Radians(placed.yaw));
        return {XZ(placed.position),
                {cosine, -sine},
                placed.prop->size * placed.scale / 2.0f,
                placed.prop->size.x > 0 ? 0 : placed.prop->radius * placed.scale};
    }

    // The wall's thickness lies on `across` and its length on `Up()`, which works out to exactly
    // `along`.
    static Footing Of(const Wall& wall) {
        const Vec2 along = Normalized(wall.to - wall.from);
        return {(wall.from + wall.to) / 2.0f,
                {along.y, -along.x},
                {wall.thickness / 2, Distance(wall.from, wall.to) / 2}};
    }

    Vec2 Up() const { return {-across.y, across.x}; }
    float Reach() const { return radius > 0 ? radius : Length(half); }

    float DistanceTo(Vec2 point) const {
        const Vec2 offset = point - center;
        if (radius > 0) return Length(offset) - radius;
        return DistanceToBox({Dot(offset, across), Dot(offset, Up())}, half);
    }

    /// Away from it, at a point near its edge.
    Vec2 OutwardAt(Vec2 point) const {
        // Central differences of the distance field, which work for discs and rectangles alike.
        // They are not divided by the step because only the direction is kept.
        constexpr float Step = 0.01f;
        const Vec2 slope{DistanceTo(point + Vec2(Step, 0)) - DistanceTo(point - Vec2(Step, 0)),
                         DistanceTo(point + Vec2(0, Step)) - DistanceTo(point - Vec2(0, Step))};
        return Normalized(slope);
    }

    /// Points along its edge, no further apart than the spacing.
    const std::vector<Vec2>& Edge() const {
        // The points are kept because each footing is compared with many others. Its shape must
        // therefore not change after the first call, and the reference lasts only as long as the
        // footing.
        if (edge.empty()) edge = EdgePoints();
        return edge;
    }

    mutable std::vector<Vec2> edge;  ///< Made at first need.

private:
    std::vector<Vec2> EdgePoints() const {
        std::vector<Vec2> points;
        if (radius > 0) {
            // A radius of 0.5 has an edge of about 3.14 m and gets 32 points. The floor of 16
            // keeps small discs round.
            const int count = std::max(16, int(std::ceil(TwoPi * radius / SampleSpacing)));
            for (int i = 0; i < count; ++i) {
                const float angle = TwoPi * float(i) / float(count);
                points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
            }
            return points;
        }
        // The corners go round in order, so that neighbours in the array share a side.
        const Vec2 corners[] = {
            center + across * half.x + Up() * half.y, center - across * half.x + Up() * half.y,
            center - across * half.x - Up() * half.y, center + across * half.x - Up() * half.y};
        for (int side = 0; side < 4; ++side) {
            const Vec2 from = corners[side], to = corners[(side + 1) % 4];
            const int count = std::max(1, int(std::ceil(Distance(from, to) / SampleSpacing)));
            // Leaves out the end of the side, which the next side adds as its start.
            for (int i = 0; i < count; ++i) points.push_back(Lerp(from, to, float(i) / float(count)));
        }
        return points;
    }
};

/// The unseen fence along one side of the cell.
Footing FenceOn(Side side) {
    // The absolute values give opposite sides the same axes. On the north side `across` is (0, 1),
    // so the thickness runs north and the length east to west.
    const Vec2 out = OnSide(side, 1);
    return {out * IslandGrid::FenceOutward,
            {std::abs(out.x), std::abs(out.y)},
            Vec2(IslandGrid::FenceThickness / 2, Half)};
}

/// The wall that fills the gap between two things where it is narrower than the chef needs, if it is.
std::optional<Wall> SealBetween(const Footing& one, const Footing& other, bool withNotches) {
    // Two cheap bounds come first, as most of the work lies in sampling edges. The first treats
    // both things as discs, the second only `other`; neither can turn away a pair whose gap is
    // narrow enough.
    if (Distance(one.center, other.center) > one.Reach() + other.Reach() + PassingWidth ||
        one.DistanceTo(other.center) - other.Reach() > PassingWidth)
        return std::nullopt;
    std::vector<Vec2> narrow;
    float gap = PassingWidth;
    Vec2 nearest;
    for (const Vec2 point : one.Edge()) {
        const float distance = other.DistanceTo(point);
        if (distance >= PassingWidth) continue;
        narrow.push_back(point);
        // Ends as the least signed distance, negative where the two overlap, with `nearest` as the
        // point that gave it.
        if (distance < gap) gap = distance, nearest = point;
    }
    // Where two things overlap a little, their edges meet at a sharp angle: a notch as bad as a gap.
    const float deepest = withNotches ? -std::min(one.Reach(), other.Reach()) / 2 : 0;
    // With notches, overlaps up to half the smaller reach still count: for reaches of 1 and 0.6
    // the limit is -0.3, so a gap of -0.2 is filled and one of -0.4 is not. Without notches,
    // touching is already enough to need no seal.
    if (narrow.empty() || gap <= deepest) return std::nullopt;
    // The edge of `other` is needed too: without it the extents would miss the far end of the gap.
    for (const Vec2 point : other.Edge()) {
        if (one.DistanceTo(point) < PassingWidth) narrow.push_back(point);
    }
    // Square to the face that it fills up to, and as wide as the gap stays narrow.
    const Vec2 out = other.OutwardAt(nearest), side{-out.y, out.x};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Measures the narrow points in a frame at `nearest`, with x pointing away from `other` and y
    // across the gap. Where flat faces 0.8 apart give all the points, x runs from -0.8 to 0, so
    // the wall below is 0.9 long with its overlaps. The spread in y becomes its thickness.
    for (const Vec2 point : narrow) {
        const Vec2 projected{Dot(point - nearest, out), Dot(point - nearest, side)};
        low = glm::min(low, projected);
        high = glm::max(high, projected);
    }
    const Vec2 middle = nearest + side * (low.y + high.y) / 2.0f;
    return Wall{middle + out * (low.x - SealOverlap), middle + out * (high.x + SealOverlap), high.y - low.y};
}

}  // namespace

// Clockwise is the outward direction turned a quarter to the right: north with 10 outward and 2
// along gives (2, 10), while east gives (10, -2). With 0 outward and 1 along, it yields the side's
// own unit direction.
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

// The seed comes from the zone alone, which makes the layout repeatable. The two standing
// clearings join the caller's, so one loop checks them all.
Layout::Layout(ZoneId zone, Terrain terrain, std::vector<Clearing> clearings)
    : _zone(zone), _terrain(std::move(terrain)), _clearings(std::move(clearings)), _random(IndexOf(zone)) {
    _clearings.insert(_clearings.end(), {CampClearing, ArenaClearing});
}

// Draws two numbers for each prop, even with no tint spread. With a spread of 0.1, the light falls
// between 0.9 and 1.06, and the warmth moves red and blue apart by up to 0.1 each way.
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
    // Places at x 2 and 3 get yaws of 100 and 150, without a draw. Places that share an x share
    // their yaw.
    for (const Vec2 place : places) Place(prop, place, {place.x * DegreesPerMetre, scale});
}

std::vector<PlacedProp> Layout::PosedAlong(const Outline& line, const Lining& lining) {
    constexpr float StrayMetres = 0.3f, StrayDegrees = 25, StrayScale = 0.22f;
    const auto stray = [&] { return lining.jitter * _random.Range(-1, 1); };
    std::vector<PlacedProp> posed;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 along = line[i + 1] - line[i];
        // The spacing is stretched to fit a whole number of props, at least one per segment: 7 m
        // at a spacing of 2 gives 4 props, 1.75 apart.
        const int count = std::max(1, int(std::lround(Length(along) / lining.spacing)));
        for (int step = 0; step < count; ++step) {
            // Half steps keep props off the ends of a segment, so two segments do not both put one
            // on their shared corner.
            const Vec2 at = line[i] + along * ((step + 0.5f) / count) + Vec2{stray(), stray()} * StrayMetres;
            if (lining.where && !lining.where(at)) continue;
            // With a jitter of 0.5, the yaw strays by up to 12.5 degrees and the scale by up to 11
            // percent.
            const Stance stance{YawOf(AtHeight(along, 0)) - 90 + lining.yaw + stray() * StrayDegrees,
                                lining.scale * (1 + stray() * StrayScale)};
            posed.push_back(Posed(Pick(lining.props), at, stance));
        }
    }
    return posed;
}

void Layout::Line(const Outline& line, const Lining& lining) {
    // All props are drawn before any is dropped, so what blocks here does not shift the random
    // stream. Props that are not solid, and backdrop, are always kept. A solid one may overhang a
    // path a little, as only half its reach must clear it.
    for (const PlacedProp& placed : PosedAlong(line, lining)) {
        const Vec2 at = XZ(placed.position);
        const bool blocks =
            placed.prop->solid && !placed.IsBackdrop() &&
            (!IsOutOfTheWay(at, placed.Reach()) || _terrain.DistanceToPath(at) < placed.Reach() / 2);
        if (!blocks) _props.push_back(placed);
    }
}

void Layout::Ring(Vec2 center, float radius, const Lining& lining) {
    // Approximates the circle by one side per prop: a radius of 5 at a spacing of 2 gives 16
    // sides. The first point comes again at the end to close it, and the negative angles set the
    // direction that turns the fronts inwards.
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
            // Goes round the filter in `Line`, which can drop solid props in corridors and on the
            // lines through the centre, where the hedge must still stand.
            for (const PlacedProp& placed : PosedAlong(line, lining)) _props.push_back(placed);
        }
    }
}

// The closings join the walls only after the search, so no seal is fitted to them. Clearing them
// keeps a second call from laying them twice.
void Layout::SealNarrowGaps() {
    SealGaps();
    _walls.insert(_walls.end(), _closings.begin(), _closings.end());
    _closings.clear();
}

void Layout::SealGaps() {
    // A seal may leave a narrow gap of its own, beside something else or another seal.
    constexpr int MostRounds = 4;
    const auto isOnTheLines = [](Vec2 point) {
        return std::min(std::abs(point.x), std::abs(point.y)) < KeptOnTheLines;
    };
    // These three vectors run in step, since props that are not solid or are backdrop are skipped:
    // `placed` leads from an index here back to `_props`.
    std::vector<Footing> props;
    std::vector<std::size_t> placed;  ///< Of each in `props`.
    std::vector<bool> cleared;        ///< By the world, which then takes its seals too.
    for (std::size_t i = 0; i < _props.size(); ++i) {
        const PlacedProp& prop = _props[i];
        if (!prop.prop->solid || prop.IsBackdrop()) continue;
        props.push_back(Footing::Of(prop));
        placed.push_back(i);
        const std::string_view name = prop.prop->name.empty() ? prop.prop->model.name : prop.prop->name;
        cleared.push_back(ZoneTidy::Clears(_zone, name, prop.position));
    }
    std::vector<Footing> fences;
    for (const Side side : AllSides) fences.push_back(FenceOn(side));
    std::vector<Footing> walls;
    // How many seals the last round added: each later round looks only at the gaps beside them.
    std::size_t fresh = 0;
    for (int round = 0; round < MostRounds; ++round) {
        // Keeps `walls` in step with `_walls`, index for index, which `ownerOf` relies on. It may
        // reallocate, so the pointers in `solids` are gathered afresh each round.
        for (std::size_t i = walls.size(); i < _walls.size(); ++i) walls.push_back(Footing::Of(_walls[i]));
        std::vector<const Footing*> solids;
        for (const auto* group : {&props, &walls, &fences}) {
            for (const Footing& footing : *group) solids.push_back(&footing);
        }
        // Indices run props, walls, fences, so anything from `things` on is a fence. With 10 props
        // and 5 walls, 3 of them new, `things` is 15 and `firstFresh` 12.
        const std::size_t things = props.size() + walls.size(), firstFresh = round == 0 ? 0 : things - fresh;

        // Already, by a wall or an earlier seal.
        const auto isSealed = [&](Vec2 point) {
            return std::ranges::any_of(walls,
                                       [&](const Footing& wall) { return wall.DistanceTo(point) < 0; });
        };
        // A seal beside a prop that the world clears, or beside a seal of one, goes with it.
        const auto ownerOf = [&](std::size_t solid) -> std::optional<std::size_t> {
            if (solid < props.size()) return cleared[solid] ? std::optional(placed[solid]) : std::nullopt;
            return solid < things ? _walls[solid - props.size()].owner : std::nullopt;
        };
        std::vector<Wall> seals;
        for (std::size_t i = 0; i < things; ++i) {
            for (std::size_t j = i + 1; j < solids.size(); ++j) {
                // Pairs of old things, or of an old thing and a fence, were tried in an earlier
                // round. With `things` at 15 and `firstFresh` at 12, (3, 13) is tried, but (3, 7)
                // and (3, 16) are not.
                if (i < firstFresh && (j < firstFresh || j >= things)) continue;
                // A wall meets what it joins square, with no notch.
                const bool withNotches = i < props.size() && (j < props.size() || j >= things);
                const std::optional<Wall> seal = SealBetween(*solids[i], *solids[j], withNotches);
                if (!seal) continue;
                const Footing sealed = Footing::Of(*seal);
                // A seal is dropped whole if any sampled edge point comes too near a line through
                // the centre. Seals found in this same round do not count as walls yet.
                if (isSealed(sealed.center) || std::ranges::any_of(sealed.Edge(), isOnTheLines)) continue;
                seals.push_back(*seal);
                // Where both have an owner, the first one's is taken. Seals of seals pass it on.
                seals.back().owner = ownerOf(i) ? ownerOf(i) : ownerOf(j);
            }
        }
        if (seals.empty()) return;
        _walls.insert(_walls.end(), seals.begin(), seals.end());
        fresh = seals.size();
    }
}

// Only sides with a neighbouring zone have a corridor. The radius widens the test on the inner end
// and both flanks, so that no part of the disc may reach in.
bool Layout::IsInCorridor(Vec2 point, float radius) const {
    return std::any_of(std::begin(AllSides), std::end(AllSides), [&](Side side) {
        return Dot(point, OnSide(side, 1)) > CorridorStart - radius &&
               std::abs(Dot(point, OnSide(side, 0, 1))) < CorridorHalfWidth + radius &&
               WorldLayout::Neighbor(_zone, side);
    });
}

// The lines through the centre need 1.2 plus the radius: at (2, 10) a radius of 0.5 passes this
// first test, but a radius of 1 fails.
bool Layout::IsOutOfTheWay(Vec2 point, float radius) const {
    if (std::min(std::abs(point.x), std::abs(point.y)) < CrossingHalfWidth + radius) return false;
    return !IsInCorridor(point, radius) &&
           std::none_of(_clearings.begin(), _clearings.end(), [&](const Clearing& clearing) {
               return Distance(point, clearing.center) < clearing.radius + radius;
           });
}

bool Layout::HasRoom(Vec2 point, float radius, bool solid, const Scattering& scattering) const {
    const bool inside = Cell.Contains(point);
    // A prop must lie wholly inside the cell or wholly beyond it. Folding the point into one
    // quarter lets a single shift by the radius, outwards or inwards, stand for all four sides.
    if (inside != Cell.Contains(glm::abs(point) + (inside ? radius : -radius))) return false;
    if (inside && solid && !IsOutOfTheWay(point, radius)) return false;
    for (const Rect& area : _reserved) {
        if (DistanceToBox(point - area.Center(), area.Size() / 2.0f) < radius) return false;
    }
    const float room = radius + scattering.gap;
    for (const PlacedProp& other : _props) {
        // The disc test spares most props the exact distance. It must use the full reach, or a
        // long prop's ends could be missed.
        const bool near = SquaredLength(point - XZ(other.position)) < Square(other.Reach() + room);
        if (near && other.Distance(point) < room) return false;
    }
    return _terrain.DistanceToWater(point) > radius &&
           (scattering.onPaths || _terrain.DistanceToPath(point) > radius);
}

bool Layout::TryScatter(Vec2 at, const Scattering& scattering) {
    const Prop& prop = Pick(scattering.props);
    const float scale = _random.Range(scattering.scale.x, scattering.scale.y);
    // Tests the whole disc round the prop, since its yaw is drawn only once it fits. A refusal
    // thus uses fewer draws than a success.
    if (!HasRoom(at, ReachOf(prop) * scale, prop.solid, scattering)) return false;
    Place(prop, at, {_random.Range(0, 360), scale});
    return true;
}

void Layout::Scatter(const Scattering& scattering) {
    int placed = 0;
    // Each place has 40 tries on average, shared by all: a count of 10 allows 400, after which a
    // crowded area simply gets fewer.
    for (int tries = scattering.count * TriesPerPlace; tries > 0 && placed < scattering.count; --tries) {
        const Vec2 at = scattering.area.min + scattering.area.Size() * Vec2{_random.Value(), _random.Value()};
        if ((scattering.where && !scattering.where(at)) || !TryScatter(at, scattering)) continue;
        ++placed;
        // The rest of a clump gets one try each and does not count towards `count`. These props
        // skip `where` and may land outside the area, but still need room.
        for (int i = 1; i < scattering.clump; ++i)
            TryScatter(at + _random.InUnitDisc() * scattering.clumpRadius, scattering);
    }
}

Where Layout::BesidePaths(float from, float to) const {
    // Holds a pointer to this layout, which must stay alive and in place while the function is
    // used. Both bounds are included.
    return [=, this](Vec2 point) {
        const float distance = _terrain.DistanceToPath(point);
        return distance >= from && distance <= to;
    };
}

Where Layout::BesideWater(float from, float to) const {
    // Tied to this layout in the same way. `HasRoom` still asks for more than the prop's reach
    // from water, so with `from` at 0, a prop with a reach of 0.8 stands beyond 0.8 m.
    return [=, this](Vec2 point) {
        const float distance = _terrain.DistanceToWater(point);
        return distance >= from && distance <= to;
    };
}

}  // namespace pelmora
