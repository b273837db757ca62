#pragma once

#include <string>
#include <string_view>

#include "base/file_system.h"

namespace pelmora::Checksum {

/// The SHA-256 of the rest of the file, as 64 lower-case hexadecimal digits. Read errors pass through.
std::string Sha256Hex(InputFile& stream);

/// Ignores letter case. An empty `expected` matches nothing.
bool Matches(std::string_view expected, std::string_view actual);

}  // namespace pelmora::Checksum
