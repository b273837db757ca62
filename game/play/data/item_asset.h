#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/items/item_definition.h"
#include "engine/scene/handle.h"

namespace pelmora {

class Sprite;

struct StatEntry {
    /// Entries for the same stat add up.
    static StatBlock ToBlock(std::span<const StatEntry> entries);

    StatType stat = StatType::Health;
    double value = 0;
};

struct PlayerBaseStatsAsset {
    StatBlock ToBlock() const { return StatEntry::ToBlock(stats); }

    std::vector<StatEntry> stats = {{StatType::Health, 100},    {StatType::Damage, 10},
                                    {StatType::AttackSpeed, 1}, {StatType::MoveSpeed, 1},
                                    {StatType::Regen, 0.5},     {StatType::Armor, 0}};
};

/// A piece of equipment, as the player is shown it.
struct ItemAsset {
    ItemDefinition ToCore() const;

    std::string id;  ///< A key in the save file.
    std::string displayName;
    EquipmentSlot slot = EquipmentSlot::Weapon;
    std::vector<StatEntry> perLevel;  ///< The bonus of one copy.
    Rarity rarity = Rarity::Common;
    Ref<Sprite> icon;       ///< May be null.
    std::string specialty;  ///< What it is good for, in a few words.
    std::string source;     ///< Who drops it.
};

}  // namespace pelmora
