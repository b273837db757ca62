#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "core/balance/ranks.h"
#include "core/economy/upgrade_tree.h"

namespace pelmora {

/// The player's spices, the levels that they have bought in the tree, and what those levels give.
class Upgrades {
public:
    static constexpr double SpiceTierGrowth = 1.6;

    /// The share of the chef's damage that the assistant deals before any upgrade.
    static constexpr double BasePetDamageShare = 0.10;

    /// Restores a save: unknown nodes are dropped, the balance and the levels brought within their limits.
    explicit Upgrades(std::int64_t spices = 0, const std::map<std::string, int>& levels = {});

    /// The factor on the spices found in a tier.
    static double ZoneSpiceFactor(int tier);

    /// Whether the assistant attacks monsters of that rank.
    static bool PetTargets(EnemyRankKind rank, bool elitePass);

    std::int64_t Spices() const { return _spices; }
    int Level(std::string_view id) const;
    const std::map<std::string, int, std::less<>>& Export() const { return _levels; }

    bool Unlocked(const UpgradeNode& node) const;
    bool Maxed(const UpgradeNode& node) const;
    std::int64_t CostOf(const UpgradeNode& node) const;
    bool CanBuy(const UpgradeNode& node) const;
    bool Buy(std::string_view id);

    /// Ignores an amount that is not positive.
    void Add(std::int64_t amount);

    /// The spices of one defeated monster, at least one, for the caller to `Add`. The fraction left over goes
    /// to the next drop.
    std::int64_t Drop(EnemyRankKind rank, int tier);

    double SpiceMultiplier() const;

    /// The effect of all the levels bought of one kind.
    double Sum(UpgradeKind kind) const;

    /// The extra share of a stat: 0.12 for +12 %.
    double StatPercent(StatType stat) const;

    /// The extra share of a monster's chance to drop an item.
    double LootBonus() const { return Sum(UpgradeKind::LootChance); }

    bool HasPet() const { return Level(UpgradeTree::Pet) > 0; }

    /// The share of the chef's damage that the assistant deals.
    double PetDamageShare() const;
    double PetSpeedMultiplier() const { return 1 + Sum(UpgradeKind::PetSpeed); }
    int ExtraArms() const;

    /// The balance or a level has changed.
    Signal<> Changed;

    /// What boosters and gear multiply spices by; 1 while it is not set.
    std::function<double()> ExternalSpiceMultiplier;

private:
    double EffectOf(const UpgradeNode& node) const { return node.PerLevel * Level(node.Id); }

    std::map<std::string, int, std::less<>> _levels;
    std::int64_t _spices;
    double _spiceCarry = 0;
};

}  // namespace pelmora
