/*
 * Scatters clones of a zone's templates along its linked sides, a few pieces per frame. Spawn
 * works out how many pieces each set wants, and PlacePiece draws a spot clear of the opening,
 * picks a template and stands it on the ground. The seed comes from the zone and the side, so the
 * same draws in the same order give the same scene.
 */
#include "game/world/decor/transition_decor.h"

#include "base/numeric.h"
#include "core/chests/subtractive_random.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_contract.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

using TransitionDecor::CorridorHalf;

constexpr float BandHalfLength = 29;
constexpr float BandOuterEdge = 31;  ///< From the zone's centre.
constexpr float DensityArea = 100;
constexpr int PiecesPerFrame = 12;
constexpr int SeedsPerZone = 31;

int PiecesWanted(const TransitionSet& set, ZoneId zone) {
    if (set.templates.empty() || set.density <= 0 || !WorldLayout::Neighbor(zone, set.side)) return 0;
    // density counts pieces per 100 of area, over both flanks of the corridor: 5 at depth 10 gives
    // 5 * 10 * 42 / 100 = 21.
    return RoundToInt(set.density * set.depth * (2 * (BandHalfLength - CorridorHalf)) / DensityArea);
}

float Draw(SubtractiveRandom& random) {
    return static_cast<float>(random.NextUnit());
}

/// Zone-local: clear of the opening, and more often near the edge than far from it.
Vec3 DrawSpot(const TransitionSet& set, SubtractiveRandom& random) {
    float along = (2 * Draw(random) - 1) * BandHalfLength;
    // A draw inside the corridor is made again between 8 and 29, on the same flank.
    if (std::abs(along) < CorridorHalf)
        along = std::copysign(Lerp(CorridorHalf, BandHalfLength, Draw(random)), along);
    // Squaring crowds the pieces outwards: a draw of 0.5 goes in by only a quarter of the depth.
    const float outward = BandOuterEdge - set.depth * Square(Draw(random));
    return ZoneConformer::SideVector(set.side) * outward + ZoneConformer::AlongSide(set.side) * along;
}

/// False when the draw falls on a missing template.
bool PlacePiece(ZoneRoot& root, const TransitionSet& set, SubtractiveRandom& random) {
    const Vec3 spot = root.Origin() + DrawSpot(set, random);
    // Stays in range as long as NextUnit is below 1.
    const auto index =
        static_cast<std::size_t>(random.NextUnit() * static_cast<double>(set.templates.size()));
    const Handle<SceneObject> model = set.templates[index];
    if (!model) return false;
    const Vec3 position = WithY(spot, GroundBlend::GroundHeight(spot.x, spot.z));
    model->Clone(position, Yaw(360 * Draw(random)), &root.Object()).SetActive(true);
    return true;
}

}  // namespace

Routine TransitionDecor::Spawn(Handle<ZoneRoot> root) {
    if (!root || !root->contract) co_return;
    // A copy: an unload may take the contract while we wait.
    const std::vector<TransitionSet> sets = root->contract->transitions;
    int placed = 0;
    for (const TransitionSet& set : sets) {
        SubtractiveRandom random(static_cast<int>(set.side) + SeedsPerZone * static_cast<int>(root->zone));
        const int wanted = PiecesWanted(set, root->zone);
        for (int i = 0; i < wanted; ++i) {
            if (!PlacePiece(*root, set, random)) continue;
            if (++placed % PiecesPerFrame != 0) continue;
            co_await NextFrame();
            // The zone may have been unloaded during the wait.
            if (!root) co_return;
        }
    }
    root->transitionProps = placed;
}

}  // namespace pelmora
