/*
 * Adds base values, gains and gear, applies the upgrade boost and then the stat's curve. The gear
 * bonus is cached and refreshed by a signal, while the boost is looked up on each read.
 */
#include "core/stats/player_stats.h"

#include "core/economy/upgrades.h"
#include "core/errors.h"
#include "core/items/equipment.h"
#include "core/stats/stat_formulas.h"

namespace pelmora {

PlayerStats::PlayerStats(const StatBlock& baseStats, const StatBlock& gains, const Equipment* equipment,
                         const Upgrades* upgrades)
    : _base(baseStats), _gains(gains), _upgrades(upgrades) {
    if (upgrades) _onUpgradesChanged = upgrades->Changed.Connect([this] { Changed.Raise(); });
    if (!equipment) return;
    _bonus = equipment->Bonus();
    _onEquipmentChanged = equipment->Changed.Connect([this, equipment] {
        // Refreshed before the signal, so that listeners do not read the old gear.
        _bonus = equipment->Bonus();
        Changed.Raise();
    });
}

double PlayerStats::Raw(StatType stat) const {
    const double boost = _upgrades ? _upgrades->StatPercent(stat) : 0;
    // The boost is a fraction: (100 + 20 + 30) * (1 + 0.1) = 165.
    return (_base[stat] + _gains[stat] + _bonus[stat]) * (1 + boost);
}

double PlayerStats::Get(StatType stat) const {
    return StatCurve::Effective(stat, Raw(stat));
}

void PlayerStats::AddGains(const StatBlock& delta) {
    if (delta.HasNegative())
        throw ArgumentError("Les gains permanents ne peuvent pas être négatifs.", "delta");
    _gains.AddInPlace(delta);
    Changed.Raise();
}

void ProgressionService::OnEnemyKilled(StatBlock gains) {
    // If this throws, `Killed` is not raised.
    _stats.AddGains(gains);
    Killed.Raise(gains);
}

}  // namespace pelmora
