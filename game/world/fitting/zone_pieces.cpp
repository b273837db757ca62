/*
 * Shared steps for fitting a zone: walking its shown renderers within a frame budget, telling what
 * can be cut and what is ground, and switching lights and colliders off. `ZoneColliders` tells
 * dropped colliders from muted ones, which are disabled yet still count as on, and brings the
 * root's list up to date when it is destroyed.
 */
#include "game/world/fitting/zone_pieces.h"

#include "engine/particles/particle_renderer.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/zone_root.h"

namespace pelmora {

bool IsParticles(Renderer& renderer) {
    return renderer.As<ParticleRenderer>() != nullptr;
}

bool IsShownShape(Handle<Renderer> renderer) {
    return renderer && renderer->IsEnabled() && !IsParticles(*renderer);
}

// `fit` is held by value for the whole walk, but what it captures by reference must outlive the
// routine. Renderers may vanish between slices, so `IsShownShape` tests each handle first.
Routine FitShownRenderers(Handle<ZoneRoot> root, std::function<void(Renderer&)> fit) {
    constexpr double SliceSeconds = 0.006;
    if (!root) co_return;
    FrameBudget budget(SliceSeconds);
    for (const Handle<Renderer> renderer : root->Object().GetAllInChildren<Renderer>(Inactive::Include)) {
        if (IsShownShape(renderer)) fit(*renderer);
        if (!budget.IsSpent()) continue;
        co_await NextFrame();
        if (!root) co_return;
        budget.Renew();
    }
}

// Null means that the renderer can only be kept or hidden whole: it measures 24 or less, is no
// `MeshRenderer`, or has no readable mesh.
MeshRenderer* AsClippable(Renderer& renderer, const Bounds& box) {
    constexpr float LargestUncut = 24;
    MeshRenderer* meshRenderer = GroundSize(box) > LargestUncut ? renderer.As<MeshRenderer>() : nullptr;
    return meshRenderer && meshRenderer->GetMesh() && meshRenderer->GetMesh()->readable ? meshRenderer
                                                                                        : nullptr;
}

bool IsIslandWall(const Collider& collider) {
    const SceneObject* parent = collider.Object().Parent();
    return parent && parent->Name() == IslandWallsName;
}

bool IsGroundMesh(Collider& collider) {
    return collider.As<MeshCollider>() && ZoneConformer::IsGroundName(collider.Object().Name());
}

int SwitchOffLightsOutside(ZoneRoot& root, const std::function<bool(Vec3)>& isInside) {
    int count = 0;
    for (const Handle<Light> light : root.Object().GetAllInChildren<Light>(Inactive::Include)) {
        // A directional light shines alike everywhere, so its place says nothing. The others go by
        // their position alone, not by how far they reach.
        if (light->type == LightType::Directional || !light->IsEnabled() || isInside(light->Position()))
            continue;
        light->SetEnabled(false);
        ++count;
    }
    return count;
}

bool ShowClipped(MeshRenderer& renderer, Ref<Mesh> clipped) {
    if (!clipped) return false;
    renderer.SetMesh(std::move(clipped));
    renderer.SetEnabled(true);
    return true;
}

ZoneColliders::ZoneColliders(ZoneRoot& root) : _root(root), _muted(root.mutedColliders) {
    // Sorted for the binary search in `IsMuted`.
    std::ranges::sort(_muted);
}

ZoneColliders::~ZoneColliders() {
    // Dropped colliders leave the root's list in a single pass. If they stayed there, a later
    // `ZoneColliders` would take them for muted, and so for on.
    std::ranges::sort(_dropped);
    std::erase_if(_root.mutedColliders, [this](Handle<Collider> collider) {
        return std::ranges::binary_search(_dropped, collider);
    });
}

bool ZoneColliders::IsMuted(Collider& collider) const {
    return std::ranges::binary_search(_muted, Handle(collider));
}

bool ZoneColliders::CountsAsOn(Collider& collider) const {
    return collider.IsEnabled() || IsMuted(collider);
}

void ZoneColliders::Drop(Collider& collider) {
    collider.SetEnabled(false);
    _dropped.emplace_back(collider);
}

void ZoneColliders::Mute(Collider& collider) {
    collider.SetEnabled(false);
    _root.mutedColliders.emplace_back(collider);
}

}  // namespace pelmora
