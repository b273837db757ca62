#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/engine_config.h"
#include "engine/runtime/service.h"
#include "engine/scene/scene.h"

namespace pelmora {

/// What the engine is given to run.
struct Program {
    std::vector<SceneDefinition> scenes;  ///< The first one starts, unless a hook replaces it.
    std::vector<std::function<void()>> beforeFirstScene;
    std::vector<std::function<void()>> afterFirstScene;
};

/// Owns every system, and runs them frame by frame. There is one at a time; another may follow it.
class Engine : public Service<Engine> {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    /// Runs the hooks and loads the first scene. Throws when that cannot be done.
    void Start(const Program& program);

    void RunFrame();

    const EngineConfig& Config() const { return _config; }

private:
    struct Systems;

    EngineConfig _config;
    std::unique_ptr<Systems> _systems;
};

}  // namespace pelmora
