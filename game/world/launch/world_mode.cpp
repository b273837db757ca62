/*
 * Reads the command line and keeps, for the run, whether the single world is active and which
 * scenes are secondary to it. Activate and Deactivate replace that state whole, and IsDuplicate
 * answers from it.
 */
#include "game/world/launch/world_mode.h"

#include "base/text.h"
#include "engine/platform/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene.h"

namespace pelmora::WorldMode {

namespace {

struct State {
    bool active = false;
    std::function<bool(const Scene&)> isSecondaryScene;
};

}  // namespace

bool HasArg(std::string_view name) {
    return std::ranges::any_of(Application::Arguments(), [&](const std::string& argument) {
        return EqualsIgnoringCase(argument, name);
    });
}

std::optional<std::string> ArgValue(std::string_view name) {
    const std::vector<std::string>& arguments = Application::Arguments();
    // Stops one short of the end, as the last argument has no value after it.
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (EqualsIgnoringCase(arguments[i], name)) return arguments[i + 1];
    }
    return std::nullopt;
}

bool Requested() {
    // The world is the default: no arguments give true, "-map" with a value gives false, and
    // "-world" beside it gives true again.
    return HasArg("-world") || !ArgValue("-map");
}

void Boot() {
    if (!Requested()) return;
    if (!Scenes::CanLoad(SceneName))
        return Log::Warning("-world : la scène « World » n'est pas dans le build.");
    Log::Info("[Monde] lancement du monde unique");
    Scenes::ReplaceFirst(std::string(SceneName));
}

bool Active() {
    return PerRun<State>().active;
}

void Activate(std::function<bool(const Scene&)> isSecondaryScene) {
    PerRun<State>() = {true, std::move(isSecondaryScene)};
}

void Deactivate() {
    PerRun<State>() = {};
}

bool IsDuplicate(const Component& component) {
    const State& state = PerRun<State>();
    // Deactivating leaves the predicate empty, and calling an empty std::function throws, so it is
    // tested first.
    return state.active && state.isSecondaryScene && state.isSecondaryScene(component.Object().OwningScene());
}

}  // namespace pelmora::WorldMode
