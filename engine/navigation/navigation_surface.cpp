/*
 * Bakes a surface's walkable data from the colliders of its scene, triggers aside, and puts it to
 * use at once if the surface is running.
 */
#include "engine/navigation/navigation_surface.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"

namespace pelmora {

Routine NavigationSurface::Bake() {
    // Moves, then turns, the world into the surface's space. Scale is left out, as an instance has
    // only a position and a rotation.
    const Mat4 toLocal = PoseMatrix({}, Inverse(Rotation())) * PoseMatrix(-Position());
    std::vector<NavigationSource> sources;
    for (const Handle<SceneObject> top : Object().OwningScene().TopLevelObjects()) {
        if (!top->IsActiveSelf()) continue;
        for (const Handle<Collider> collider : top->GetAllInChildren<Collider>()) {
            const SceneObject& owner = collider->Object();
            if (!collider->IsEnabled() || collider->isTrigger) continue;
            if (owner.GetInParents<NavigationAgent>() || owner.GetInParents<CharacterController>()) continue;
            NavigationSource& source = sources.emplace_back(NavigationSource::Of(*collider));
            source.transform = toLocal * source.transform;
        }
    }
    // The surface may be gone when the job ends, and this handle tells.
    const Handle<NavigationSurface> self = this;
    Job<NavigationData> job = Navigation::Build(settings, std::move(sources), bounds);
    co_await job.Finished();
    if (!self) co_return;
    _data = job.Take();
    if (!IsRunning()) co_return;
    // Takes away the instance of the old data before adding the new.
    OnDisable();
    OnEnable();
}

}  // namespace pelmora
