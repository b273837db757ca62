#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/stats/stat_block.h"

namespace pelmora {

enum class UpgradeKind { StatPercent, SpiceGain, LootChance, Arm, Pet, PetPower, PetSpeed };

struct UpgradeNode {
    std::string_view Id;  ///< Also its key in the save file.
    std::string_view Name;
    std::string_view Description;
    UpgradeKind Kind = UpgradeKind::StatPercent;
    double PerLevel = 1;
    int MaxLevel = 1;
    std::int64_t BaseCost = 0;                 ///< In spices.
    double Growth = 1;                         ///< The factor on the cost at each level.
    std::optional<std::string_view> Requires;  ///< The node that must have a level first.
    StatType Stat = StatType::Damage;          ///< Only `StatPercent` nodes use it.
    std::string_view Group;                    ///< The title of its branch.
    float Col = 0;                             ///< Its place on the screen's grid.
    float Row = 0;

    /// The cost of the next level, for a node that is at `level`.
    std::int64_t CostAt(int level) const;
};

namespace UpgradeTree {

inline constexpr std::string_view Arm3 = "bras3";
inline constexpr std::string_view Arm4 = "bras4";
inline constexpr std::string_view Pet = "assistant";

std::span<const UpgradeNode> Nodes();

/// Null for an unknown id.
const UpgradeNode* Find(std::string_view id);

}  // namespace UpgradeTree

}  // namespace pelmora
