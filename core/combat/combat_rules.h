#pragma once

#include "core/balance/ranks.h"

/// Distances are in metres, shares are of the maximum health.
namespace pelmora::CombatRules {

inline constexpr double EnrageBelowShare = 0.5;
inline constexpr double CalmAboveShare = 0.9;
inline constexpr double EnrageDamageScale = 1.35;
inline constexpr double EnrageSpeedScale = 1.3;
inline constexpr double HeroReach = 2.3;
inline constexpr double CampHealRadius = 14.0;
inline constexpr double CampHealShare = 0.15;  ///< Per second.

/// Whether a monster is enraged after a change of health. It calms down only once it has nearly healed.
bool Enraged(bool wasEnraged, double health, double maxHealth);

double EnemyReach(EnemyRankKind rank);

/// Health that a camp gives back over `seconds`.
double CampHeal(double distanceToCamp, double maxHealth, double seconds);

}  // namespace pelmora::CombatRules
