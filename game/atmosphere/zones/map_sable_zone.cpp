#include "game/atmosphere/zones/map_sable_zone.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/player_vitals.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {
constexpr Vec3 VeilLift{0, 0.9f, 0};
constexpr Vec3 GrainLift{0, 2.6f, 0};
// Grains are drawn large enough to show from the game's camera, which is always farther than this; nearer,
// a photo's lens would blow them up into blots.
constexpr float GrainsSeenFrom = 16;
// The veils are wider than they float high, and the play camera looks down on them: drawn this much of their
// size nearer, they pass over the ground instead of ending on a straight line where they dip into it.
constexpr float VeilsDrawnNearer = 0.75f;
}  // namespace

void MapSableZone::Start() {
    // In the single world the desert loads while the chef is elsewhere, where its storm must not break out.
    const bool prewarm = !WorldMode::Active();
    _wisps = Scenery::AddEmitter(Object(), "VoilesDeSable", Object().PointToLocal(VeilLift),
                                 {.material = dustMaterial,
                                  .maxCount = 90,
                                  .prewarm = prewarm,
                                  .lifetime = {8, 11},
                                  .size = {3.5f, 7},
                                  .rotation = AnyRotation,
                                  .color = Color{1, 0.84f, 0.58f, 0.13f},
                                  .rate = 8,
                                  .shape = EmitterShape::Box({46, 2.5f, 46}),
                                  .drift = {{1.2f, 2.2f}, {-0.05f, 0.05f}, {0.2f, 0.7f}},
                                  .colorOverLife = Scenery::Fading(0.25f, 0.7f, 0.9f),
                                  .drawnNearer = VeilsDrawnNearer});
    _grains = Scenery::AddEmitter(Object(), "GrainsDeSable", Object().PointToLocal(GrainLift),
                                  {.material = grainMaterial,
                                   .maxCount = 420,
                                   .prewarm = prewarm,
                                   .lifetime = {2.5f, 4},
                                   .size = {0.05f, 0.12f},
                                   .color = Color{1, 0.92f, 0.7f, 0.85f},
                                   .rate = 85,
                                   .shape = EmitterShape::Box({40, 5, 40}),
                                   .drift = {{3.2f, 5.5f}, {-0.25f, 0.3f}, {0.8f, 1.8f}},
                                   .colorOverLife = Scenery::Fading(0.25f, 0.7f),
                                   .nearFade = GrainsSeenFrom});
}

void MapSableZone::LateUpdate() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    const Vec3 anchor = chef ? chef->Position() : camera->Position();
    if (_wisps) _wisps->SetPosition(anchor + VeilLift);
    if (_grains) _grains->SetPosition(anchor + GrainLift);
}

}  // namespace pelmora
