#pragma once

#include <optional>
#include <string_view>

#include "game/play/data/item_asset.h"

namespace pelmora {

/// The game's items in the order that the bag shows them: by slot, then from the most common. It keeps its
/// own records, so a pointer to one is good for as long as the list is.
class ItemList {
public:
    explicit ItemList(std::vector<ItemAsset> catalog = {});

    std::span<const ItemAsset> All() const { return _items; }

    /// Null for no id, and for an unknown one.
    const ItemAsset* Find(std::optional<std::string_view> id) const;

private:
    std::vector<ItemAsset> _items;
};

}  // namespace pelmora
