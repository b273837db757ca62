/*
 * Compares the tier's version with the last one applied, once a frame, and on a difference pushes
 * the whole tier out again: pacing, cull distances, ambience, actor shadows and decor. Zones that
 * load later get their decor pass through the ZoneLoaded signal instead. A decor pass is a routine
 * spread over several frames, so it has to cope with zones and renderers that vanish meanwhile.
 * Far lights and particles are left to the distance switch, which ticks on a timer of its own.
 */
#include "game/atmosphere/quality/quality_tier_driver.h"

#include "engine/physics/physics.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/time.h"
#include "game/atmosphere/ambience/world_ambience.h"
#include "game/atmosphere/quality/actor_shadows.h"
#include "game/atmosphere/quality/blob_shadows.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr float Period = 0.3f;  // real seconds between distance checks
// A zone of 700 renderers takes three frames: 300, 300 and 100.
constexpr std::size_t RenderersPerFrame = 300;

// Metres.
constexpr float ChefBlob = 1.5f;
constexpr float NarrowestDecor = 0.5f;
constexpr float SmallestBlob = 0.8f;
constexpr float LargestBlob = 9;
// The ray starts this far above the base of the decor, so a base sunk a little into the ground
// still finds the surface. With a reach of 1.9 it looks down to 1.5 below the base.
constexpr float GroundRayLift = 0.4f;
constexpr float GroundRayReach = 1.9f;

// Decor 2 m wide gets a blob of 2.5 m. The result is clamped: 0.5 m would give 0.625 and gets 0.8,
// while 8 m would give 10 and gets 9.
constexpr float BlobPerWidth = 1.25f;

/// The platform's own pacing, from before anything here changed it.
struct Cadence {
    // Read while the Cadence is being built, so the functions here fetch it before they write to
    // Quality().
    int defaultVSync = Quality().vSyncCount;
    int defaultFrameRate = Quality().targetFrameRate;
    bool fallenBack = false;
};

std::vector<Handle<ZoneRoot>> ReadyRoots() {
    const Handle<WorldManager> world = WorldManager::Instance();
    return world ? world->ReadyRoots() : std::vector<Handle<ZoneRoot>>();
}

// A forced rate wins over the platform's and switches v-sync off, so that the display's refresh
// doesn't set the pace. Back at 0, the stored defaults return, except that mobile gets 60, or 30
// after the fallback.
void ApplyFrameRate() {
    const Cadence& cadence = PerRun<Cadence>();
    const int forced = QualityTier::Current().TargetFrameRate;
    const int mobile =
        cadence.fallenBack ? QualityTierDriver::FallbackFrameRate : QualityTierDriver::MobileFrameRate;
    const int natural = Device::Info().isMobile ? mobile : cadence.defaultFrameRate;
    Quality().vSyncCount = forced > 0 ? 0 : cadence.defaultVSync;
    Quality().targetFrameRate = forced > 0 ? forced : natural;
}

void ApplyActorShadows() {
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) {
        // Inactive children are included, so that parts shown later already have the right
        // setting.
        SetActorShadows(chef->Object().GetAllInChildren<Renderer>(Inactive::Include),
                        QualityTier::Current().ChefShadow);
    }
    for (const Handle<EnemyBrain> monster : EnemyBrain::AliveEnemies()) {
        if (monster) monster->ApplyTier();
    }
}

// Size is the diagonal of the bounds: a cube of 0.5 m measures 0.87 and passes the default 0.9,
// one of 0.6 m measures 1.04 and doesn't. Objects on a layer other than 0 keep it.
bool IsSmallDecor(const Renderer& renderer) {
    const SceneObject& object = renderer.Object();
    return object.Layer() == 0 &&
           Length(renderer.WorldBounds().Size()) < QualityTier::Current().SmallDecorSize &&
           !object.Find<Collider>() && !object.Find<Light>() && !object.GetInParents<EnemyBrain>();
}

bool WantsBlob(const Renderer& renderer) {
    return renderer.shadowCasting != ShadowCasting::Off &&
           renderer.WorldBounds().Size().y >= QualityTier::Current().DecorBlobMinHeight &&
           !renderer.Object().GetInParents<EnemyBrain>();
}

// Pins at a fixed ground point, hence for decor that stays put. Without ground in reach, as under
// something hung high, there is no blob.
void PinBlob(Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    const float width = std::max(bounds.Size().x, bounds.Size().z);
    if (width < NarrowestDecor || width > LargestBlob) return;
    const Vec3 aboveBase = WithY(bounds.Center(), bounds.min.y + GroundRayLift);
    if (const auto ground = Physics::Raycast(aboveBase, Axis::Down, GroundRayReach))
        BlobShadows::Pin(renderer, ground->point, Clamp(width * BlobPerWidth, SmallestBlob, LargestBlob));
}

}  // namespace

void QualityTierDriver::FallBackTo30() {
    PerRun<Cadence>().fallenBack = true;
    // Takes effect at once, without a new version. A target other than 60 stays, and
    // ApplyFrameRate reads the flag the next time it runs.
    if (Quality().targetFrameRate == MobileFrameRate) Quality().targetFrameRate = FallbackFrameRate;
}

bool QualityTierDriver::CadenceFallback() {
    return PerRun<Cadence>().fallenBack;
}

void QualityTierDriver::OnEnable() {
    const Handle<WorldManager> world = WorldManager::Instance();
    if (!world) return;
    // Zones that were ready earlier are covered by ApplyTier, which goes through the ready roots.
    _zoneLoaded = world->ZoneLoaded.Connect([this, world](ZoneId zone) {
        if (const Handle<ZoneRoot> root = world->GetRoot(zone)) StartZonePass(*root);
    });
}

void QualityTierDriver::LateUpdate() {
    // A new camera lacks the cull distances even though the version hasn't moved, so they are set
    // here as well.
    if (!_camera) {
        _camera = Camera::Main();
        ApplyCullDistances();
    }
    // `_version` starts at -1 and the counter at 0, so the first frame applies the tier.
    if (_version != QualityTier::Version()) ApplyTier();
    if (QualityTier::Current().Blobs) DrawBlobs();
    // Unscaled time keeps the checks going while the game is slowed or paused.
    if (Time::Unscaled() >= _next) {
        _next = Time::Unscaled() + Period;
        if (const Handle<WorldManager> world = WorldManager::Instance())
            world->ReadyRoots(_readyRoots);
        else
            _readyRoots.clear();
        _distanceSwitch.Tick(_readyRoots, WorldManager::ChefPosition());
    }
}

void QualityTierDriver::ApplyTier() {
    // Taken before the work, so a change made during it is picked up on the next frame.
    _version = QualityTier::Version();
    ApplyFrameRate();
    ApplyCullDistances();
    if (const Handle<WorldAmbience> ambience = WorldAmbience::Instance()) ambience->ForceRefresh();
    ApplyActorShadows();
    // Has to come before the passes, which pin afresh; afterwards it would discard their blobs.
    BlobShadows::ClearPins();
    for (const Handle<ZoneRoot> root : ReadyRoots()) StartZonePass(*root);
}

void QualityTierDriver::ApplyCullDistances() {
    if (!_camera) return;
    const float distance = QualityTier::Current().SmallDecorDistance;
    // Resets the other layers too, so a distance set for them elsewhere doesn't survive this call.
    _camera->cullDistances = {};
    _camera->cullDistances[SmallDecorLayer] = distance;
    _camera->cullsSpherically = distance > 0;
}

void QualityTierDriver::DrawBlobs() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    // Checked per frame because the chef can appear, or be replaced, after the tier was applied.
    if (chef && !BlobShadows::IsRegistered(chef->Object())) BlobShadows::Follow(chef->Object(), ChefBlob);
    BlobShadows::Draw(_camera);
}

void QualityTierDriver::StartZonePass(ZoneRoot& root) {
    // One pass at a time for a zone.
    if (_processing.contains(root)) return;
    _distanceSwitch.ListEmitters(root);
    Run(DressDecor(root));
}

// Takes a handle, not a reference, because the zone can be gone when the routine resumes. The two
// choices below hold for the whole pass, but the size limits are read anew for each renderer.
Routine QualityTierDriver::DressDecor(Handle<ZoneRoot> root) {
    const bool cullsSmall = QualityTier::Current().SmallDecorDistance > 0;
    const bool pinsBlobs = QualityTier::Current().Blobs && QualityTier::Current().DecorBlobMinHeight > 0;
    if (!cullsSmall && !pinsBlobs) co_return;

    _processing.insert(root);
    const std::vector<Handle<MeshRenderer>> renderers = root->Object().GetAllInChildren<MeshRenderer>();
    for (std::size_t i = 0; i < renderers.size() && root; ++i) {
        if (const Handle<MeshRenderer> renderer = renderers[i]; renderer && renderer->IsEnabled()) {
            if (cullsSmall && IsSmallDecor(*renderer)) {
                renderer->Object().SetLayer(SmallDecorLayer);
            } else if (pinsBlobs && WantsBlob(*renderer)) {
                PinBlob(*renderer);
            }
        }
        if ((i + 1) % RenderersPerFrame == 0) co_await NextFrame();
    }
    // Also reached when the zone vanishes midway, since that ends the loop without returning.
    _processing.erase(root);
}

}  // namespace pelmora
