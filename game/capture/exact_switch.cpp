/*
 * Looks switches up in the program's arguments by whole, case-sensitive match; OnlyNames builds on
 * ExactSwitchValue, so a repeated "-only" counts once, by its first.
 */
#include "game/capture/exact_switch.h"

#include <algorithm>

#include "base/text.h"
#include "engine/platform/application.h"

namespace pelmora {

std::optional<std::string> ExactSwitchValue(std::string_view name) {
    const std::vector<std::string>& arguments = Application::Arguments();
    const auto found = std::ranges::find(arguments, name);
    // The end test comes first: found + 1 would be invalid there.
    if (found == arguments.end() || found + 1 == arguments.end()) return std::nullopt;
    return *(found + 1);
}

bool HasExactSwitch(std::string_view name) {
    return std::ranges::count(Application::Arguments(), name) > 0;
}

std::optional<bool> OnlyNames(std::string_view view) {
    const std::optional<std::string> only = ExactSwitchValue("-only");
    if (!only) return std::nullopt;
    return std::ranges::count(Split(*only, ' '), view) > 0;
}

}  // namespace pelmora
