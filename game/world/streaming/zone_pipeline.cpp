/*
 * Brings a zone's scene into the world and takes it out again, spread over many frames. LoadZone
 * marks the record as Loading and starts the load; OnSceneLoaded recognises the scene by its name,
 * and Integrate hangs it under a new root. Finish carries on from the next frame with fitting,
 * shaping, furnishing and warming up, until Announce declares the zone ready. The record's state
 * guards the ways in, running from Unloaded through Loading, Loaded and Unloading and back. Finish
 * holds the root by handle and tests it after its waits, as the zone may be gone by then.
 */
#include "game/world/streaming/zone_pipeline.h"

#include "engine/navigation/navigation_surface.h"
#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/reflection_probe.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/ambience/world_ambience.h"
#include "game/play/audio/game_audio.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/effects.h"
#include "game/play/frame_probe.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/ui/game_ui.h"
#include "game/world/decor/border_decor.h"
#include "game/world/decor/transition_decor.h"
#include "game/world/fitting/island_shaper.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/fitting/zone_contract.h"
#include "game/world/fitting/zone_tidy.h"
#include "game/world/fixtures/camp_heal_zone.h"
#include "game/world/fixtures/hidden_chest_placer.h"
#include "game/world/frontiers/frontier_control.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/launch/world_options.h"
#include "game/world/streaming/zone_activity.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

using State = WorldManager::State;

constexpr std::string_view SpawnPointName = "PointDeDépart";

// Real seconds a frame.
constexpr double PrewarmSlice = 0.002;
constexpr double DestructionSlice = 0.0015;

template <class... Components>
bool HoldsAny(const SceneObject& object) {
    // The fold stops at the first type that is found.
    return (object.GetInChildren<Components>(Inactive::Include) || ...);
}

/// Whether the world has use for only one of it.
bool IsShared(const SceneObject& object) {
    const auto isDirectional = [](const Handle<Light>& light) {
        return light->type == LightType::Directional;
    };
    // Only directional lights count as shared; a zone keeps its other lights.
    return HoldsAny<GameSession, GameUi, GameAudio, Effects, PlayerVitals, Camera, PostVolume,
                    ReflectionProbe>(object) ||
           std::ranges::any_of(object.GetAllInChildren<Light>(Inactive::Include), isDirectional);
}

/// Puts the objects under a new root, and takes that to the zone's place in the grid.
ZoneRoot& Reroot(ZoneId zone, Scene& scene, const std::vector<Handle<SceneObject>>& objects) {
    SceneObject& top = scene.Create(fmt::format("Zone_{}", NameOf(zone)));
    ZoneRoot& root = top.Add<ZoneRoot>(zone);
    // The objects are hung on the top while it has not yet been moved, so that moving it carries
    // them along.
    for (const Handle<SceneObject>& object : objects) object->SetParent(&top);
    top.SetPosition(ZoneSpace::GridOrigin(zone));
    return root;
}

/// A surface lays its data where it stands when it is switched on. A locked zone goes without.
void MoveNavigation(ZoneRoot& root) {
    for (const auto& surface : root.Object().GetAllInChildren<NavigationSurface>(Inactive::Include)) {
        // Switched off first, so that a surface that was already on goes through switching on
        // again at its new place.
        surface->SetEnabled(false);
        surface->SetEnabled(!root.navPending);
    }
}

std::vector<Side> LinkedSides(ZoneId zone) {
    std::vector<Side> sides{Side::North, Side::East, Side::South, Side::West};
    // Leaves the sides on which the layout has a neighbour; a zone with neighbours to the north
    // and east keeps those two.
    std::erase_if(sides, [zone](Side side) { return !WorldLayout::Neighbor(zone, side); });
    return sides;
}

bool NeedsFitting(const ZoneRoot& root) {
    // Strict mode skips the fitting for every zone; otherwise only a contract marked as conformed
    // does. A zone without a contract is fitted.
    return !WorldOptions::Current().Strict && !(root.contract && root.contract->conformed);
}

Routine Fit(Handle<ZoneRoot> root, Ref<Material> bridgeMaterial) {
    const ZoneId zone = root->zone;
    // Tidying comes before the test below, so it applies in strict mode and to conformed zones
    // too.
    if (const int removed = ZoneTidy::Apply(*root); removed > 0)
        Log::Info("[Monde] {} : {} objet(s) de décor retiré(s) (ZoneTidy)", NameOf(zone), removed);
    if (!NeedsFitting(*root)) co_return;
    co_await ZoneConformer::Apply(root, LinkedSides(zone), bridgeMaterial, !root->navPending);
    // The zone's name was copied before the wait, but its fitting report lives in the root, which
    // may be gone.
    if (root) Log::Info("[Monde] {} ajustée : {}", NameOf(zone), root->conform.ToString());
}

Routine ShapeToIsland(Handle<ZoneRoot> root) {
    const WorldIsland& island = WorldMapData::Island(root->zone);
    if (!IslandShaper::NeedsShaping(island)) co_return;
    co_await IslandShaper::Apply(root, island, !root->navPending);
    if (!root) co_return;
    Log::Info("[Monde] {} façonnée à son contour : {} maillage(s) recoupé(s)", NameOf(island.Id),
              root->shapedClips);
}

/// Sends the meshes to the graphics device ahead of the frame that first shows them.
Routine PrewarmMeshes(Handle<ZoneRoot> root) {
    if (!Graphics::Exists()) co_return;
    const auto renderers = root->Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    FrameBudget budget(PrewarmSlice);
    for (const Handle<MeshRenderer>& renderer : renderers) {
        // The handle is tested on each turn, because a renderer may have been destroyed during an
        // earlier wait.
        if (renderer && renderer->GetMesh()) Graphics::Get().Upload(*renderer->GetMesh());
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        budget.Renew();
    }
}

/// One a frame, so that their first monsters are not all made at once.
Routine WakeSpawners(Handle<ZoneRoot> root) {
    const auto spawners = root->Object().GetAllInChildren<Spawner>(Inactive::Include);
    for (const Handle<Spawner>& spawner : spawners) {
        if (!root) co_return;
        // Both conditions are read afresh for each spawner, as frames pass between them and the
        // zone may be locked or switched off meanwhile.
        if (spawner) spawner->SetEnabled(root->simulated && ZoneActivity::GameplayOpen(root->zone));
        co_await NextFrame();
    }
}

/// Leaves the scene's unloading, which takes a single frame, little to do.
Routine DestroyLeaves(Handle<ZoneRoot> root) {
    // The list is made once, before anything is destroyed. A parent that loses its last child on
    // the way is not added, and is left for the scene's unloading.
    std::vector<Handle<SceneObject>> leaves = root->Object().Subtree();
    std::erase_if(leaves, [&](const Handle<SceneObject>& object) {
        // The zone's own top is kept even if it has no children, since the caller still has the
        // scene to unload.
        return object->ChildCount() > 0 || object.Get() == &root->Object();
    });
    FrameBudget budget(DestructionSlice);
    for (const Handle<SceneObject>& leaf : leaves) {
        // Destroyed at once rather than later, so that the cost falls inside the measured slice.
        if (leaf) leaf->DestroyNow();
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        budget.Renew();
    }
    // Gives the last slice a frame to itself before the unloading starts.
    co_await NextFrame();
}

// A null operation counts as finished, so the caller must tell success from failure in another
// way; LoadZone does it by the record's state.
Routine Completion(Ref<const SceneOperation> operation) {
    while (operation && !operation->done) co_await NextFrame();
}

}  // namespace

Routine ZonePipeline::LoadZone(ZoneId zone, Role role) {
    WorldManager::Zone& record = _world.Record(zone);
    // A zone that is loading, loaded or still unloading is left alone. A load asked for during an
    // unload is therefore dropped, not queued.
    if (record.state != State::Unloaded) co_return;
    // State and host are set before the load starts, because OnSceneLoaded accepts only a zone in
    // Loading and Integrate reads the host flag.
    record.state = State::Loading;
    record.host = role == Role::Host;

    const double start = Time::Real();
    const std::string& sceneName = ZoneSpace::Entry(zone).Scene;
    const Ref<const SceneOperation> load = Scenes::LoadAdditive(sceneName);
    co_await Completion(load);

    // Its arrival would have moved the record on: the scene is unknown, or could not be built.
    if (record.state == State::Loading) {
        Log::Error("[Monde] scène {} introuvable.", sceneName);
        record.state = State::Unloaded;
        co_return;
    }
    Log::Info("[Monde] {} chargée en {:.0f} ms", NameOf(zone), (Time::Real() - start) * 1000);
}

void ZonePipeline::OnSceneLoaded(Scene& scene, LoadMode mode) {
    const std::optional<ZoneId> zone = ZoneSpace::FromScene(scene.Name());
    // Scenes that are not zones, and zone scenes that LoadZone did not ask for, are passed over.
    if (mode != LoadMode::Additive || !zone || _world.Record(*zone).state != State::Loading) return;
    FrameProbe::Tag(fmt::format("intégration {}", NameOf(*zone)));
    Integrate(*zone, scene);
}

void ZonePipeline::Integrate(ZoneId zone, Scene& scene) {
    WorldManager::Zone& record = _world.Record(zone);
    ZoneRoot& root = Reroot(zone, scene, SetSharedObjectsAside(scene, record.host));
    // Settled before MoveNavigation, which reads it to leave a locked zone's surfaces off. It
    // stays set until OpenZone clears it.
    root.navPending = !ZoneActivity::GameplayOpen(zone);
    if (root.navPending) ZoneActivity::MuteColliders(root);
    Physics::SyncTransforms();
    MoveNavigation(root);

    root.spawn = root.Object().FindInChildren(SpawnPointName);
    root.contract = root.Object().GetInChildren<ZoneContract>(Inactive::Include);
    root.ambience = _world.AmbienceOf(zone);
    record.scene = scene;
    record.root = root;
    // This is what tells LoadZone that the scene has arrived. From here on Unload accepts the
    // zone, even though Finish has not yet run.
    record.state = State::Loaded;

    // Kept off until WakeSpawners, so that no monster appears while the ground is still being
    // fitted and shaped.
    ZoneActivity::SwitchAll<Spawner>(root, false);
    _world.Run(Finish(root));
}

std::vector<Handle<SceneObject>> ZonePipeline::SetSharedObjectsAside(Scene& scene, bool isHost) {
    // Only a host reaches the exchange, so another zone cannot use up the single adoption. When
    // the host is loaded again the flag is already set, and its shared objects are destroyed like
    // those of any other zone.
    const bool adopts = isHost && !std::exchange(_hostAdopted, true);
    std::vector<Handle<SceneObject>> kept;
    for (const Handle<SceneObject>& object : scene.TopLevelObjects()) {
        if (!object) continue;
        // The decision covers the whole top-level object: one camera somewhere below it takes
        // everything beside it along.
        if (!IsShared(*object)) {
            kept.push_back(object);
        } else if (adopts) {
            // The world's own scene outlives the host zone's, so the adopted objects stay when
            // that zone is unloaded.
            object->MoveToScene(_world.Object().OwningScene());
        } else {
            object->DestroyNow();
        }
    }
    return kept;
}

Routine ZonePipeline::Finish(Handle<ZoneRoot> root) {
    // The frame in which the scene came in is full enough.
    co_await NextFrame();
    if (!root) co_return;
    // The deck's material is preferred, and the bridge's stands in when there is none.
    co_await Fit(root, _world.deckMaterial ? _world.deckMaterial : _world.bridgeMaterial);
    if (root) co_await ShapeToIsland(root);
    if (!root) co_return;
    // Comes after fitting and shaping, so that borders and fixtures are placed on the final
    // ground.
    Furnish(*root);
    co_await PrewarmMeshes(root);
    if (!root) co_return;
    root->Collect();
    co_await WakeSpawners(root);
    if (root) Announce(*root);
}

void ZonePipeline::Furnish(ZoneRoot& root) {
    BorderDecor::Collect(root, LinkedSides(root.zone));
    _world.Frontiers().ApplyBorders();
    CampHealZone::Attach(root);
    // A zone whose first opening is still to come gets its chest from OpenZone, once the
    // navigation mesh is there.
    if (ZoneActivity::GameplayOpen(root.zone) && !root.navPending) HiddenChestPlacer::Ensure(root);
}

void ZonePipeline::Announce(ZoneRoot& root) {
    const ZoneId zone = root.zone;
    FrameProbe::Tag(fmt::format("zone prête {}", NameOf(zone)));
    // Must come before ready is set: until then UpdateGameplay does its work in full, even if the
    // open state matches. It also catches a zone that was unlocked while it was being prepared,
    // and starts OpenZone for it.
    _world.Activity().UpdateGameplay(root);
    root.ready = true;
    if (zone == _world.CurrentZone()) _world.UpdateSpawnPoint();
    _world.Frontiers().RelinkGatesOf(zone);
    if (const Handle<WorldAmbience> ambience = WorldAmbience::Instance()) ambience->RegisterZone(root);
    _world.Run(TransitionDecor::Spawn(root));
    _world.Frontiers().Blends().Refresh();
    // Raised after ready is set and the gates are relinked, so listeners find the zone in its
    // announced state.
    _world.ZoneLoaded.Raise(zone);
    // What the zone's making took and let go is free again.
    Device::ReturnFreedMemory();
}

Routine ZonePipeline::Unload(ZoneId zone) {
    WorldManager::Zone& record = _world.Record(zone);
    if (record.state != State::Loaded) co_return;
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // The chef must not keep a spawn point that is about to be destroyed with this zone; one that
    // lies elsewhere is kept.
    if (chef && chef->spawnPoint == _world.SpawnOf(zone)) chef->spawnPoint = nullptr;
    // Set before the first wait, so that a second call returns at once instead of unloading the
    // scene twice.
    record.state = State::Unloading;
    _world.Frontiers().Blends().RemoveBlendsOf(zone);

    // The root may have been destroyed already, in which case only the scene is left to unload.
    if (record.root) co_await DestroyLeaves(record.root);
    record.root = nullptr;
    co_await Completion(Scenes::Unload(record.scene));

    // Released only when the scene is gone, so that a new load cannot overlap the old one. The far
    // timer is cleared with it, so the next stay starts its count anew.
    record.state = State::Unloaded;
    record.farSince.reset();
    FrameProbe::Tag(fmt::format("déchargée {}", NameOf(zone)));
    _world.ZoneUnloaded.Raise(zone);
    Log::Info("[Monde] {} déchargée", NameOf(zone));
    Device::ReturnFreedMemory();
}

}  // namespace pelmora
