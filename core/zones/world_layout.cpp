/*
 * Works out where things are in the world from the islands and links of WorldMapData: which island
 * is under a point, how far one is, where a link leads and how zones blend. Outlines and link
 * anchors are relative to their island's centre. Points are therefore shifted into the island's
 * frame before its outline is consulted, and anchors into the world's before a link is measured.
 * Nothing is cached, so each call reads the map again.
 */
#include "core/zones/world_layout.h"

#include <algorithm>

#include "base/numeric.h"

namespace pelmora {

namespace {

// Indexed by the value of Side, so it must keep the order of the enumeration.
constexpr std::array<std::string_view, 4> SideNames = {"North", "East", "South", "West"};

constexpr float MinLinkGap = 0.01f;
constexpr float MinBlendBand = 24;
constexpr double MinWeightSum = 1e-9;

GroundPoint StartOf(const WorldLink& link) {
    return WorldLayout::Origin(link.A) + GroundPoint{link.AX, link.AZ};
}

/// From A's anchor to B's.
GroundPoint SpanOf(const WorldLink& link) {
    return WorldLayout::Origin(link.B) + GroundPoint{link.BX, link.BZ} - StartOf(link);
}

bool OnCorridor(const WorldLink& link, GroundPoint point, float margin) {
    const GroundPoint span = SpanOf(link);
    const float length = span.Length();
    // Anchors that all but coincide give no usable direction to divide out.
    if (length < MinLinkGap) return false;
    const GroundPoint direction = span / length;
    const GroundPoint offset = point - StartOf(link);
    const float along = offset.Dot(direction);
    // `along` is the position down the corridor, and the cross product the distance to its middle
    // line. For a gap of 20, a width of 10 and a margin of 1, `along` may run from -1 to 21 and
    // the sideways distance up to 6.
    return along >= -margin && along <= length + margin &&
           std::abs(offset.Cross(direction)) <= link.Width / 2 + margin;
}

ZoneId NearestZone(GroundPoint point) {
    // Measures to the centres, not the shores. Squared distances rank the same without a square
    // root, and the first zone wins a tie.
    return std::ranges::min(AllZones, {},
                            [&](ZoneId zone) { return (WorldLayout::Origin(zone) - point).LengthSquared(); });
}

/// Far cheaper than the distance to the island's outline, which is never less.
bool IsBeyond(const WorldIsland& island, GroundPoint point, float reach) {
    const GroundBounds& box = island.Shape.Bounds();
    const GroundPoint local = point - GroundPoint{island.X, island.Z};
    // Each term is how far the point lies past one side of the box, negative when it does not. For
    // a box from -30 to 30 and a local point (70, 0), the largest is 40, so a reach of 24 is
    // exceeded.
    return std::max({box.minX - local.x, local.x - box.maxX, box.minZ - local.z, local.z - box.maxZ}) > reach;
}

}  // namespace

std::string_view NameOf(Side side) {
    return SideNames.at(static_cast<std::size_t>(side));
}

namespace WorldLayout {

int UnlockIndex(ZoneId zone) {
    const auto found = std::ranges::find(UnlockOrder, zone);
    return found == UnlockOrder.end() ? -1 : static_cast<int>(found - UnlockOrder.begin());
}

WorldCell Cell(ZoneId zone) {
    // Takes the island by position, whereas Origin searches by id, so the island table has to
    // follow the order of IndexOf.
    const WorldIsland& island = WorldMapData::Islands()[IndexOf(zone)];
    return {RoundToInt(island.X / CellSize), RoundToInt(island.Z / CellSize)};
}

std::optional<ZoneId> At(int column, int row) {
    for (ZoneId zone : All) {
        if (Cell(zone) == WorldCell{column, row}) return zone;
    }
    return std::nullopt;
}

GroundPoint Origin(ZoneId zone) {
    const WorldIsland& island = WorldMapData::Island(zone);
    return {island.X, island.Z};
}

GroundBounds WorldBounds(ZoneId zone) {
    const WorldIsland& island = WorldMapData::Island(zone);
    const GroundBounds& local = island.Shape.Bounds();
    return {local.minX + island.X, local.maxX + island.X, local.minZ + island.Z, local.maxZ + island.Z};
}

std::optional<ZoneId> IslandAt(float x, float z) {
    for (const WorldIsland& island : WorldMapData::Islands()) {
        // The shore counts as the island, since Contains accepts points on the outline.
        if (island.Shape.Contains(x - island.X, z - island.Z)) return island.Id;
    }
    return std::nullopt;
}

float DistanceToIsland(ZoneId zone, float x, float z) {
    const WorldIsland& island = WorldMapData::Island(zone);
    return island.Shape.DistanceTo(x - island.X, z - island.Z);
}

float DistanceToOutline(ZoneId zone, float x, float z) {
    const WorldIsland& island = WorldMapData::Island(zone);
    return island.Shape.DistanceToOutline(x - island.X, z - island.Z);
}

float LinkGap(const WorldLink& link) {
    return SpanOf(link).Length();
}

GroundPoint LinkDirection(const WorldLink& link) {
    const GroundPoint span = SpanOf(link);
    if (span.Length() > MinLinkGap) return span / span.Length();
    // The anchors are too close together to give a direction, so the way out of A's shore serves
    // instead. The anchor is already in A's own coordinates, as the outline expects.
    return WorldMapData::Island(link.A).Shape.OutwardNormalAt(link.AX, link.AZ);
}

bool OnLinkCorridor(float x, float z, float margin, std::span<const WorldLink> links) {
    return std::ranges::any_of(links, [&](const WorldLink& link) {
        return OnCorridor(link, {x, z}, margin);
    });
}

Side SideOf(ZoneId zone, const WorldLink& link) {
    const GroundPoint anchor = link.AnchorOn(zone);
    // The larger coordinate decides, and a tie goes to north or south: (30, 5) is East but (30,
    // 30) is North.
    if (std::abs(anchor.x) > std::abs(anchor.z)) return anchor.x > 0 ? Side::East : Side::West;
    return anchor.z > 0 ? Side::North : Side::South;
}

std::optional<ZoneId> Neighbor(ZoneId zone, Side side) {
    for (const WorldLink& link : Links()) {
        // If several links leave from the same side, the first in the table decides.
        if (link.Touches(zone) && SideOf(zone, link) == side) return link.OtherEnd(zone);
    }
    return std::nullopt;
}

Side Opposite(Side side) {
    // Relies on the sides being numbered clockwise from 0: West is 3, and (3 + 2) % 4 = 1 is East.
    return static_cast<Side>((static_cast<int>(side) + 2) % 4);
}

std::vector<ZoneFrontier> Frontiers() {
    std::vector<ZoneFrontier> frontiers;
    for (const WorldLink& link : Links()) frontiers.push_back({link.A, link.B, SideOf(link.A, link)});
    return frontiers;
}

ZoneWeights Weights(float x, float z, float halfBand) {
    // A `halfBand` of 20 gives a fade of 40 units; one of 6 would give 12 and is raised to 24.
    const float band = std::max(2 * halfBand, MinBlendBand);
    ZoneWeights weights{};
    double sum = 0;
    for (const WorldIsland& island : WorldMapData::Islands()) {
        // The weight stays at 0, just what the steps below would give an island at least one band
        // away.
        if (IsBeyond(island, {x, z}, band)) continue;
        const double nearness = 1.0 - std::min(1.0f, DistanceToIsland(island.Id, x, z) / band);
        // Eases the fade so that it starts and ends without a kink. At 6 units out of a band of
        // 24, nearness is 0.75 and the weight 0.5625 x 1.5 = 0.84375. On the island it is 1.
        const double weight = nearness * nearness * (3 - 2 * nearness);
        weights[IndexOf(island.Id)] = weight;
        sum += weight;
    }
    if (sum > MinWeightSum) {
        // On one island and halfway through the fade of another, the weights 1 and 0.5 become 2/3
        // and 1/3.
        for (double& weight : weights) weight /= sum;
    } else {
        // With next to nothing to share out, the division would be by about zero. Faint weights
        // are cleared first so that the total is exactly 1.
        weights.fill(0);
        weights[IndexOf(NearestZone({x, z}))] = 1;
    }
    return weights;
}

ZoneWeights& Weights(float x, float z, float halfBand, ZoneWeights& weights) {
    // Overwrites the whole array, so the caller need not clear it, and returns that same array.
    return weights = Weights(x, z, halfBand);
}

}  // namespace WorldLayout

}  // namespace pelmora
