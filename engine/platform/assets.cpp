/*
 * Climbs from the running executable to the nearest folder "assets", then joins names to it and
 * reads from the real disk.
 */
#include "engine/platform/assets.h"

#include <filesystem>

#include "base/files.h"

namespace pelmora {

namespace {

std::string FindAssetFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // For /opt/game/run this tries /opt/game/assets, /opt/assets and /assets, then stops at the
    // root. A link that cannot be read gives an empty path, and the loop never starts.
    for (auto folder = executable; folder.has_relative_path();) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
    }
    throw IoError("There is no folder \"assets\" beside or above " + executable.string() + ".");
}

}  // namespace

std::string AssetPath(std::string_view name) {
    // Searched at first use. A search that throws leaves this unset, so the next call searches
    // again.
    static const std::string folder = FindAssetFolder();
    return JoinPath(folder, name);
}

bool AssetExists(std::string_view name) {
    return FileSystem::Real().Exists(AssetPath(name));
}

std::string ReadAsset(std::string_view name) {
    return ReadFile(FileSystem::Real(), AssetPath(name));
}

}  // namespace pelmora
