/*
 * Ten times a second, tests the tall decor of the loaded zones against the line from the chef's
 * chest to the camera. What blocks it is set to cast shadows only, and its former mode waits in
 * `_hidden` until it no longer blocks. A zone that loads or unloads merely marks the list dirty;
 * the next pass that has both a chef and a camera collects it again.
 */
#include "game/atmosphere/occlusion_fade.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

constexpr float Every = 0.1f;  // real seconds

// Metres.
constexpr float MinHeight = 3;
constexpr float MaxFootprint = 22;
constexpr float ChestHeight = 1.2f;
constexpr float Reach = 30;
constexpr Vec3 Margin{0.6f};

bool IsTallDecor(const Renderer& renderer) {
    const Vec3 size = renderer.WorldBounds().Size();
    return size.y >= MinHeight && size.x <= MaxFootprint && size.z <= MaxFootprint &&
           !renderer.Object().GetInParents<EnemyBrain>() && !renderer.Object().GetInParents<BossGate>();
}

/// What the chef stands in does not count.
bool Blocks(const Bounds& bounds, Vec3 from, Vec3 to) {
    // Measured over the ground to the centre of the bounds: decor centred 31 m off is passed over,
    // even if its edge is nearer.
    if (SquaredLength(XZ(bounds.Center() - from)) > Square(Reach)) return false;
    const Bounds widened = bounds.Expanded(Margin);
    if (widened.Contains(from)) return false;
    const std::optional<float> entry = widened.RayDistance(from, Normalized(to - from));
    // The ray runs on past the camera, so a box entered at 12 m does not block a camera 10 m away.
    return entry && *entry <= Distance(from, to);
}

}  // namespace

void OcclusionFade::Start() {
    _camera = Object().GetInChildren<Camera>();
    if (!_camera) _camera = Camera::Main();
    if (const Handle<WorldManager> world = WorldManager::Instance()) {
        const auto collectAgain = [this](ZoneId) { _dirty = true; };
        Listen(world->ZoneLoaded, collectAgain);
        Listen(world->ZoneUnloaded, collectAgain);
    }
}

void OcclusionFade::LateUpdate() {
    if (Time::Unscaled() < _next) return;
    _next = Time::Unscaled() + Every;
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!_camera || !chef) return;
    if (_dirty) Collect();
    ClearTheView(chef->Position() + Axis::Up * ChestHeight, _camera->Position());
}

void OcclusionFade::Collect() {
    _dirty = false;
    // Must come before the list is cleared: ClearTheView visits only candidates, and a renderer
    // dropped while hidden would stay so.
    RestoreAll();
    _candidates.clear();
    const Handle<WorldManager> world = WorldManager::Instance();
    if (!world) return;
    for (const ZoneId zone : AllZones) {
        const Handle<ZoneRoot> root = world->GetRoot(zone);
        if (!root) continue;
        for (const Handle<MeshRenderer> renderer : root->Object().GetAllInChildren<MeshRenderer>()) {
            if (IsTallDecor(*renderer)) _candidates.emplace_back(renderer);
        }
    }
}

void OcclusionFade::ClearTheView(Vec3 from, Vec3 to) {
    for (const Handle<Renderer> renderer : _candidates) {
        if (renderer && renderer->IsEnabled() && Blocks(renderer->WorldBounds(), from, to)) {
            Hide(*renderer);
        } else {
            Restore(renderer);
        }
    }
}

void OcclusionFade::Hide(Renderer& renderer) {
    // Hide runs again on each pass while the decor blocks. The first entry is kept, or the second
    // pass would store `ShadowsOnly` as the mode to give back.
    _hidden.try_emplace(renderer, renderer.shadowCasting);
    renderer.shadowCasting = ShadowCasting::ShadowsOnly;
}

void OcclusionFade::Restore(Handle<Renderer> renderer) {
    // The entry goes even if its renderer is dead, so that RestoreAll runs out of entries.
    const auto hidden = _hidden.extract(renderer);
    if (hidden && renderer) renderer->shadowCasting = hidden.mapped();
}

void OcclusionFade::RestoreAll() {
    while (!_hidden.empty()) Restore(_hidden.begin()->first);
}

}  // namespace pelmora
