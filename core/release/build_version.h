#pragma once

#include <string>
#include <string_view>

/// Build 42 is named "0.42".
namespace pelmora::BuildVersion {

std::string NameFor(int code);

/// 0 for a name of any other form.
int CodeFrom(std::string_view version);

}  // namespace pelmora::BuildVersion
