/*
 * Builds the data, config and cache paths from environment variables, or else from the home
 * folder, and creates nothing on disk.
 */
#include "engine/platform/user_folders.h"

#include <cstdlib>
#include <optional>

#include <pwd.h>
#include <unistd.h>

#include "base/files.h"

namespace pelmora {

namespace {

/// By the XDG rules a relative path counts as none.
std::optional<std::string> AbsolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable, an empty one and a relative path all count as no value.
    if (!value || value[0] != '/') return std::nullopt;
    return value;
}

std::string HomeFolder() {
    if (auto home = AbsolutePathIn("HOME")) return *home;
    // With no usable HOME, the system's user database gives the folder.
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw IoError("There is no home folder to keep the game's files in: set HOME.");
}

std::string BaseFolder(const char* variable, std::string_view defaultInHome) {
    // The home folder is looked up only when a variable gives none, so with all three set a
    // missing home does not matter.
    if (auto folder = AbsolutePathIn(variable)) return *folder;
    return JoinPath(HomeFolder(), defaultInHome);
}

}  // namespace

UserFolders UserFolders::FromEnvironment(std::string_view name) {
    // With only HOME=/home/player set and the name "game", config is /home/player/.config/game.
    return {.data = JoinPath(BaseFolder("XDG_DATA_HOME", ".local/share"), name),
            .config = JoinPath(BaseFolder("XDG_CONFIG_HOME", ".config"), name),
            .cache = JoinPath(BaseFolder("XDG_CACHE_HOME", ".cache"), name)};
}

UserFolders UserFolders::Under(std::string_view root) {
    return {JoinPath(root, "data"), JoinPath(root, "config"), JoinPath(root, "cache")};
}

}  // namespace pelmora
