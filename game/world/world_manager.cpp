/*
 * Boots the world as one routine and keeps the record of each zone that the streaming parts read
 * and change. The host zone loads first, because its session is needed to assemble the rest; then
 * come the start zone, the resident zones if that mode is chosen, and the gates. Only after that
 * is the world ready and the streamer started, which calls `Enter` whenever the chef reaches
 * another zone. The queries hold no state of their own: they read the records as they stand at
 * that moment.
 */
#include "game/world/world_manager.h"

#include "core/zones/world_layout.h"
#include "core/zones/zone_progress.h"
#include "engine/render/camera.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/atmosphere/ambience/bind_ambience.h"
#include "game/atmosphere/ambience/zone_ambience.h"
#include "game/atmosphere/quality/adaptive_quality.h"
#include "game/atmosphere/quality/quality_tier_driver.h"
#include "game/capture/world_runs.h"
#include "game/play/assistant/assistant_pet.h"
#include "game/play/audio/music_player.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/session/game_session.h"
#include "game/world/frontiers/edge_decor.h"
#include "game/world/frontiers/frontier_control.h"
#include "game/world/launch/world_mode.h"
#include "game/world/launch/world_options.h"
#include "game/world/streaming/zone_activity.h"
#include "game/world/streaming/zone_pipeline.h"
#include "game/world/streaming/zone_streamer.h"
#include "game/world/world_water.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

// Real seconds.
constexpr double SharedObjectsTimeout = 20;
constexpr double LoadTimeout = 90;

struct Living {
    Handle<WorldManager> manager;
};

// Returns both when all three objects exist and when the time is up, so the caller must check for
// itself what it needs. One more frame passes in either case.
Routine WaitForSharedObjects() {
    const double start = Time::Real();
    while (!(GameSession::Instance() && PlayerVitals::Instance() && Camera::Main()) &&
           Time::Real() - start < SharedObjectsTimeout) {
        co_await NextFrame();
    }
    co_await NextFrame();
}

}  // namespace

WorldManager::WorldManager()
    : _pipeline(std::make_unique<ZonePipeline>(*this)),
      _activity(std::make_unique<ZoneActivity>(*this)),
      _frontiers(std::make_unique<FrontierControl>(*this)) {
    // The loops over `_zones` pass each record's id back to `IsReady` or to their caller. Without
    // this, all records would carry the same default id.
    for (const ZoneId zone : WorldLayout::All) Record(zone).id = zone;
}

// Defined here, where the three parts are complete types; the header only declares them, and
// `unique_ptr` could not delete them there.
WorldManager::~WorldManager() = default;

Handle<WorldManager> WorldManager::Instance() {
    return PerRun<Living>().manager;
}

void WorldManager::OnCreate() {
    PerRun<Living>().manager = this;
    WorldMode::Activate([this](const Scene& scene) { return IsSecondary(scene); });
    WorldOptions::ReadCommandLine();
    // Listening begins before `Start` runs `Boot`, so the pipeline hears of the host's scene too.
    Listen(Scenes::Loaded(), [this](Scene& scene, LoadMode mode) { _pipeline->OnSceneLoaded(scene, mode); });
}

void WorldManager::Start() {
    Run(Boot());
}

void WorldManager::OnDestroy() {
    // Only the registered manager may clean up. Another one being destroyed must not clear the
    // handle or end the world mode of the one in use.
    if (Instance().Get() != this) return;
    PerRun<Living>().manager = nullptr;
    WorldMode::Deactivate();
    MusicPlayer::ZoneGain() = 1;
}

// True only while a guest's scene is on its way in. The host never counts, nor does a scene whose
// name stands for no zone, and the answer turns false once the state leaves `Loading`.
bool WorldManager::IsSecondary(const Scene& scene) const {
    const std::optional<ZoneId> zone = ZoneSpace::FromScene(scene.Name());
    return zone && Record(*zone).state == State::Loading && !Record(*zone).host;
}

Routine WorldManager::Boot() {
    co_await _pipeline->LoadZone(ZoneId::Potager, ZonePipeline::Role::Host);
    co_await WaitForSharedObjects();
    // The session alone is indispensable, since `Assemble` uses it without a test. When it is
    // missing, `Ready` stays false and streaming never starts.
    if (!GameSession::Instance()) {
        Log::Error("[Monde] la zone hôte n'a pas apporté de session : le monde ne peut pas démarrer.");
        co_return;
    }
    Assemble();
    co_await GoToStartZone();
    if (WorldOptions::Current().Mode == WorldStreamMode::Resident) co_await MakeResident();
    // `GoToStartZone` sets the current zone without `Enter`, so no signal is raised for the start
    // and the spawn point has to be set here.
    UpdateSpawnPoint();
    co_await _frontiers->WarmGates();

    _ready = true;
    Log::Info("[Monde] prêt, départ : {}", NameOf(_currentZone));
    Run(ZoneStreamer::Stream(*this));
    BeginWorldRuns(Object());
}

void WorldManager::Assemble() {
    // In this order, the gates are built open rather than seen to open.
    ZoneProgress& progress = GameSession::Instance()->Zones();
    progress.SetForceOpenAll(WorldOptions::Current().UnlockAll);
    Listen(progress.Changed, [this] { _frontiers->OnProgressChanged(); });
    _frontiers->BuildGates();

    Object().Add<WorldWater>().Build(bridgeMaterial);
    BindAmbience(*this);
    Object().Add<QualityTierDriver>();
    Object().Add<AdaptiveQuality>();
    Object().Add<AssistantPet>();
}

Routine WorldManager::GoToStartZone() {
    const ZoneId start = WorldOptions::Current().StartZone;
    if (start != ZoneId::Potager) {
        // This zone need not be ready yet for the teleport: `SpawnOf` asks only that it is loaded.
        // Without a start point the chef stays where he is, but the zone still becomes the current
        // one.
        co_await _pipeline->LoadZone(start);
        if (const Handle<SceneObject> spawn = SpawnOf(start)) Teleport(spawn->Position());
    }
    _currentZone = start;
}

Routine WorldManager::MakeResident() {
    const double start = Time::Real();
    // Each wait ends before the next begins, so the zones load one after another. They are
    // switched off only after the last, and the streamer later switches on those it wants.
    for (const ZoneId zone : WorldLayout::All) co_await EnsureLoaded(zone);
    Log::Info("[Monde] mode résident : neuf zones prêtes en {:.1f} s", Time::Real() - start);
    for (const ZoneId zone : WorldLayout::All) {
        if (zone != _currentZone)
            co_await _activity->SetSimulated(GetRoot(zone), false, ZoneActivity::Pace::Instant);
    }
}

Routine WorldManager::EnsureLoaded(ZoneId zone) {
    // The routine belongs to whoever awaits it, and may outlive the manager.
    const Handle<WorldManager> self = this;
    const double start = Time::Real();
    bool asked = false;
    // The handle is tested first, because the manager may have gone during the last frame and the
    // other tests use its members. The single request is spent only in the `Unloaded` state, so a
    // zone still unloading does not use it up. The load is started with `Run` rather than awaited,
    // which lets the timeout end the wait while the load goes on.
    while (self && !IsReady(zone) && Time::Real() - start < LoadTimeout) {
        // Not only at first: a zone that is being unloaded can be asked for once that is over.
        if (Record(zone).state == State::Unloaded && !std::exchange(asked, true))
            Run(_pipeline->LoadZone(zone));
        co_await NextFrame();
    }
}

// Asks for the root as well as the state, which is what lets `IsReady` and `SpawnOf` use the root
// without a test of their own.
bool WorldManager::IsLoaded(ZoneId zone) const {
    return Record(zone).state == State::Loaded && GetRoot(zone);
}

bool WorldManager::IsReady(ZoneId zone) const {
    return IsLoaded(zone) && GetRoot(zone)->ready;
}

std::vector<ZoneId> WorldManager::LoadedZones() const {
    std::vector<ZoneId> loaded;
    for (const Zone& zone : _zones) {
        // Looks at the state alone, so a zone may be listed here while `IsLoaded` still denies it
        // for want of a root.
        if (zone.state == State::Loaded) loaded.push_back(zone.id);
    }
    return loaded;
}

std::vector<Handle<ZoneRoot>> WorldManager::ReadyRoots() const {
    std::vector<Handle<ZoneRoot>> roots;
    ReadyRoots(roots);
    return roots;
}

void WorldManager::ReadyRoots(std::vector<Handle<ZoneRoot>>& roots) const {
    roots.clear();
    for (const Zone& zone : _zones) {
        if (IsReady(zone.id)) roots.push_back(zone.root);
    }
}

Handle<SceneObject> WorldManager::SpawnOf(ZoneId zone) const {
    return IsLoaded(zone) ? GetRoot(zone)->spawn : nullptr;
}

Ref<const ZoneAmbience> WorldManager::AmbienceOf(ZoneId zone) const {
    for (const Ref<const ZoneAmbience>& ambience : ambiences) {
        if (ambience && ambience->zone == zone) return ambience;
    }
    return nullptr;
}

void WorldManager::Enter(ZoneId zone) {
    // Set before the rest: the spawn point is looked up from it, and listeners to `ZoneEntered`
    // that ask for the current zone get the new one.
    _currentZone = zone;
    UpdateSpawnPoint();
    Log::Info("[Monde] le chef entre dans {}", NameOf(zone));
    ZoneEntered.Raise(zone);
    for (const Handle<ZoneRoot>& root : ReadyRoots()) EdgeDecor::Refresh(*root, zone);
}

void WorldManager::UpdateSpawnPoint() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    const Handle<SceneObject> spawn = SpawnOf(_currentZone);
    // If the new zone is not loaded or has no start point, the chef keeps the previous one.
    // `Enter` can come before the zone has loaded.
    if (chef && spawn) chef->spawnPoint = spawn;
}

Vec3 WorldManager::ChefPosition() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    return chef ? chef->Position() : Vec3();
}

void WorldManager::Teleport(Vec3 position) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (chef) chef->Teleport(position, chef->Rotation());
}

float WorldManager::DistanceToNearestBorder(Vec3 point) {
    const std::optional<ZoneId> zone = WorldLayout::ZoneAt(point.x, point.z);
    return zone ? WorldLayout::DistanceToOutline(*zone, point.x, point.z) : 0;
}

}  // namespace pelmora
