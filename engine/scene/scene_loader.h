#pragma once

#include <list>

#include "engine/runtime/service.h"
#include "engine/scene/running_routine.h"
#include "engine/scene/scene.h"

namespace pelmora {

/// Knows the scenes by name, and carries their loads and unloads from frame to frame.
class SceneLoader : public Service<SceneLoader> {
public:
    /// The first one added is the first scene, unless a hook says otherwise.
    void Add(SceneDefinition definition);
    const SceneDefinition* DefinitionOf(std::string_view name) const;

    /// Loads the first scene before it returns. Throws when there is no such scene or its builder fails.
    void LoadFirst();

    Ref<const SceneOperation> BeginLoad(std::string_view name);
    Ref<const SceneOperation> BeginUnload(Handle<Scene> scene);

    /// Takes each operation a step further; called once a frame.
    void Advance();

    /// Stops every builder, which leaves their scenes unloaded.
    void Abandon();

    std::string firstScene;
    Signal<Scene&, LoadMode> Loaded;

private:
    struct Load {
        explicit Load(const SceneDefinition& definition);

        Scene& scene;
        RunningRoutine builder;
        Ref<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    static void Build(Load& load);
    void Finish(Load& load, LoadMode mode);

    // Lists, because running builders point into them.
    std::list<SceneDefinition> _definitions;
    std::list<Load> _loads;
    std::vector<std::pair<Handle<Scene>, Ref<SceneOperation>>> _unloads;
};

}  // namespace pelmora
