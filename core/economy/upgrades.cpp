/*
 * Holds the spice balance and the bought levels, and derives bonuses from them on request, so
 * there are no cached totals to refresh. A purchase goes through `CanBuy`, then changes balance
 * and level together before `Changed` is raised. `Drop` only computes a reward: the balance moves
 * when the caller passes it to `Add`.
 */
#include "core/economy/upgrades.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace pelmora {

namespace {

constexpr double NormalSpices = 1;
constexpr double EliteSpices = 5;
constexpr double BossSpices = 25;

/// Keeps a sum such as 2.9999999999 from losing a spice.
constexpr double DropEpsilon = 1e-9;

}  // namespace

Upgrades::Upgrades(std::int64_t spices, const std::map<std::string, int>& levels)
    : _spices(std::max<std::int64_t>(0, spices)) {
    for (const auto& [id, level] : levels) {
        const UpgradeNode* node = UpgradeTree::Find(id);
        // Levels of zero or less are left out, which `Level` reads as 0 anyway.
        if (node && level > 0) _levels.emplace(id, std::min(level, node->MaxLevel));
    }
}

double Upgrades::ZoneSpiceFactor(int tier) {
    // Tier 1 and anything below give 1; tier 3 gives 1.6 squared, 2.56.
    return std::pow(SpiceTierGrowth, std::max(1, tier) - 1);
}

bool Upgrades::PetTargets(EnemyRankKind rank, bool elitePass) {
    return rank == EnemyRankKind::Normal || elitePass;
}

int Upgrades::Level(std::string_view id) const {
    const auto found = _levels.find(id);
    return found == _levels.end() ? 0 : found->second;
}

bool Upgrades::Unlocked(const UpgradeNode& node) const {
    return !node.Requires || Level(*node.Requires) > 0;
}

bool Upgrades::Maxed(const UpgradeNode& node) const {
    return Level(node.Id) >= node.MaxLevel;
}

std::int64_t Upgrades::CostOf(const UpgradeNode& node) const {
    return node.CostAt(Level(node.Id));
}

bool Upgrades::CanBuy(const UpgradeNode& node) const {
    return Unlocked(node) && !Maxed(node) && _spices >= CostOf(node);
}

bool Upgrades::Buy(std::string_view id) {
    const UpgradeNode* node = UpgradeTree::Find(id);
    if (!node || !CanBuy(*node)) return false;
    // The cost depends on the current level, so it must be taken before the level goes up.
    _spices -= CostOf(*node);
    ++_levels[std::string(id)];
    Changed.Raise();
    return true;
}

void Upgrades::Add(std::int64_t amount) {
    if (amount <= 0) return;
    _spices = SaturatingAdd(_spices, amount);
    Changed.Raise();
}

std::int64_t Upgrades::Drop(EnemyRankKind rank, int tier) {
    const double base = ByRank(rank, NormalSpices, EliteSpices, BossSpices);
    // At tier 2 with no bonus, a normal monster is worth 1.6: the first drop pays 1 and carries
    // 0.6, the next makes 2.2, pays 2 and carries 0.2.
    const double exact = base * ZoneSpiceFactor(tier) * SpiceMultiplier() + _spiceCarry;
    const double whole = std::max(1.0, std::floor(exact + DropEpsilon));
    // The minimum of one or the epsilon can lift `whole` above `exact`; the carry is then 0, never
    // a debt.
    _spiceCarry = exact > whole ? exact - whole : 0;
    return SaturatingCast<std::int64_t>(whole);
}

double Upgrades::SpiceMultiplier() const {
    // Tree bonuses add up among themselves, then multiply the external factor: 0.2 from the tree
    // and 2 from outside give 2.4.
    return (1 + Sum(UpgradeKind::SpiceGain)) * (ExternalSpiceMultiplier ? ExternalSpiceMultiplier() : 1);
}

double Upgrades::Sum(UpgradeKind kind) const {
    double sum = 0;
    for (const UpgradeNode& node : UpgradeTree::Nodes()) {
        if (node.Kind == kind) sum += EffectOf(node);
    }
    return sum;
}

double Upgrades::StatPercent(StatType stat) const {
    double sum = 0;
    for (const UpgradeNode& node : UpgradeTree::Nodes()) {
        // The kind must be tested too, since nodes of other kinds still hold the default `Stat`,
        // Damage.
        if (node.Kind == UpgradeKind::StatPercent && node.Stat == stat) sum += EffectOf(node);
    }
    return sum;
}

double Upgrades::PetDamageShare() const {
    return BasePetDamageShare + Sum(UpgradeKind::PetPower);
}

int Upgrades::ExtraArms() const {
    return Level(UpgradeTree::Arm3) + Level(UpgradeTree::Arm4);  // each has a single level
}

}  // namespace pelmora
