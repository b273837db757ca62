#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// The argument that follows the first one equal to `name`, letter case included; none when it is the last.
std::optional<std::string> ExactSwitchValue(std::string_view name);

bool HasExactSwitch(std::string_view name);

}  // namespace pelmora
