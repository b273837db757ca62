/*
 * Turns an item's definition, its number of copies and the worn equipment into French rich text.
 * `Detail` joins the longest text from the others: `CompareWithWorn` chooses what the item is
 * measured against, `Compare` writes the result stat by stat, and `Describe` words the gain of one
 * more copy. Nothing is kept between calls, so a text is out of date as soon as the copies or the
 * worn items change.
 */
#include "game/ui/screens/bag/item_texts.h"

#include <cmath>

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/text.h"
#include "core/combat/damage_types.h"
#include "core/items/equipment.h"
#include "core/items/evolution_rules.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora::ItemTexts {

namespace {

using UiFactory::Number;
using UiFactory::StatName;

constexpr std::string_view Up = "#6FDC5A";
constexpr std::string_view Down = "#FF6B57";
constexpr std::string_view AbilityColor = "#FFD966";
constexpr std::string_view Dot = "  ·  ";

/// A smaller difference is only rounding.
constexpr double LeastChange = 1e-9;

std::string Change(double delta) {
    // An empty text leaves the stat's line without brackets, while a delta of -3 gives a red
    // "(−3)". The sign is written apart from the number, hence the absolute value below.
    if (std::abs(delta) <= LeastChange) return "";
    const bool gains = delta > 0;
    return fmt::format("   <color={}>({}{})</color>", gains ? Up : Down, gains ? "+" : "−",
                       Number(std::abs(delta)));
}

std::string CompareWithWorn(const ItemDefinition& item, const Equipment& equipment) {
    const int copies = equipment.LevelOf(item.Id());
    const StatBlock bonus = item.BonusAt(copies);
    const ItemDefinition* worn = equipment.ItemIn(item.Slot());
    // With nothing worn in the slot the whole bonus is a gain, so a stat of 5 reads "+5   (+5)".
    if (!worn) return Compare(bonus, bonus);
    // The item is the worn one, so its bonus stands alone, with no changes and no name to compare
    // with.
    if (worn->Id() == item.Id()) return Compare(bonus);
    return Compare(bonus, ItemComparison::Delta(item, copies, worn, equipment.LevelOf(worn->Id())),
                   worn->Name());
}

}  // namespace

std::string RarityLine(const ItemDefinition& item, int copies) {
    std::string line =
        fmt::format("{}{}évolution {}", UiTheme::RarityName(item.Rarity()), Dot, item.EvolutionOf(copies));
    if (item.Slot() == EquipmentSlot::Weapon)
        line.append(Dot).append(DamageTypes::Name(DamageTypes::OfWeapon(item.Id())));
    return ToUpper(line);
}

std::string CopiesLine(const ItemDefinition& item, int copies) {
    const auto [gathered, needed] = EvolutionRules::Progress(item.Rarity(), copies);
    const std::string count = CountText(copies, "copie", "copies");
    // A `needed` of 0 marks the last evolution, and returning here avoids naming a next one.
    if (needed == 0) return count + " · évolution maximale";
    return fmt::format("{} · {} / {} vers l'évolution {}", count, gathered, needed,
                       item.EvolutionOf(copies) + 1);
}

std::string Detail(const ItemDefinition& item, const Equipment& equipment) {
    const StatBlock nextCopy = ItemComparison::NextCopyGain(item, equipment.LevelOf(item.Id()));
    std::string text = CompareWithWorn(item, equipment) + "\nProchaine copie : " + Describe(nextCopy);
    if (item.Ability() != Ability::None) {
        text += fmt::format("\n<color={}>{}</color>", AbilityColor,
                            AbilityRules::Describe(item.Ability(), item.Rarity()));
    }
    return text;
}

std::string Compare(const StatBlock& bonus, const StatBlock& delta,
                    std::optional<std::string_view> wornName) {
    std::string text = wornName ? fmt::format("<size=30>Comparé à : {}</size>\n", *wornName) : "";
    for (const StatType stat : AllStats) {
        // A stat that the item lacks but the worn one gives still gets a line, since its delta is
        // a loss.
        if (bonus[stat] == 0 && delta[stat] == 0) continue;
        text += fmt::format("{}  <b>+{}</b>{}\n", Capitalize(StatName(stat)), Number(bonus[stat]),
                            Change(delta[stat]));
    }
    // The loop ends its lines with a newline; trimming the last one lets `Detail` add its own
    // without leaving a blank line.
    return std::string(Trim(text));
}

std::string Describe(const StatBlock& gain) {
    std::string text;
    for (const StatType stat : AllStats) {
        // Skipping zero and losses keeps the fixed "+" below true.
        if (gain[stat] <= 0) continue;
        text += fmt::format("{}+{} {}", text.empty() ? "" : Dot, Number(gain[stat]), StatName(stat));
    }
    return text;
}

}  // namespace pelmora::ItemTexts
