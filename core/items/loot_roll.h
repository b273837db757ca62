#pragma once

#include <optional>
#include <span>
#include <string>

namespace pelmora::LootRoll {

/// The item that a defeated monster drops, if any. Both rolls are uniform in [0, 1): the first decides
/// whether something drops, the second what.
std::optional<std::string> Pick(std::span<const std::string> itemIds, double chance, double roll1,
                                double roll2);

}  // namespace pelmora::LootRoll
