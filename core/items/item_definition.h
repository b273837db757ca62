#pragma once

#include <string>

#include "core/items/item_kinds.h"
#include "core/stats/stat_block.h"

namespace pelmora {

/// A piece of equipment. The player owns it in copies, whose number is its level.
class ItemDefinition {
public:
    /// Raises an argument error for an empty `id` or a negative bonus.
    ItemDefinition(std::string id, std::string name, EquipmentSlot slot, const StatBlock& perLevel,
                   pelmora::Rarity rarity, pelmora::Ability ability, bool evolves);

    /// Also its key in the save file.
    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    EquipmentSlot Slot() const { return _slot; }

    /// The bonus of one copy.
    const StatBlock& PerLevel() const { return _perLevel; }
    pelmora::Rarity Rarity() const { return _rarity; }
    pelmora::Ability Ability() const { return _ability; }

    /// Whether later copies count for more, by `EvolutionRules`.
    bool Evolves() const { return _evolves; }

    StatBlock BonusAt(int level) const;
    int EvolutionOf(int copies) const;

private:
    std::string _id;
    std::string _name;
    EquipmentSlot _slot;
    StatBlock _perLevel;
    pelmora::Rarity _rarity;
    pelmora::Ability _ability;
    bool _evolves;
};

/// The differences shown on the item sheet.
namespace ItemComparison {

/// What wearing `candidate` in place of `equipped` (null: nothing) would change.
StatBlock Delta(const ItemDefinition& candidate, int candidateLevel, const ItemDefinition* equipped,
                int equippedLevel);
StatBlock NextCopyGain(const ItemDefinition& item, int copies);
StatBlock NextLevelGain(const ItemDefinition& item);

}  // namespace ItemComparison

}  // namespace pelmora
