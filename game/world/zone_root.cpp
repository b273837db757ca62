/*
 * Notes which renderers and lights of a zone are enabled, and takes its navigation instances out
 * when the root is destroyed.
 */
#include "game/world/zone_root.h"

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

namespace {

template <class T>
std::vector<Handle<T>> EnabledUnder(const SceneObject& root) {
    // Inactive objects are searched too, but a component that is itself disabled stays off the
    // list that switching the zone works on.
    std::vector<Handle<T>> found = root.GetAllInChildren<T>(Inactive::Include);
    std::erase_if(found, [](Handle<T> component) { return !component->IsEnabled(); });
    return found;
}

}  // namespace

void ZoneRoot::Collect() {
    renderers = EnabledUnder<Renderer>(Object());
    lights = EnabledUnder<Light>(Object());
}

void ZoneRoot::OnDestroy() {
    for (const Handle<NavigationInstance> instance : navInstances) Navigation::Remove(instance);
}

}  // namespace pelmora
