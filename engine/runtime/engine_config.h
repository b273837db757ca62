#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/vectors.h"

namespace pelmora {

class TimeSource;

enum class Output {
    Window,
    Offscreen,  ///< No window and no sound, but frames are drawn.
    None,       ///< Batch mode: no graphics context at all.
};

inline constexpr Int2 HeadlessScreenSize{1080, 1920};

/// All that a run of the engine takes from outside.
struct EngineConfig {
    Output output = Output::None;

    /// In pixels. By default `HeadlessScreenSize`, or for a window the largest 9:16 that fits the display.
    std::optional<Int2> screenSize;

    /// Runs unpaced and repeatably: background work ends on the frame that asks for it.
    bool fixedStep = false;

    /// By default the machine's clocks, or with `fixedStep` 1/60 s a frame.
    std::shared_ptr<TimeSource> time;

    /// By default a new one every run.
    std::optional<std::uint64_t> seed;

    /// The command line less the program's name and the engine's own switches.
    std::vector<std::string> arguments;
};

}  // namespace pelmora
