#pragma once

#include <functional>
#include <vector>

#include "core/items/item_kinds.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Equipment;
class ItemList;
class ItemTile;
class PlayerStats;
class UiText;

/// The top of the bag: a tile for each slot around the chef's picture, and a line of his main stats.
class PaperDoll {
public:
    /// Returns the area left in the middle for the chef.
    UiRect& Build(UiRect& plank, const std::function<void(EquipmentSlot)>& onTap);

    void ShowWorn(const Equipment& equipment, const ItemList& items);
    void ShowStats(const PlayerStats& stats);

private:
    struct SlotView {
        EquipmentSlot slot;
        std::string_view name;
        Handle<ItemTile> tile;
        Handle<UiText> caption;
    };

    std::vector<SlotView> _slots;
    Handle<UiText> _stats;
};

}  // namespace pelmora
