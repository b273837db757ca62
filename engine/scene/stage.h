#pragma once

#include <span>
#include <vector>

#include "engine/runtime/service.h"
#include "engine/scene/scene.h"
#include "engine/scene/tick_list.h"

namespace pelmora {

/// Owns every scene, and runs the passes of a frame over their components. Game code has no need of it.
class Stage : public Service<Stage> {
public:
    /// Gathers the components whose objects have come to life or left it, then tells them in order.
    class Change {
    public:
        Change() : _affected(Get()._affected), _first(_affected.size()) {}
        ~Change() { _affected.resize(_first); }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;

        std::vector<Component*>& Affected() { return _affected; }
        void Announce();

    private:
        std::vector<Component*>& _affected;  ///< A stack, shared with the changes that callbacks make.
        std::size_t _first;
    };

    Stage();
    ~Stage();

    // The passes of a frame
    void RunStarts();
    void RunUpdates() { _updates.Run(); }
    void ResumeRoutines();
    void RunLateUpdates() { _lateUpdates.Run(); }
    void RemoveDestroyed();
    void ResumeEndOfFrameRoutines();

    /// Destroys every object, the newest scene's first.
    void Clear();

    // Scenes
    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return _scenes; }
    Scene& Templates() const { return *_scenes[0]; }
    Scene& Persistent() const { return *_scenes[1]; }
    Scene& Main() const { return *_main; }
    Scene& SceneForNewObjects() const { return sceneBeingBuilt ? *sceneBeingBuilt : *_main; }
    Scene& AddScene(std::string name);
    void Awaken(Scene& scene, LoadMode mode);
    void RemoveScene(Scene& scene);

    Scene* sceneBeingBuilt = nullptr;

    // For objects and components
    void Register(Component& component);
    void Schedule(Component& component);
    void Unschedule(Component& component);
    RunningRoutine& AddRoutine(Routine routine, std::string_view ownerName);
    void RemoveAtEndOfFrame(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void RemoveAtEndOfFrame(Component& component) { _doomedComponents.emplace_back(component); }
    void Remove(SceneObject& object);
    /// Valid until the next search: its room is kept, so that a search made again and again need not
    /// allocate.
    std::span<Component* const> FindComponents(bool (*matches)(Component&), Inactive inactive);

private:
    void Remove(Component& component);
    void Unregister(Component& component);
    void DestroyContents(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _main;

    std::vector<std::vector<Component*>> _instancesByType;
    std::uint64_t _lastSerial = 0;
    std::vector<Component*> _affected;
    std::vector<Component*> _found;
    std::vector<Component*> _dying;  ///< Of the objects being removed, to be told in turn.
    std::vector<Handle<Component>> _toStart;
    std::vector<Component*> _starting;
    TickList _updates{&Component::Update, &Component::_updateSlot};
    TickList _lateUpdates{&Component::LateUpdate, &Component::_lateUpdateSlot};
    std::vector<std::unique_ptr<RunningRoutine>> _routines;

    std::vector<Handle<SceneObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    // Removed, but kept in memory until no callback of theirs can still be on the stack.
    std::vector<std::unique_ptr<SceneObject>> _removedObjects;
    std::vector<std::unique_ptr<Component>> _removedComponents;
    std::vector<std::unique_ptr<Scene>> _removedScenes;
};

}  // namespace pelmora
