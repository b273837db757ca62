/*
 * Picks the places of an island's hidden chests and sets what a chest pays by tier. Positions
 * draws random points from a generator seeded by the island's id, so the places need not be
 * stored, and keeps those that pass HasRoomAt and stand apart from each other. Any change to the
 * seed, the order of draws or the tests can move chests.
 */
#include "core/chests/hidden_chests.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/balance/balance_curve.h"
#include "core/chests/subtractive_random.h"
#include "core/economy/upgrades.h"

namespace pelmora::HiddenChests {

namespace {

constexpr int SeedBase = 7932;
constexpr int SeedStep = 7919;
/// An island too narrow for its chests is tried again, closer to the shore.
constexpr float Insets[] = {MinInset, 4, 2};
constexpr int TriesPerInset = 4000;
constexpr GroundPoint CampPoints[] = {{0, -20}, {0, 21}};

constexpr double BaseSpices = 60;
constexpr double BaseHealthGain = 30;
constexpr double BaseDamageGain = 5;

float DrawBetween(SubtractiveRandom& random, float low, float high) {
    return static_cast<float>(random.NextUnit() * (high - low) + low);
}

GroundPoint DrawWithin(SubtractiveRandom& random, const GroundBounds& bounds) {
    // Separate statements fix the order of the draws, x before z.
    const float x = DrawBetween(random, bounds.minX, bounds.maxX);
    const float z = DrawBetween(random, bounds.minZ, bounds.maxZ);
    return {x, z};
}

bool IsClearOf(std::span<const GroundPoint> others, GroundPoint point, float distance) {
    return std::ranges::none_of(
        others, [&](GroundPoint other) { return Dist(point.x, point.z, other.x, other.z) < distance; });
}

bool HasRoomAt(const WorldIsland& island, GroundPoint point, float inset) {
    const auto [x, z] = point;
    // Points outside the outline are dropped first; the distance to it then only has to keep
    // chests off the shore.
    return island.Shape.Contains(x, z) && island.Shape.DistanceToOutline(x, z) >= inset &&
           IsClearOf(CampPoints, point, MinFromCamp) && !NearAnchor(island, x, z);
}

}  // namespace

std::string Key(ZoneId zone, int index) {
    return fmt::format("{}#{}", NameOf(zone), index);
}

std::vector<GroundPoint> Positions(const WorldIsland& island) {
    // An island with id 1 gets the seed 15851.
    SubtractiveRandom random(static_cast<int>(island.Id) * SeedStep + SeedBase);
    std::vector<GroundPoint> found;
    for (float inset : Insets) {
        // Points found at a wider inset are kept, and count towards the limit here.
        for (int tries = 0; tries < TriesPerInset && std::ssize(found) < Candidates; ++tries) {
            const GroundPoint point = DrawWithin(random, island.Shape.Bounds());
            if (HasRoomAt(island, point, inset) && IsClearOf(found, point, MinApart)) found.push_back(point);
        }
        // A smaller inset is tried only while the island is short of chests. Even the last may
        // leave fewer than `PerIsland`, so callers must go by the size of the result.
        if (std::ssize(found) >= PerIsland) break;
    }
    return found;
}

float Dist(float x, float z, float ox, float oz) {
    return GroundPoint{x - ox, z - oz}.Length();
}

bool NearAnchor(const WorldIsland& island, float x, float z) {
    return std::ranges::any_of(WorldMapData::Links(), [&](const WorldLink& link) {
        const GroundPoint anchor = link.AnchorOn(island.Id);
        // The anchor counts only if the link touches this island.
        return link.Touches(island.Id) && Dist(x, z, anchor.x, anchor.z) < MinFromLink;
    });
}

std::int64_t Spices(int tier) {
    return RoundToInt<std::int64_t>(BaseSpices * Upgrades::ZoneSpiceFactor(tier));
}

StatBlock Gains(int tier) {
    using enum StatType;
    // With curve values of 9.49 and 5.88, tier 3 gives 284.7 health and 29.4 damage.
    return StatBlock::Of({{Health, BaseHealthGain * BalanceCurve::GainMultiplier(tier, Health)},
                          {Damage, BaseDamageGain * BalanceCurve::GainMultiplier(tier, Damage)}});
}

}  // namespace pelmora::HiddenChests
