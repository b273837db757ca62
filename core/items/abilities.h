#pragma once

#include <string>
#include <string_view>

#include "core/items/item_kinds.h"

namespace pelmora {

/// The strength of one item's ability, and its texts.
namespace AbilityRules {

double CritChance(Rarity rarity);
double LifeStealShare(Rarity rarity);
double BleedShare(Rarity rarity);
double SpiceBonus(Rarity rarity);
double DamageTakenFactor(Rarity rarity);

/// Empty for `Ability::None`.
std::string_view Name(Ability ability);

/// 0.08 gives "8 %".
std::string Percent(double share);

/// The line on the item sheet; empty for `Ability::None`.
std::string Describe(Ability ability, Rarity rarity);

}  // namespace AbilityRules

/// The abilities of all that is worn, added up and capped.
class AbilityTotals {
public:
    static constexpr double CritCap = 0.75;
    static constexpr double LifeStealCap = 0.25;
    static constexpr double DamageTakenFloor = 0.5;

    static AbilityTotals None() { return {0, 0, 0, 0, 1}; }

    AbilityTotals(double critChance, double lifeStealShare, double bleedShare, double spiceBonus,
                  double damageTakenFactor);

    /// The chance that a strike does double damage.
    double CritChance() const { return _critChance; }

    /// The share of the damage dealt that heals the chef.
    double LifeStealShare() const { return _lifeStealShare; }

    /// The share of a strike that is dealt twice more, just after it.
    double BleedShare() const { return _bleedShare; }

    /// The extra share of spices.
    double SpiceBonus() const { return _spiceBonus; }
    double DamageTakenFactor() const { return _damageTakenFactor; }

    bool operator==(const AbilityTotals&) const = default;

private:
    double _critChance;
    double _lifeStealShare;
    double _bleedShare;
    double _spiceBonus;
    double _damageTakenFactor;
};

}  // namespace pelmora
