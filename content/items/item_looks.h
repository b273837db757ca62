#pragma once

#include <span>

#include "content/kit/model.h"
#include "core/items/item_kinds.h"

namespace pelmora {

/// The model of a base item. A weapon is gripped at the origin, points along +y and shows its flat to +z;
/// a hat stands on the origin; an armour is drawn round the chef's trunk.
struct ItemLook {
    std::string_view id;
    EquipmentSlot slot;
    ModelRecipe recipe;
};

std::span<const ItemLook> ItemLooks();

}  // namespace pelmora
