#pragma once

/// A designer's tool, which the game never calls: on a given day of play, how much of the chef's damage
/// comes from kills, and how much from the best zone weapon.
namespace pelmora::EquipmentSimulation {

/// The share of a full day's potential that a player realises.
inline constexpr double Efficiency = 0.25;
inline constexpr double CopiesPerDayPerPiece = 25.0;

/// In the first tier.
inline constexpr double DamageGainPerFullDay = 259.5;

/// The days spent in a tier by `day`, for a player who keeps to the target days.
double DaysIn(int tier, double day);

double KillDamageGains(double day);

/// 0 until a day has been spent in a zone that drops weapons of its own.
double DamageBonusOfBestWeapon(double day);

}  // namespace pelmora::EquipmentSimulation
