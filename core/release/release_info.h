#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// The update server's description of its newest package.
struct ReleaseInfo {
    int VersionCode = 0;
    std::string VersionName;
    std::string Apk;        ///< The package's path below the server's base address.
    std::string Sha256;     ///< In hexadecimal.
    std::int64_t Size = 0;  ///< Bytes.
    std::string Notes;

    /// Nothing unless the text is a manifest with a positive version code, a package and a digest.
    static std::optional<ReleaseInfo> Parse(std::string_view manifest);

    bool IsNewerThan(int installedCode) const { return VersionCode > installedCode; }
};

}  // namespace pelmora
