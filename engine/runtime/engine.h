#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/engine_config.h"
#include "engine/runtime/service.h"
#include "engine/scene/scene.h"

namespace pelmora {

/// One line of "-help".
struct SwitchHelp {
    std::string_view name;
    std::string_view value;  ///< What follows the switch, if anything does.
    std::string_view effect;
};

/// What the engine is given to run.
struct Program {
    std::vector<SceneDefinition> scenes;  ///< The first one starts, unless a hook replaces it.
    std::vector<std::function<void()>> beforeFirstScene;
    std::vector<std::function<void()>> afterFirstScene;
    std::vector<SwitchHelp> switches;  ///< The game's own, which it reads from `Application::Arguments`.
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
