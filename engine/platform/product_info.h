#pragma once

#include <string>

namespace pelmora {

/// What this build is called.
struct ProductInfo {
    std::string title;      ///< As the player reads it.
    std::string shortName;  ///< Of the program and of its folders.
    std::string applicationId;
    std::string versionName;
};

}  // namespace pelmora
