/*
 * Sorts its copy of the catalogue once, when it is made, and finds items by walking through it.
 */
#include "game/ui/screens/bag/item_list.h"

#include <algorithm>

namespace pelmora {

ItemList::ItemList(std::vector<ItemAsset> catalog) : _items(std::move(catalog)) {
    // Stable, so items of equal slot and rarity keep the catalogue's order.
    std::ranges::stable_sort(_items, {},
                             [](const ItemAsset& item) { return std::pair(item.slot, item.rarity); });
}

const ItemAsset* ItemList::Find(std::optional<std::string_view> id) const {
    const auto found = std::ranges::find_if(_items, [&](const ItemAsset& item) { return id == item.id; });
    return found == _items.end() ? nullptr : &*found;
}

}  // namespace pelmora
