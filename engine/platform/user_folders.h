#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// Where the player's files go. A folder may not exist yet: whoever writes there creates it.
struct UserFolders {
    std::string data;
    std::string config;
    std::string cache;

    /// A folder called `name` in each of the places that the XDG variables give, or that they default to.
    static UserFolders FromEnvironment(std::string_view name);

    /// "data", "config" and "cache" in one folder.
    static UserFolders Under(std::string_view root);
};

}  // namespace pelmora
