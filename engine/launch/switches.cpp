/*
 * Matches the command line against two tables: flags, which stand alone, and settings, which take
 * the next argument as their value. `ParseSwitches` looks an argument up in the flags, then in the
 * settings, and the row's function writes into the options being built. `HelpText` walks the same
 * tables, so a new row is both parsed and listed.
 */
#include "engine/launch/switches.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/text.h"

namespace pelmora {

namespace {

constexpr int LongestScreenSide = 8192;

// A side that cannot be read as a number becomes 0, which the lower limit then refuses. The size
// is stored even when it is refused; `ParseSwitches` throws on false, so those options never reach
// its caller.
bool ReadScreen(std::string_view value, LaunchOptions& options) {
    const std::vector<std::string_view> sides = Split(value, 'x');
    if (sides.size() != 2) return false;
    const Int2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    options.config.screenSize = size;
    return std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LongestScreenSide;
}

bool ReadSeed(std::string_view value, LaunchOptions& options) {
    options.config.seed = ParseInt64(value);
    return options.config.seed.has_value();
}

bool ReadQuitAfter(std::string_view value, LaunchOptions& options) {
    options.quitAfterSeconds = ParseDouble(value);
    // An empty optional compares as less than 0, so text that is no number is refused here along
    // with negative values.
    return options.quitAfterSeconds >= 0;
}

/// Batch mode is headless too, so it holds whichever of the two comes last.
void GoHeadless(LaunchOptions& options) {
    if (options.config.output == Output::Window) options.config.output = Output::Offscreen;
}

struct Flag {
    SwitchHelp help;
    void (*apply)(LaunchOptions&);
};

constexpr Flag Flags[] = {
    {{"-help", "", "print this list and exit"}, [](LaunchOptions& options) { options.showHelp = true; }},
    {{"-version", "", "print the version and exit"},
     [](LaunchOptions& options) { options.showVersion = true; }},
    {{"-headless", "", "no window and no sound; frames are drawn off screen"}, GoHeadless},
    {{"-no-render", "", "batch mode: headless, and nothing is drawn"},
     [](LaunchOptions& options) { options.config.output = Output::None; }},
    {{"-fixed-step", "", "exactly 1/60 s a frame, repeatably and as fast as the machine goes"},
     [](LaunchOptions& options) { options.config.fixedStep = true; }},
};

struct Setting {
    SwitchHelp help;
    std::string_view expected;
    bool (*read)(std::string_view value, LaunchOptions&);  ///< False for a bad value.
};

// `expected` completes the error line, as in "-seed needs a whole number". The 8192 in the
// "-screen" row repeats `LongestScreenSide`, so the two must change together.
constexpr Setting Settings[] = {
    {{"-screen", "WxH", "the size of the picture in pixels"},
     "a size such as 540x960, each side from 1 to 8192",
     ReadScreen},
    {{"-seed", "N", "seed the random numbers"}, "a whole number", ReadSeed},
    {{"-quit-after", "S", "quit normally after S seconds"}, "a number of seconds, 0 or more", ReadQuitAfter},
};

template <class Row, std::size_t Count>
const Row* Find(const Row (&table)[Count], std::string_view name) {
    const Row* found = std::ranges::find(table, name, [](const Row& row) { return row.help.name; });
    return found == std::end(table) ? nullptr : found;
}

std::string HelpLine(const SwitchHelp& help) {
    // Name and value are joined before padding, so that the effects line up: "-screen WxH" is 11
    // characters and gets 19 spaces.
    return fmt::format("  {:<30} {}\n", fmt::format("{} {}", help.name, help.value), help.effect);
}

}  // namespace

LaunchOptions ParseSwitches(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (const Flag* flag = Find(Flags, *argument)) {
            flag->apply(options);
        } else if (const Setting* setting = Find(Settings, *argument)) {
            const std::string need = fmt::format("{} needs {}", setting->help.name, setting->expected);
            // Steps onto the value, which is taken whatever it looks like: `-seed -help` hands
            // "-help" to `ReadSeed`. The loop's own increment then moves past it.
            if (++argument == arguments.end()) throw UsageError(need);
            if (!setting->read(*argument, options))
                throw UsageError(fmt::format("{}, not {:?}", need, *argument));
        } else {
            options.config.arguments.push_back(*argument);
        }
    }
    return options;
}

std::string HelpText(std::string_view programName, std::span<const SwitchHelp> gameSwitches) {
    std::string text = fmt::format("Usage: {} [SWITCH...]\n\nEngine:\n", programName);
    for (const Flag& flag : Flags) text += HelpLine(flag.help);
    for (const Setting& setting : Settings) text += HelpLine(setting.help);
    if (!gameSwitches.empty()) text += "\nGame:\n";
    for (const SwitchHelp& help : gameSwitches) text += HelpLine(help);
    return text;
}

}  // namespace pelmora
