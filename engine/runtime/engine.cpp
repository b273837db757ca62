/*
 * Builds the engine's systems, runs them in a fixed order each frame and takes them down again.
 * They are made in the order of the members of `Systems` and destroyed in reverse. `Start`
 * registers the scenes and loads the first one between two sets of hooks. After that, each
 * `RunFrame` takes in time and input, then runs the game's code and whatever moves, and then
 * draws.
 */
#include "engine/runtime/engine.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/input/input_state.h"
#include "engine/input/window_events.h"
#include "engine/maths/random.h"
#include "engine/navigation/crowd.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collision_world.h"
#include "engine/platform/application_state.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/render_scene.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/per_run.h"
#include "engine/runtime/workers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/stage.h"

namespace pelmora {

namespace {

std::shared_ptr<TimeSource> TimeSourceFor(const EngineConfig& config) {
    // A source that is given wins over `fixedStep`.
    if (config.time) return config.time;
    // The machine's clock is read only for the starting moment; from there the time moves by
    // steps.
    if (config.fixedStep) return std::make_shared<SteppedTime>(SystemTime().UtcNow());
    return std::make_shared<SystemTime>();
}

/// Frees the `PerRun` values when it goes, even if the engine failed to start.
struct RunScope {
    explicit RunScope(const EngineConfig& config) {
        Random() = RandomStream(config.seed ? *config.seed : std::random_device()());
        Screen::Resize(config.screenSize.value_or(HeadlessScreenSize));
    }
    // After a normal shutdown `~Engine` has already emptied the list, so this frees only what the
    // systems made while they were being destroyed.
    ~RunScope() { detail::EndRun(); }
};

}  // namespace

RandomStream& Random() {
    return PerRun<RandomStream>();
}

/// In the order in which they are made: each may use those above it.
struct Engine::Systems {
    const EngineConfig& config;
    // Stands before the systems, so that the random stream and the screen size are set when they
    // are made, and the values outlive them.
    RunScope run{config};
    Clock clock{TimeSourceFor(config)};
    ApplicationState application{config};
    Mixer mixer{config};
    Workers workers{config.fixedStep};
    InputState input;
    PointerRouter pointers;
    StepList<Animator> animators;
    StepList<ParticleSystem> particles;
    RenderScene renderScene;
    std::unique_ptr<Graphics> graphics =
        config.output == Output::None ? nullptr : std::make_unique<Graphics>(config);
    CollisionWorld collisions;
    std::unique_ptr<WindowEvents> windowEvents =
        config.output == Output::Window ? std::make_unique<WindowEvents>() : nullptr;
    Crowd crowd;
    Stage stage;
    SceneLoader loader;
};

// `_config` is declared before `_systems` and so is ready for the reference that `Systems` keeps.
// If a system throws here, `~Engine` does not run, and `RunScope` does the freeing.
Engine::Engine(EngineConfig config) : _config(std::move(config)), _systems(new Systems{_config}) {}

// Objects and the game's statics go first, while every system that they use is still there.
Engine::~Engine() {
    _systems->application.NotifyQuitting();
    _systems->loader.Abandon();
    _systems->stage.Clear();
    // Comes after the objects, which may use these values as they go. The systems themselves
    // follow when `_systems` is destroyed.
    detail::EndRun();
}

void Engine::Start(const Program& program) {
    for (const SceneDefinition& scene : program.scenes) _systems->loader.Add(scene);
    for (const auto& hook : program.beforeFirstScene) hook();
    _systems->loader.LoadFirst();
    for (const auto& hook : program.afterFirstScene) hook();
}

void Engine::RunFrame() {
    Systems& systems = *_systems;
    // The clock goes first, so that everything after it in the frame reads the new time.
    systems.clock.BeginFrame();
    systems.renderScene.BeginFrame();
    // Null unless the output is a window.
    if (systems.windowEvents) systems.windowEvents->Pump();
    systems.input.BeginFrame();
    systems.loader.Advance();

    systems.pointers.RouteInput();
    systems.stage.RunStarts();
    systems.stage.RunUpdates();
    systems.stage.ResumeRoutines();
    systems.crowd.Step();

    // Follows the updates and routines, so that what they set shows in this frame, and precedes
    // the late updates, which can build on the result.
    systems.animators.Step();
    systems.stage.RunLateUpdates();
    // Clears away what the passes above destroyed before particles step and the frame is drawn.
    systems.stage.RemoveDestroyed();
    systems.particles.Step();

    if (systems.graphics) systems.graphics->RunFrame();
    systems.stage.ResumeEndOfFrameRoutines();
}

}  // namespace pelmora
