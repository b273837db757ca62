#pragma once

#include "core/stats/stat_block.h"

namespace pelmora {

namespace StatCurve {

/// The value that the game uses for a raw stat. The two speeds grow ever more slowly; the rest are linear.
double Effective(StatType stat, double raw);

/// `scale` x `raw`^`exponent`, a negative `raw` counting as 0.
double Power(double raw, double scale, double exponent);

}  // namespace StatCurve

namespace ArmorFormula {

/// Armour 100 halves the damage. Negative arguments count as 0.
double DamageTaken(double rawDamage, double armor);

}  // namespace ArmorFormula

/// Delays are seconds without a hit; shares are of the maximum health, per second.
namespace RegenRule {

inline constexpr double OutOfCombatDelay = 5.0;
inline constexpr double OutOfCombatShare = 0.03;
inline constexpr double EnemyDelay = 5.0;
inline constexpr double EnemyShare = 0.05;
inline constexpr double BossDelay = 3.0;
inline constexpr double BossShare = 0.2;

/// Health that the chef regains per second.
double PerSecond(double statRegen, double maxHealth, double secondsSinceHit);

/// Health that a monster regains per second.
double EnemyPerSecond(double maxHealth, double secondsSinceHit, bool boss);

}  // namespace RegenRule

}  // namespace pelmora
