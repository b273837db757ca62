/*
 * Defines an item's bonus for a number of copies, evolved or plain, and the comparisons built on
 * it.
 */
#include "core/items/item_definition.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"
#include "core/errors.h"
#include "core/items/evolution_rules.h"

namespace pelmora {

ItemDefinition::ItemDefinition(std::string id, std::string name, EquipmentSlot slot,
                               const StatBlock& perLevel, pelmora::Rarity rarity, pelmora::Ability ability,
                               bool evolves)
    : _id(std::move(id)),
      _name(std::move(name)),
      _slot(slot),
      _perLevel(perLevel),
      _rarity(rarity),
      _ability(ability),
      _evolves(evolves) {
    // The checks read the members, because the parameter `id` has already been moved from.
    if (_id.empty()) throw ArgumentError("Identifiant vide.", "id");
    if (_perLevel.HasNegative()) throw ArgumentError("Bonus absent ou négatif.", "perLevel");
}

StatBlock ItemDefinition::BonusAt(int level) const {
    // A negative level counts as no copies and gives a zero bonus.
    const int copies = std::max(0, level);
    return _perLevel.Scaled(_evolves ? EvolutionRules::BonusMultiplier(_rarity, copies) : copies);
}

int ItemDefinition::EvolutionOf(int copies) const {
    return _evolves ? EvolutionRules::EvolutionOf(_rarity, copies) : 0;
}

StatBlock ItemComparison::Delta(const ItemDefinition& candidate, int candidateLevel,
                                const ItemDefinition* equipped, int equippedLevel) {
    const StatBlock bonus = candidate.BonusAt(candidateLevel);
    // Subtracts by adding the worn bonus scaled by -1, so a negative stat is a loss.
    return equipped ? bonus.Plus(equipped->BonusAt(equippedLevel).Scaled(-1)) : bonus;
}

StatBlock ItemComparison::NextCopyGain(const ItemDefinition& item, int copies) {
    // Compares the item with itself one copy further. For an evolving common item, the 60th copy
    // adds one `PerLevel`, the 61st 1.6 times that. The capped addition avoids overflow.
    return Delta(item, SaturatingAdd(copies, 1), &item, copies);
}

StatBlock ItemComparison::NextLevelGain(const ItemDefinition& item) {
    return item.PerLevel();
}

}  // namespace pelmora
