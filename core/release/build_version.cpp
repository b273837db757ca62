/*
 * Turns a build code into a version name and back, both by way of `Prefix`.
 */
#include "core/release/build_version.h"

#include <algorithm>

#include "base/number_text.h"

namespace pelmora::BuildVersion {

constexpr std::string_view Prefix = "0.";

std::string NameFor(int code) {
    return std::string(Prefix) + std::to_string(code);
}

int CodeFrom(std::string_view version) {
    if (!version.starts_with(Prefix)) return 0;
    // Text that gives no number and a negative number both end as 0.
    return std::max(0, ParseInt(version.substr(Prefix.size())).value_or(0));
}

}  // namespace pelmora::BuildVersion
