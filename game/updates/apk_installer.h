#pragma once

#include <string_view>

namespace pelmora::ApkInstaller {

// Android's intent flags
inline constexpr int NewTask = 0x10000000;
inline constexpr int GrantReadUriPermission = 1;

/// Hands a package in the cache folder to the system's installer, through the file provider
/// "<application id>.updates". Throws when that fails.
void Install(std::string_view path);

}  // namespace pelmora::ApkInstaller
