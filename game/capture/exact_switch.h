#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// The argument that follows the first one equal to `name`, letter case included; none when it is the last.
std::optional<std::string> ExactSwitchValue(std::string_view name);

bool HasExactSwitch(std::string_view name);

/// Whether "-only", split at single spaces, names the view; none when it is absent or last. An empty value
/// names no view.
std::optional<bool> OnlyNames(std::string_view view);

}  // namespace pelmora
