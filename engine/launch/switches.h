#pragma once

#include <span>
#include <stdexcept>

#include "engine/runtime/engine.h"

namespace pelmora {

/// A switch of the engine's has a bad value, or none. The message is one line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a command line asks of the engine.
struct LaunchOptions {
    EngineConfig config{.output = Output::Window};
    std::optional<double> quitAfterSeconds;
    bool showHelp = false;
    bool showVersion = false;
};

/// Takes out the engine's switches, and leaves all else untouched in the config's `arguments`.
LaunchOptions ParseSwitches(std::span<const std::string> arguments);

/// Lists the engine's switches, then the game's.
std::string HelpText(std::string_view programName, std::span<const SwitchHelp> gameSwitches);

}  // namespace pelmora
