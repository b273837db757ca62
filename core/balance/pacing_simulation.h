#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/balance/balance_curve.h"
#include "core/balance/equipment_simulation.h"
#include "core/chests/subtractive_random.h"
#include "core/items/item_definition.h"
#include "core/zones/zone_id.h"

namespace pelmora {

class Equipment;
class PlayerStats;
class Upgrades;

/// A designer's tool, which the game never calls: plays the game from a new save through the rules, day by
/// day, as a player who eats a set share of what the spawners offer each day, spends no diamonds, buys
/// upgrades with his spices and wears the best of what he owns. It tells on which day each tier opens.
namespace PacingSimulation {

/// The share of each day's kills that the player takes.
inline constexpr double Efficiency = EquipmentSimulation::Efficiency;
inline constexpr double StepDays = 1.0 / 96;
/// A fight that lasts longer is one that the player gives up.
inline constexpr double LongestFightSeconds = 180;

/// A kind of monster as its record has it.
struct Monster {
    std::string Name;  ///< The record's own, which sets its weakness.
    SpawnRank Rank = SpawnRank::Normal;
    double Health = 1;
    double Damage = 0;  ///< Of one bite; 0 or less for one that does not fight.
    double AttackInterval = 1;
    StatBlock Gains;
    int Tier = 1;                    ///< Whose spices it pays.
    std::vector<std::string> Drops;  ///< What it may drop where it lives.
    double DropChance = 1;
};

struct Spawner {
    Monster Kind;
    int MaxAlive = 1;
};

struct Island {
    ZoneId Zone = ZoneId::Potager;
    std::vector<Spawner> Spawners;
};

struct World {
    StatBlock BaseStats;
    std::vector<ItemDefinition> Items;  ///< The whole catalogue, zone variants included.
    std::string StarterItem;
    std::vector<Island> Islands;
};

/// The chef as he walks into a tier.
struct Arrival {
    std::optional<double> Day;  ///< Never reached, when empty.
    double Health = 0;
    double SwingDamage = 0;  ///< Extra arms included.
    double KillDamage = 0;   ///< The permanent gains of damage.
    double GearDamage = 0;   ///< The damage bonus of what he wears.
    double AttackSpeed = 0;
    double Armor = 0;
};

struct Pace {
    std::array<Arrival, BalanceCurve::TierCount> Tiers;  ///< By tier - 1; the first is day 0.
    std::optional<double> LastBossDay;                   ///< When the boss of the last tier was first eaten.
    double Days = 0;                                     ///< Played.
    long Kills = 0;
    double FightingHours = 0;  ///< Fighting and resting, over all the days played.
};

struct Fight {
    bool Won = false;
    double Seconds = 0;
    double HealthLeft = 0;
};

/// One monster against the chef at full health, who stands and trades blows with it until one of them
/// falls or the fight has lasted too long.
Fight Duel(const PlayerStats& stats, const Equipment& equipment, const Upgrades& upgrades,
           const Monster& monster, SubtractiveRandom& random);

/// Plays from a new save until the last tier's boss is eaten or `lastDay` has passed. The seed draws the
/// drops and the critical hits.
Pace Play(const World& world, double lastDay, std::int32_t seed);

/// The day table, a line per tier, for reading.
std::string Table(const Pace& pace);

}  // namespace PacingSimulation

}  // namespace pelmora
