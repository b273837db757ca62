/*
 * Picks at most one item from a list, using rolls supplied by the caller.
 */
#include "core/items/loot_roll.h"

#include <algorithm>

#include "base/numeric.h"

namespace pelmora::LootRoll {

std::optional<std::string> Pick(std::span<const std::string> itemIds, double chance, double roll1,
                                double roll2) {
    if (itemIds.empty() || chance <= 0) return std::nullopt;
    if (chance < 1 && roll1 >= chance) return std::nullopt;
    const auto index = SaturatingCast<std::size_t>(static_cast<double>(itemIds.size()) * roll2);
    // With 4 items, a roll of 0.6 gives index 2; the minimum keeps a roll of 1 inside the list.
    return itemIds[std::min(index, itemIds.size() - 1)];
}

}  // namespace pelmora::LootRoll
