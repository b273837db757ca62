/*
 * Computes each ability's strength from the rarity's number and builds its description from the
 * same functions, so the text follows the formulas. `AbilityTotals` receives values already
 * combined and applies the limits.
 */
#include "core/items/abilities.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/numeric.h"

namespace pelmora {

namespace {

// The formulas use the enumerator's own number, so reordering `Rarity` would change the strength
// of gear.
double Steps(Rarity rarity) {
    return static_cast<int>(rarity);
}

// The rule is a factor on damage taken, but the text shows the part removed: 0.98 reads as 2 %.
double DamageSpared(Rarity rarity) {
    return 1 - AbilityRules::DamageTakenFactor(rarity);
}

struct AbilityText {
    Ability ability;
    std::string_view name;
    std::string_view beforeShare;
    double (*share)(Rarity);
    std::string_view afterShare;
};

// The spaces around each share belong to these strings, as `Describe` joins the parts without
// separators.
constexpr AbilityText Texts[] = {
    {Ability::Crit, "Coup critique", " : ", AbilityRules::CritChance, " de chances de doubler un coup"},
    {Ability::LifeSteal, "Vol de vie", " : rend ", AbilityRules::LifeStealShare, " des dégâts en PV"},
    {Ability::Bleed, "Saignement", " : deux fois ", AbilityRules::BleedShare, " du coup juste après"},
    {Ability::Appetite, "Appétit", " : ", AbilityRules::SpiceBonus, " d'épices en plus"},
    {Ability::ThickSkin, "Peau dure", " : ", DamageSpared, " de dégâts reçus en moins"},
};

const AbilityText* TextOf(Ability ability) {
    const auto* found = std::ranges::find(Texts, ability, &AbilityText::ability);
    // An ability without a row gives null, which `Name` and `Describe` turn into empty text.
    return found == std::end(Texts) ? nullptr : found;
}

}  // namespace

double AbilityRules::CritChance(Rarity rarity) {
    // A rarity numbered 3 gives 0.08 + 0.06, a chance of 14 %.
    return 0.08 + 0.02 * Steps(rarity);
}

double AbilityRules::LifeStealShare(Rarity rarity) {
    return 0.01 * (Steps(rarity) + 1);
}

double AbilityRules::BleedShare(Rarity rarity) {
    return 0.04 + 0.02 * Steps(rarity);
}

double AbilityRules::SpiceBonus(Rarity rarity) {
    return 0.04 + 0.02 * Steps(rarity);
}

double AbilityRules::DamageTakenFactor(Rarity rarity) {
    return 1 - (0.02 + 0.01 * Steps(rarity));
}

std::string_view AbilityRules::Name(Ability ability) {
    const AbilityText* text = TextOf(ability);
    return text ? text->name : "";
}

std::string AbilityRules::Percent(double share) {
    // Rounding to a whole number hides binary residue from the multiplication.
    return FixedText(RoundHalfEven(share * 100), 0) + " %";
}

std::string AbilityRules::Describe(Ability ability, Rarity rarity) {
    const AbilityText* text = TextOf(ability);
    if (!text) return {};
    return fmt::format("{}{}{}{}", text->name, text->beforeShare, Percent(text->share(rarity)),
                       text->afterShare);
}

// Critical chance and life steal have a ceiling, but damage taken has a floor, because there a
// lower factor is the stronger one. Bleed and spices pass through without a limit.
AbilityTotals::AbilityTotals(double critChance, double lifeStealShare, double bleedShare, double spiceBonus,
                             double damageTakenFactor)
    : _critChance(std::min(CritCap, critChance)),
      _lifeStealShare(std::min(LifeStealCap, lifeStealShare)),
      _bleedShare(bleedShare),
      _spiceBonus(spiceBonus),
      _damageTakenFactor(std::max(DamageTakenFloor, damageTakenFactor)) {}

}  // namespace pelmora
