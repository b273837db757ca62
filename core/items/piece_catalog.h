#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/balance/ranks.h"
#include "core/items/item_kinds.h"
#include "core/stats/stat_block.h"
#include "core/zones/zone_id.h"

namespace pelmora {

/// A base model as one of the later zones drops it: tinted, renamed and stronger.
struct PieceVariant {
    std::string Id;  ///< The base model's, "_z" and the zone's tier.
    std::string_view BaseId;
    ZoneId Zone;
    EquipmentSlot Slot;
    pelmora::Rarity Rarity;
    double StatScale;  ///< The factor on every stat of the base model but armour.
    double ArmorScale;
    pelmora::Ability Ability;
    std::array<float, 3> Tint;  ///< Red, green and blue, from 0 to 1.
    std::string_view Suffix;    ///< The adjective that follows the base model's name.

    double ScaleFor(StatType stat) const { return stat == StatType::Armor ? ArmorScale : StatScale; }
};

/// The twelve base models and their 24 zone variants. What it hands out lasts as long as the program.
namespace PieceCatalog {

inline constexpr std::array<double, RarityCount> RarityFactor = {1, 1.3, 1.7, 2.2, 3};
inline constexpr double PowerFactor = 0.2;

std::span<const std::string_view> BaseIds();

/// The damage of one copy of a base weapon; 0 for anything else.
double BaseDamagePerLevel(std::string_view modelId);

std::span<const PieceVariant> Variants();

/// Null when `id` names no variant.
const PieceVariant* Variant(std::string_view id);

/// Two weapons, a hat and an armour; none for the first three zones.
std::span<const PieceVariant> VariantsOf(ZoneId zone);

int CopiesPerDrop(std::string_view pieceId, SpawnRank rank);

/// The ability of a base model or a variant; none for anything else.
Ability AbilityOf(std::string_view pieceId);

/// Goes round the three abilities of weapons.
Ability WeaponAbility(int index);

}  // namespace PieceCatalog

}  // namespace pelmora
