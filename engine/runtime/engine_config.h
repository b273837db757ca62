#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/maths/vectors.h"
#include "engine/platform/device.h"
#include "engine/platform/product_info.h"
#include "engine/platform/user_folders.h"

namespace pelmora {

class FileSystem;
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

    ProductInfo product;

    /// By default the product's XDG folders.
    std::optional<UserFolders> folders;

    /// By default the real disk. It must outlive the engine.
    FileSystem* files = nullptr;

    /// By default this machine's readings.
    std::optional<DeviceInfo> device;

    /// Sound is mixed only when `Mixer::Record` asks, and goes to no speaker.
    bool recordSound = false;
};

}  // namespace pelmora
