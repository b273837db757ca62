/*
 * Moves a loaded zone between open and locked, and between switched on and off, and keeps its
 * navigation up to date. The two states are kept apart in the ZoneRoot, as gameplay and simulated,
 * and spawners run only when both hold. UpdateGameplay acts at once, except that a first opening
 * goes through OpenZone, which waits for the navigation mesh. SetSimulated may spread its work
 * over frames, so it checks after a wait that its order still stands.
 */
#include "game/world/streaming/zone_activity.h"

#include "core/zones/zone_progress.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/decor/decor_motion.h"
#include "game/atmosphere/decor/flicker_light.h"
#include "game/play/frame_probe.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/world/decor/border_decor.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fixtures/hidden_chest_placer.h"
#include "game/world/frontiers/edge_decor.h"
#include "game/world/frontiers/frontier_control.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

constexpr double SwitchingSlice = 0.0015;  ///< Real seconds a frame.

std::vector<Handle<EnemyBrain>> MonstersOf(const ZoneRoot& root) {
    return root.Object().GetAllInChildren<EnemyBrain>(Inactive::Include);
}

/// Brings the zone's spawners and monsters into play, or takes them out of it.
void EnableGameplay(ZoneRoot& root, bool on) {
    ZoneActivity::SwitchAll<Spawner>(root, on && root.simulated);
    // Locking acts on the monsters' objects, while SimulateMonsters acts on their components, so
    // that neither undoes the other.
    for (const Handle<EnemyBrain>& monster : MonstersOf(root)) monster->Object().SetActive(on);
}

void UnmuteColliders(ZoneRoot& root) {
    const BorderDecor* border = root.Object().Find<BorderDecor>();
    // Taking the list leaves it empty, so a second call does nothing and the next muting starts
    // afresh.
    for (const Handle<Collider>& collider : std::exchange(root.mutedColliders, {})) {
        // A collider that the border holds open stays off, or it would close the passage again.
        if (collider && !(border && border->HoldsOpen(*collider))) collider->SetEnabled(true);
    }
}

void SimulateMonsters(ZoneRoot& root, bool on) {
    ZoneActivity::SwitchAll<Spawner>(root, on && ZoneActivity::GameplayOpen(root.zone));
    for (const Handle<EnemyBrain>& monster : MonstersOf(root)) {
        monster->SetEnabled(on);
        if (auto* agent = monster->Object().Find<NavigationAgent>()) agent->SetEnabled(on);
    }
}

}  // namespace

bool ZoneActivity::GameplayOpen(ZoneId zone) {
    const Handle<GameSession> session = GameSession::Instance();
    return !session || session->Zones().IsUnlocked(zone);
}

void ZoneActivity::UpdateGameplay(ZoneRoot& root) {
    const bool open = GameplayOpen(root.zone);
    // A zone that is not ready goes on even when nothing has changed, since its parts have yet to
    // be brought into line.
    if (open == root.gameplay && root.ready) return;
    root.gameplay = open;

    if (open) {
        UnmuteColliders(root);
    } else {
        EnableGameplay(root, false);
        MuteColliders(root);
    }
    EdgeDecor::Refresh(root, _world.CurrentZone());
    SwitchAll<DecorMotion>(root, open);
    SwitchAll<FlickerLight>(root, open);
    if (!open) return;

    // A zone that came locked has no navigation yet, so its monsters must wait for OpenZone to
    // build it.
    if (root.navPending) {
        _world.Run(OpenZone(root));
    } else {
        EnableGameplay(root, true);
    }
}

void ZoneActivity::MuteColliders(ZoneRoot& root) {
    for (const Handle<Collider>& collider : root.Object().GetAllInChildren<Collider>(Inactive::Include)) {
        // Colliders that are off already are not listed, so unmuting will not switch on one that
        // was meant to be off. Muting twice adds only those switched on in between.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        root.mutedColliders.push_back(collider);
    }
}

Routine ZoneActivity::OpenZone(Handle<ZoneRoot> root) {
    // Cleared before the wait, so that another update meanwhile does not start a second opening.
    root->navPending = false;
    Physics::SyncTransforms();
    co_await ZoneConformer::RebuildNavMesh(root);
    // During the rebuild the zone may have been unloaded or locked again.
    if (!root || !root->gameplay) co_return;
    _world.Frontiers().RelinkGatesOf(root->zone);
    EnableGameplay(*root, true);
    HiddenChestPlacer::Ensure(*root);
}

Routine ZoneActivity::SetSimulated(Handle<ZoneRoot> root, bool on, Pace pace) {
    if (!root || root->simulated == on) co_return;
    // Set before any wait: the spawners read it, and a running call sees by it that it has been
    // overtaken.
    root->simulated = on;
    SimulateMonsters(*root, on);

    FrameBudget budget(SwitchingSlice);
    for (std::size_t i = 0; i < root->renderers.size(); ++i) {
        if (const Handle<Renderer> renderer = root->renderers[i])
            EdgeDecor::ShowUnlessHeldOff(*root, *renderer);
        if (pace == Pace::Instant || !budget.IsSpent()) continue;
        co_await NextFrame();
        // If a call to switch off is waiting when one to switch on arrives, simulated becomes
        // true, differs from its own false, and the older call stops.
        if (!root || root->simulated != on) co_return;
        budget.Renew();
    }
    for (const Handle<Light>& light : root->lights) {
        if (light) light->SetEnabled(on);
    }
    FrameProbe::Tag(fmt::format("{} {}", on ? "allumée" : "éteinte", NameOf(root->zone)));
    _world.Frontiers().Blends().Refresh();
}

void ZoneActivity::RequestNavRebuild(ZoneRoot& root) {
    // Marked before the loop is started, as the loop ends at once when it finds no mark.
    _navDirty.insert(root);
    // The insertion succeeds only if no loop is running for this zone, which keeps it to one.
    if (_navBusy.insert(root).second) _world.Run(RebuildWhileAsked(root));
}

// The mark is taken off before each rebuild, so a request made during it sets the mark again and
// brings another round. Several such requests share one mark.
Routine ZoneActivity::RebuildWhileAsked(Handle<ZoneRoot> root) {
    while (_navDirty.erase(root) > 0 && root) co_await ZoneConformer::RebuildNavMesh(root);
    _navBusy.erase(root);
}

}  // namespace pelmora
