/*
 * Reads an update manifest through a table of JSON members and turns malformed or incomplete text
 * into an empty optional.
 */
#include "core/release/release_info.h"

#include "core/json/json_record.h"

namespace pelmora {

template <>
struct json::Layout<ReleaseInfo> {
    static constexpr Member<ReleaseInfo> Members[] = {
        Field<&ReleaseInfo::VersionCode>("versionCode"),
        Field<&ReleaseInfo::VersionName>("versionName"),
        Field<&ReleaseInfo::Apk>("apk"),
        Field<&ReleaseInfo::Sha256>("sha256"),
        Field<&ReleaseInfo::Size>("size"),
        Field<&ReleaseInfo::Notes>("notes"),
    };
};

std::optional<ReleaseInfo> ReleaseInfo::Parse(std::string_view manifest) {
    try {
        auto release = json::ReadRecord<ReleaseInfo>(manifest);
        // Absent members keep their defaults, 0 or empty text, so these tests catch them as well
        // as blank ones. `VersionName`, `Size` and `Notes` may be missing.
        const bool isUsable =
            release && release->VersionCode > 0 && !release->Apk.empty() && !release->Sha256.empty();
        return isUsable ? release : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace pelmora
