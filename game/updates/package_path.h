#pragma once

#include <string_view>

namespace pelmora {

/// Whether a manifest's path, put after the server's base address, names something below it: no scheme, no
/// leading slash, no backslash, no ".." segment however it is encoded, no blank or control character.
bool StaysBelowBase(std::string_view path);

}  // namespace pelmora
