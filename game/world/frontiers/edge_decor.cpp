/*
 * Hides a zone's tall props near its edge by switching their renderers off, and brings them back
 * when the zone becomes the open, current one. `Refresh` decides which, and `root.hiddenTall`
 * records what was hidden: while it holds anything, nothing more is sought. `ShowUnlessHeldOff`
 * reads the same list, so a renderer in it stays off.
 */
#include "game/world/frontiers/edge_decor.h"

#include "core/zones/world_layout.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/prop_in_parts.h"
#include "game/world/zone_root.h"

namespace pelmora::EdgeDecor {

namespace {

/// What is both taller and wider than this is a cliff or the ground itself, and stays.
constexpr float LandmassSize = 40;

bool IsHiddenOffTheZone(const MeshRenderer& renderer, Vec3 origin) {
    const Bounds bounds = renderer.WorldBounds();
    return IsTallAndNearEdge({bounds.min - origin, bounds.max - origin}) &&
           !BorderDecor::IsGameplay(renderer.Object());
}

void HideTall(ZoneRoot& root) {
    for (const Handle<MeshRenderer>& renderer : root.Object().GetAllInChildren<MeshRenderer>()) {
        // Skips what is already off, so a part hidden along with an earlier one is not listed
        // twice.
        if (!renderer->IsEnabled() || !IsHiddenOffTheZone(*renderer, root.Origin())) continue;
        // The low parts of a prop would stand bare without the tall ones.
        for (const Handle<MeshRenderer>& part : PropInParts::PartsWith(*renderer)) {
            part->SetEnabled(false);
            root.hiddenTall.emplace_back(part);
        }
    }
}

}  // namespace

bool IsTallAndNearEdge(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    // Both sizes must pass the limit: a tower 45 high and 10 wide is still decor.
    const bool isLandmass = size.y > LandmassSize && std::max(size.x, size.z) > LandmassSize;
    // The centre is what counts: 20 in from the edge is near, 25 is not, and beyond the edge is.
    const Vec3 offset = glm::abs(bounds.Center());
    return size.y >= TallDecor && !isLandmass &&
           WorldLayout::CellHalf - std::max(offset.x, offset.z) <= EdgeBand;
}

void Refresh(ZoneRoot& root, ZoneId currentZone) {
    if (root.zone == currentZone && root.gameplay) {
        // The list must be empty before the loop, as `ShowUnlessHeldOff` keeps off whatever it
        // still finds there.
        for (const Handle<Renderer>& renderer : std::exchange(root.hiddenTall, {})) {
            if (renderer) ShowUnlessHeldOff(root, *renderer);
        }
    } else if (root.hiddenTall.empty()) {
        HideTall(root);
    }
}

void ShowUnlessHeldOff(const ZoneRoot& root, Renderer& renderer) {
    const bool isHidden =
        std::ranges::find(root.hiddenTall, Handle<Renderer>(renderer)) != root.hiddenTall.end();
    const BorderDecor* border = root.Object().Find<BorderDecor>();
    renderer.SetEnabled(root.simulated && !isHidden && !(border && border->HoldsOpen(renderer)));
}

}  // namespace pelmora::EdgeDecor
