/*
 * Gives callers one place to find, load and unload scenes. Searches go through the scenes that
 * `Stage` lists, while names of definitions, loads and unloads are passed on to `SceneLoader`.
 * Loading and unloading are only queued here, so a caller watches the returned operation to learn
 * when they are done.
 */
#include "engine/scene/scene.h"

#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"

namespace pelmora {

SceneObject& Scene::Create(std::string name) {
    SceneObject& object = SceneObject::Spawn(std::move(name), *this, nullptr);
    object.RefreshActivity();
    return object;
}

std::vector<Handle<SceneObject>> Scene::TopLevelObjects() const {
    std::vector<Handle<SceneObject>> objects;
    for (const auto& root : _roots) {
        // A destroyed object can still be among the roots, so it is left out here.
        if (!root->IsDestroyed()) objects.emplace_back(*root);
    }
    return objects;
}

namespace Scenes {

bool CanLoad(std::string_view name) {
    return SceneLoader::Get().DefinitionOf(name) != nullptr;
}

void ReplaceFirst(std::string name) {
    // The name is not checked until `LoadFirst` looks it up, which throws if it is unknown.
    SceneLoader::Get().firstScene = std::move(name);
}

Scene& Main() {
    return Stage::Get().Main();
}

Handle<Scene> Find(std::string_view name) {
    for (const auto& scene : Stage::Get().AllScenes()) {
        // A scene still being built is passed over, and of two loaded scenes with one name the
        // first listed wins.
        if (scene->IsLoaded() && scene->Name() == name) return *scene;
    }
    return {};
}

Ref<const SceneOperation> LoadAdditive(std::string_view name) {
    return SceneLoader::Get().BeginLoad(name);
}

Ref<const SceneOperation> Unload(Handle<Scene> scene) {
    return SceneLoader::Get().BeginUnload(scene);
}

const Signal<Scene&, LoadMode>& Loaded() {
    return SceneLoader::Get().Loaded;
}

Handle<SceneObject> FindObject(std::string_view name) {
    for (const auto& scene : Stage::Get().AllScenes()) {
        if (!scene->IsLoaded()) continue;
        for (const Handle<SceneObject> root : scene->TopLevelObjects()) {
            // An inactive root rules out its whole tree.
            if (!root->IsActive()) continue;
            if (const auto found = root->FindInChildren(name, Inactive::Skip)) return found;
        }
    }
    return {};
}

std::span<Component* const> detail::FindComponents(bool (*matches)(Component&), Inactive inactive) {
    return Stage::Get().FindComponents(matches, inactive);
}

}  // namespace Scenes

}  // namespace pelmora
