#pragma once

#include <string>
#include <vector>

namespace pelmora {

/// Texts that no reader may accept, made from a valid compact JSON object: each of its truncations, and the
/// object with one more member that is nested without end, not UTF-8 or too large for any number.
std::vector<std::string> BrokenJson(const std::string& valid);

/// `count` copies of the text with a few bytes changed, the same at every run. Some are still valid.
std::vector<std::string> MutatedJson(const std::string& valid, int count);

}  // namespace pelmora
