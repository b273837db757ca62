#pragma once

#include "base/signal.h"
#include "core/stats/stat_block.h"

namespace pelmora {

class Equipment;
class Upgrades;

/// The chef's stat sheet: base values, permanent gains and worn gear, boosted by the upgrades.
class PlayerStats {
public:
    /// `equipment` and `upgrades` may be null; otherwise they must be alive whenever a stat is read.
    PlayerStats(const StatBlock& baseStats, const StatBlock& gains, const Equipment* equipment,
                const Upgrades* upgrades);
    PlayerStats(const PlayerStats&) = delete;
    PlayerStats& operator=(const PlayerStats&) = delete;

    /// The stat before its curve.
    double Raw(StatType stat) const;

    /// The value that the game uses.
    double Get(StatType stat) const;

    StatBlock Gains() const { return _gains; }

    /// Raises an argument error, and changes nothing, when a value is negative.
    void AddGains(const StatBlock& delta);

    Signal<> Changed;

private:
    StatBlock _base;
    StatBlock _gains;
    StatBlock _bonus;  ///< Of the worn gear, kept up to date since stats are read every frame.
    const Upgrades* _upgrades;
    Connection _onUpgradesChanged;
    Connection _onEquipmentChanged;
};

/// The one way in for permanent gains, whether from a monster, a chest or the shop.
class ProgressionService {
public:
    explicit ProgressionService(PlayerStats& stats) : _stats(stats) {}

    void OnEnemyKilled(StatBlock gains);

    /// The gains that have just been added.
    Signal<const StatBlock&> Killed;

private:
    PlayerStats& _stats;
};

}  // namespace pelmora
