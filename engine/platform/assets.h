#pragma once

#include <string>
#include <string_view>

// The files shipped in "assets/". Any thread may ask, with or without a running engine.
namespace pelmora {

/// The full path of an asset such as "shaders/lit.frag", whether or not it exists. The folder is the nearest
/// one beside or above the executable; an `IoError` says that there is none.
std::string AssetPath(std::string_view name);

bool AssetExists(std::string_view name);

/// All the bytes of an asset. Throws a `FileError`.
std::string ReadAsset(std::string_view name);

}  // namespace pelmora
