/*
 * Turns scene definitions into live scenes by running their builders as routines. `LoadFirst` does
 * this within one call, while `BeginLoad` and `BeginUnload` queue work that `Advance` carries out.
 * Both kinds of load end in `Finish`, which awakens the scene or removes a failed one, and marks
 * the operation done.
 */
#include "engine/scene/scene_loader.h"

#include "engine/runtime/log.h"
#include "engine/runtime/workers.h"
#include "engine/scene/stage.h"

namespace pelmora {

namespace {

/// Inside a routine, so that even a builder that is no coroutine runs in its turn and has its errors logged.
Routine RunBuilder(const SceneDefinition* definition, Scene* scene) {
    co_await definition->build(*scene);
}

}  // namespace

SceneLoader::Load::Load(const SceneDefinition& definition)
    : scene(Stage::Get().AddScene(definition.name)),
      builder(RunBuilder(&definition, &scene), definition.name) {}

void SceneLoader::Add(SceneDefinition definition) {
    // The first definition added is the default first scene.
    if (_definitions.empty()) firstScene = definition.name;
    _definitions.push_back(std::move(definition));
}

const SceneDefinition* SceneLoader::DefinitionOf(std::string_view name) const {
    const auto found = std::ranges::find(_definitions, name, &SceneDefinition::name);
    return found == _definitions.end() ? nullptr : &*found;
}

void SceneLoader::LoadFirst() {
    const SceneDefinition* definition = DefinitionOf(firstScene);
    if (!definition) throw std::runtime_error("There is no scene named \"" + firstScene + "\".");

    // No frame passes meanwhile: the builder's waits are skipped, and its jobs are waited for.
    Load load(*definition);
    // The loop below resumes without asking `IsDue`, so a builder waiting on `GameSeconds(5)` goes
    // on at once.
    const bool pollsWaited = std::exchange(Workers::Get().pollsWait, true);
    while (!load.builder.IsOver()) Build(load);
    Workers::Get().pollsWait = pollsWaited;

    Finish(load, LoadMode::Single);
    // Thrown only now, when `Finish` has already removed the failed scene.
    if (load.builder.HasFailed())
        throw std::runtime_error("The scene \"" + firstScene + "\" could not be built.");
}

Ref<const SceneOperation> SceneLoader::BeginLoad(std::string_view name) {
    const SceneDefinition* definition = DefinitionOf(name);
    return definition ? _loads.emplace_back(*definition).operation : nullptr;
}

Ref<const SceneOperation> SceneLoader::BeginUnload(Handle<Scene> scene) {
    Stage& stage = Stage::Get();
    // The handle is tested first, because `->` on a dead one throws.
    if (!scene || !scene->IsLoaded() || scene == stage.Main() || scene == stage.Persistent()) return nullptr;
    return _unloads.emplace_back(scene, std::make_shared<SceneOperation>()).second;
}

void SceneLoader::Advance() {
    // The queue is emptied before the loop, so an unload requested during a removal waits for the
    // next call.
    for (const auto& [scene, operation] : std::exchange(_unloads, {})) {
        if (scene) Stage::Get().RemoveScene(*scene);
        operation->done = true;
    }
    for (Load& load : _loads) {
        // A new load is due from frame 0 on, as its `_waitFrame` starts at -1 and its deadline at
        // 0. One whose builder ends here is finished in the same pass.
        if (load.builder.IsDue()) Build(load);
        if (load.builder.IsOver()) Finish(load, LoadMode::Additive);
    }
    _loads.remove_if([](const Load& load) { return load.operation->done; });
}

void SceneLoader::Abandon() {
    _loads.clear();
}

void SceneLoader::Build(Load& load) {
    // Set only while the builder executes, as other code runs between its waits. A builder's error
    // is kept in its promise, so `Resume` returns and the pointer is cleared.
    Stage::Get().sceneBeingBuilt = &load.scene;
    load.builder.Resume();
    Stage::Get().sceneBeingBuilt = nullptr;
}

void SceneLoader::Finish(Load& load, LoadMode mode) {
    if (load.builder.HasFailed()) {
        Stage::Get().RemoveScene(load.scene);
    } else {
        Stage::Get().Awaken(load.scene, mode);
        // Raised after `Awaken`, so that listeners find the components created. The guard keeps a
        // listener's error from leaving the operation undone.
        Log::Guarded(load.scene.Name(), [&] { Loaded.Raise(load.scene, mode); });
    }
    load.operation->done = true;
}

}  // namespace pelmora
