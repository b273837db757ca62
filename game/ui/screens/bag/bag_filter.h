/*
 * Groups equipment slots for the bag: extra weapon slots count as Weapon, and whatever is neither
 * weapon nor head as Body.
 */
#pragma once

#include "core/items/equipment.h"

namespace pelmora {

/// Which items the bag lists.
enum class BagFilter { All, Weapon, Head, Body };

inline BagFilter FilterOf(EquipmentSlot slot) {
    if (slot == EquipmentSlot::Weapon || Equipment::IsExtraWeaponSlot(slot)) return BagFilter::Weapon;
    return slot == EquipmentSlot::Head ? BagFilter::Head : BagFilter::Body;
}

}  // namespace pelmora
