#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace pelmora {

/// A named set of object trees that come and go together.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }

    /// False while it is being built, when its objects can be shaped freely because nothing in it runs.
    bool IsLoaded() const { return _loaded; }

    SceneObject& Create(std::string name);
    std::vector<Handle<SceneObject>> TopLevelObjects() const;

private:
    friend class SceneObject;
    friend class Stage;

    std::string _name;
    SceneObject::List _roots;
    bool _loaded = false;
};

/// How a scene is made. The builder may wait, for jobs or to spread its work over frames.
struct SceneDefinition {
    std::string name;
    std::function<Routine(Scene&)> build;
};

enum class LoadMode { Single, Additive };

/// A load or an unload under way.
struct SceneOperation {
    bool done = false;
};

namespace Scenes {

bool CanLoad(std::string_view name);

/// From a hook that runs before the first scene: starts with this one instead.
void ReplaceFirst(std::string name);

/// The first scene, where new top-level objects go. Until it is loaded, the scene that is never unloaded.
Scene& Main();

/// A loaded scene.
Handle<Scene> Find(std::string_view name);

/// Builds a scene over the next frames, beside the others. Null for an unknown name. A builder that
/// fails is logged, and leaves the operation done with no scene loaded.
Ref<const SceneOperation> LoadAdditive(std::string_view name);

/// Destroys the scene and what is left in it, next frame. Null for the main scene, or one that is gone.
Ref<const SceneOperation> Unload(Handle<Scene> scene);

/// Raised once a scene's components are created and enabled, and before any of them starts.
const Signal<Scene&, LoadMode>& Loaded();

/// The first active object of that name in any loaded scene.
Handle<SceneObject> FindObject(std::string_view name);

namespace detail {
/// Valid until the next search.
std::span<Component* const> FindComponents(bool (*matches)(Component&), Inactive inactive);
}  // namespace detail

/// The components of every loaded scene that are a `T`, the oldest first, into `found`, whose room is kept.
template <class T>
void FindAll(std::vector<Handle<T>>& found, Inactive inactive = Inactive::Skip) {
    found.clear();
    const auto matches = [](Component& component) { return component.As<T>() != nullptr; };
    for (Component* component : detail::FindComponents(matches, inactive))
        found.emplace_back(component->As<T>());
}

/// The same, as a new list.
template <class T>
std::vector<Handle<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> found;
    FindAll(found, inactive);
    return found;
}

template <class T>
Handle<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Handle<T>> all = FindAll<T>(inactive);
    return all.empty() ? Handle<T>() : all.front();
}

}  // namespace Scenes

}  // namespace pelmora
