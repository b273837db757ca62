/*
 * Drives components through a frame, and owns the scenes, the routines and whatever was removed
 * but not yet freed. A component is registered under its type when attached, waits in a queue for
 * its start, and joins the update lists only once started. Removal tells the components first,
 * then expires handles, then moves ownership to a list that RemoveDestroyed frees. Callbacks may
 * re-enter these methods, which is why several loops run by index and liveness is checked again
 * after a callback.
 */
#include "engine/scene/stage.h"

#include "engine/scene/running_routine.h"

namespace pelmora {

namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
    const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

}  // namespace

void Stage::Change::Announce() {
    // Callbacks may begin changes of their own, which push above this point and shrink back to it
    // when they end, so the range from _first to end stays as sorted. Indexing survives the vector
    // moving as it grows.
    const std::size_t end = _affected.size();
    std::sort(_affected.begin() + _first, _affected.end(), TickList::GoesBefore);
    for (std::size_t i = _first; i < end; ++i) _affected[i]->Reconcile();
}

Stage::Stage() {
    // The order is fixed: Templates and Persistent look these up as scenes 0 and 1. Only the
    // second is marked loaded here, and it serves as the main scene until a single load replaces
    // it.
    AddScene("(templates)");
    _main = &AddScene("(persistent)");
    _main->_loaded = true;
}

Stage::~Stage() = default;

void Stage::RunStarts() {
    // What a start creates or enables starts in the same pass.
    while (!_toStart.empty()) {
        _starting.clear();
        for (const Handle<Component> component : _toStart) {
            if (component) _starting.push_back(component.Get());
        }
        _toStart.clear();
        std::ranges::sort(_starting, TickList::GoesBefore);
        for (Component* component : _starting) {
            // One disabled by an earlier start is skipped with _started still false, so Schedule
            // can queue it again. The exchange keeps a component queued twice from starting twice.
            if (!component->_running || std::exchange(component->_started, true)) continue;
            Schedule(*component);
            component->Call(&Component::Start);
        }
    }
}

void Stage::ResumeRoutines() {
    // A routine may start others, which join the list, and move it, while this runs: they wait for the next
    // frame.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RunningRoutine& routine = *_routines[i];
        if (!routine.WaitsForEndOfFrame() && routine.IsDue()) routine.Resume();
    }
}

void Stage::ResumeEndOfFrameRoutines() {
    // The list may grow under the loop, as above.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (_routines[i]->WaitsForEndOfFrame()) _routines[i]->Resume();
    }
    std::erase_if(_routines, [](const auto& routine) { return routine->IsOver(); });
}

void Stage::RemoveDestroyed() {
    // By index: a destruction callback may destroy more.
    for (std::size_t objects = 0, components = 0;;) {
        // Waiting components go before the next object, including those queued by an object's
        // callbacks. A handle is empty when its target was already removed, by DestroyNow for
        // instance.
        if (components < _doomedComponents.size()) {
            if (Component* component = _doomedComponents[components++].Get()) Remove(*component);
        } else if (objects < _doomedObjects.size()) {
            if (SceneObject* object = _doomedObjects[objects++].Get()) Remove(*object);
        } else {
            break;
        }
    }
    _doomedComponents.clear();
    _doomedObjects.clear();
    _removedComponents.clear();
    _removedObjects.clear();
    _removedScenes.clear();
}

void Stage::Clear() {
    // Again and again, since a destruction callback may make new objects.
    while (std::ranges::any_of(_scenes, [](const auto& scene) { return !scene->_roots.empty(); })) {
        for (std::size_t i = _scenes.size(); i-- > 0;) DestroyContents(*_scenes[i]);
    }
    RemoveDestroyed();
    _routines.clear();
}

Scene& Stage::AddScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Stage::Awaken(Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Single) _main = &scene;
    // Set before the flags are worked out, since RefreshFlags reads it. One change spans all
    // roots, so the whole scene's components are sorted and told together.
    scene._loaded = true;
    Change change;
    for (const auto& root : scene._roots) root->RefreshFlags(change.Affected());
    change.Announce();
}

void Stage::RemoveScene(Scene& scene) {
    while (!scene._roots.empty()) DestroyContents(scene);
    scene.Expire();
    _removedScenes.push_back(Extract(_scenes, scene));
}

// Everything is disabled first, so no disable callback finds half of the scene gone.
void Stage::DestroyContents(Scene& scene) {
    std::vector<SceneObject*> roots;
    for (const auto& root : scene._roots) roots.push_back(root.get());
    for (SceneObject* root : roots) root->Destroy();
    for (SceneObject* root : roots) Remove(*root);
}

void Stage::Register(Component& component) {
    if (_instancesByType.size() <= component._type->index)
        _instancesByType.resize(component._type->index + 1);
    std::vector<Component*>& instances = _instancesByType[component._type->index];
    component._serial = ++_lastSerial;
    // On an object that is already removed, it goes with that object's memory.
    if (!IsAlive(component._object->Id())) return component.Expire();
    component._instanceSlot = static_cast<std::uint32_t>(instances.size());
    instances.push_back(&component);
}

void Stage::Unregister(Component& component) {
    component.Expire();
    if (component._instanceSlot == Component::Unlisted) return;
    std::vector<Component*>& instances = _instancesByType[component._type->index];
    // The last instance takes over the freed slot: removing B from A, B, C, D leaves A, D, C.
    // Removing the last one works too, as its slot is marked Unlisted after this write.
    instances.back()->_instanceSlot = component._instanceSlot;
    instances[std::exchange(component._instanceSlot, Component::Unlisted)] = instances.back();
    instances.pop_back();
}

void Stage::Schedule(Component& component) {
    const ComponentType& type = *component._type;
    if (!component._started) {
        // A component that only updates also waits here, because RunStarts is what sets _started
        // and calls Schedule again for the update lists.
        if (type.starts || type.updates || type.updatesLate) _toStart.emplace_back(component);
        return;
    }
    if (type.updates) _updates.Add(component);
    if (type.updatesLate) _lateUpdates.Add(component);
}

void Stage::Unschedule(Component& component) {
    _updates.Remove(component);
    _lateUpdates.Remove(component);
}

RunningRoutine& Stage::AddRoutine(Routine routine, std::string_view ownerName) {
    return *_routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), ownerName));
}

void Stage::Remove(Component& component) {
    component.NotifyDestroyed();
    if (!IsAlive(component.Id())) return;  // its callback removed the whole object
    Unregister(component);
    _removedComponents.push_back(Extract(component._object->_components, component));
}

// A callback told of the end may remove other objects, which stack their own components above these.
void Stage::Remove(SceneObject& object) {
    const std::size_t first = _dying.size();
    object.ForEachInTree([&](SceneObject& inside) {
        for (const auto& component : inside._components) _dying.push_back(component.get());
    });
    // Everyone is collected before the first callback, which may change the tree; nested removals
    // pile above this end and trim back to it.
    const std::size_t end = _dying.size();
    for (std::size_t i = first; i < end; ++i) _dying[i]->NotifyDestroyed();
    _dying.resize(first);

    if (!IsAlive(object.Id())) return;
    // Walks the tree afresh, so objects that callbacks added below this one expire as well; Detach
    // then takes the whole subtree at once.
    object.ForEachInTree([this](SceneObject& inside) {
        inside.Expire();
        for (const auto& component : inside._components) Unregister(*component);
    });
    _removedObjects.push_back(object.Detach());
}

std::span<Component* const> Stage::FindComponents(bool (*matches)(Component&), Inactive inactive) {
    _found.clear();
    for (const std::vector<Component*>& instances : _instancesByType) {
        // All instances in one list share a type, so testing the first answers for the rest.
        if (instances.empty() || !matches(*instances.front())) continue;
        for (Component* component : instances) {
            const SceneObject& object = *component->_object;
            const bool counts = inactive == Inactive::Include ? object._scene->IsLoaded() : object.IsLive();
            if (counts && !component->IsDestroyed()) _found.push_back(component);
        }
    }
    // Unregister shuffles the lists, so serials, handed out in rising order, bring back the order
    // of registration.
    std::ranges::sort(_found, {}, &Component::_serial);
    return _found;
}

}  // namespace pelmora
