/*
 * Keeps a strip of blended ground on the seams between close islands while both show their ground
 * and the frontier is open. `Refresh` clears the strips no longer wanted and starts at most one
 * build. When that build ends, its callback calls `Refresh` again, which starts the next, until
 * none is left to build.
 */
#include "game/world/frontiers/ground_blends.h"

#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/play/session/game_session.h"
#include "game/world/decor/ground_blend.h"
#include "game/world/frontiers/link_span.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

void GroundBlends::Seam::Clear() {
    if (const Handle<SceneObject> old = std::exchange(strip, nullptr)) old->Destroy();
}

GroundBlends::GroundBlends(WorldManager& world) : _world(world) {
    for (const WorldLink& link : WorldLayout::Links()) {
        // Islands further apart get no seam. `_seams` grows only here, so the reference that
        // `Build` captures stays valid.
        if (WorldLayout::LinkGap(link) <= LinkSpan::MeetingGap) _seams.push_back({.link = link});
    }
}

void GroundBlends::Refresh() {
    if (!GameSession::Instance() || !_world.groundBlendMaterial) return;
    for (Seam& seam : _seams) {
        if (!IsWanted(seam.link)) {
            seam.Clear();
        } else if (!seam.strip && !_building) {
            Build(seam);
        }
    }
}

void GroundBlends::RemoveBlendsOf(ZoneId zone) {
    for (Seam& seam : _seams) {
        if (seam.link.Touches(zone)) seam.Clear();
    }
}

bool GroundBlends::IsWanted(const WorldLink& link) const {
    const auto showsItsGround = [this](ZoneId zone) {
        // `ambience` is required because `Build` reads the ground colour from it.
        return _world.IsReady(zone) && _world.GetRoot(zone)->simulated && _world.GetRoot(zone)->ambience;
    };
    return showsItsGround(link.A) && showsItsGround(link.B) &&
           GameSession::Instance()->Zones().IsFrontierOpen(link.A, link.B);
}

void GroundBlends::Build(Seam& seam) {
    const WorldLink& link = seam.link;
    const auto groundOf = [this](ZoneId zone) { return _world.GetRoot(zone)->ambience->groundColor; };
    const auto keep = [this, &seam](SceneObject& strip) {
        // Lowered before `Refresh`, or that call would start nothing. The same call clears this
        // strip if it stopped being wanted during the build.
        _building = false;
        seam.strip = strip;
        Refresh();
    };
    _building = true;
    _world.Run(GroundBlend::Build(_world.Object(), link.A, link.B, WorldLayout::SideOf(link.A, link),
                                  groundOf(link.A), groundOf(link.B), _world.groundBlendMaterial, keep));
}

}  // namespace pelmora
