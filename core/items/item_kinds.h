#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelmora {

/// Ordered: a greater value is rarer.
enum class Rarity { Common, Uncommon, Rare, Epic, Legendary };

inline constexpr std::size_t RarityCount = 5;

/// Items are made for the first three. The others are further hands, which take weapons.
enum class EquipmentSlot { Weapon, Head, Body, OffHand, Arm3, Arm4 };

inline constexpr std::array AllEquipmentSlots = {EquipmentSlot::Weapon, EquipmentSlot::Head,
                                                 EquipmentSlot::Body,   EquipmentSlot::OffHand,
                                                 EquipmentSlot::Arm3,   EquipmentSlot::Arm4};

/// The name of the enumeration's member, under which a save holds the slot.
std::string_view NameOf(EquipmentSlot slot);

/// The first three act from weapons, `Appetite` from the head and `ThickSkin` from the body.
enum class Ability { None, Crit, LifeSteal, Bleed, Appetite, ThickSkin };

}  // namespace pelmora
