/*
 * Gives each equipment slot its text name, and throws for a value outside the enumeration.
 */
#include "core/items/item_kinds.h"

#include "core/errors.h"

namespace pelmora {

namespace {
// Indexed by the enumeration's value, so both must keep the same order.
constexpr std::array<std::string_view, AllEquipmentSlots.size()> SlotNames = {"Weapon",  "Head", "Body",
                                                                              "OffHand", "Arm3", "Arm4"};
}

std::string_view NameOf(EquipmentSlot slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (index >= SlotNames.size()) throw ArgumentOutOfRangeError("slot");
    return SlotNames[index];
}

}  // namespace pelmora
