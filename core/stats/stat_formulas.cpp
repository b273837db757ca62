/*
 * Turns raw stats into the figures used for speed, damage and regeneration. Each function is pure:
 * the result depends on the arguments alone, so callers must pass the current time since the last
 * hit themselves.
 */
#include "core/stats/stat_formulas.h"

#include <algorithm>
#include <cmath>

namespace pelmora {

namespace {
constexpr double BaseAttackSpeed = 1;
constexpr double AttackSpeedExponent = 0.25;
constexpr double BaseMoveSpeed = 4;
constexpr double MoveSpeedExponent = 0.115;
constexpr double ArmorThatHalves = 100;
}  // namespace

double StatCurve::Effective(StatType stat, double raw) {
    switch (stat) {
        case StatType::AttackSpeed: return Power(raw, BaseAttackSpeed, AttackSpeedExponent);
        case StatType::MoveSpeed: return Power(raw, BaseMoveSpeed, MoveSpeedExponent);
        default: return raw;
    }
}

double StatCurve::Power(double raw, double scale, double exponent) {
    // The clamp has to come first: a negative base with a fractional exponent gives NaN. A raw
    // attack speed of 16 gives 16^0.25 x 1 = 2.
    return std::pow(std::max(0.0, raw), exponent) * scale;
}

double ArmorFormula::DamageTaken(double rawDamage, double armor) {
    const double protection = std::max(0.0, armor);
    // Armour 300 leaves 1 - 300 / 400 = a quarter of the damage. The divisor is at least 100, so
    // it is never zero.
    return std::max(0.0, rawDamage) * (1 - protection / (protection + ArmorThatHalves));
}

double RegenRule::PerSecond(double statRegen, double maxHealth, double secondsSinceHit) {
    // The stat part flows even in combat; with 2 from stats and 1000 health, 5 s without a hit
    // raises it to 2 + 30 = 32.
    return statRegen + (secondsSinceHit >= OutOfCombatDelay ? maxHealth * OutOfCombatShare : 0);
}

double RegenRule::EnemyPerSecond(double maxHealth, double secondsSinceHit, bool boss) {
    if (boss) return secondsSinceHit >= BossDelay ? maxHealth * BossShare : 0;
    return secondsSinceHit >= EnemyDelay ? maxHealth * EnemyShare : 0;
}

}  // namespace pelmora
