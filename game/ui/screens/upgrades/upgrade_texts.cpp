/*
 * Words the upgrade tree's labels and its detail card from a node, its level and the state of the
 * upgrades. `Name` shares the level text of `Level`, and `Effect` puts together a `ShareWording`
 * with percentages. `Status` and `BuyCaption` ask `Upgrades` about the lock, the maximum and the
 * price. Nothing is kept between calls.
 */
#include "game/ui/screens/upgrades/upgrade_texts.h"

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/numeric.h"
#include "base/text.h"
#include "core/economy/upgrades.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora::UpgradeTexts {

namespace {

bool HasLevels(const UpgradeNode& node) {
    return node.MaxLevel > 1;
}

/// `prefix` comes before both shares, and `suffix` after the present one only.
struct ShareWording {
    // Owned, since it may be a string made by `Capitalize`; the two views beside it point at
    // literals.
    std::string title;
    std::string_view prefix = "+";
    std::string_view suffix = {};
    double base = 0;
};

// Gives nothing for the kinds whose effect is not a share, for which `Effect` shows the node's own
// description.
std::optional<ShareWording> WordingOf(const UpgradeNode& node) {
    switch (node.Kind) {
        case UpgradeKind::StatPercent: return ShareWording{Capitalize(UiFactory::StatName(node.Stat))};
        case UpgradeKind::SpiceGain: return ShareWording{"Épices récoltées"};
        case UpgradeKind::LootChance: return ShareWording{"Chance de butin"};
        case UpgradeKind::PetSpeed: return ShareWording{"Vitesse de l'assistant"};
        case UpgradeKind::PetPower:
            return ShareWording{.title = "Dégâts de l'assistant",
                                .prefix = "",
                                .suffix = " des dégâts du chef",
                                .base = Upgrades::BasePetDamageShare};
        case UpgradeKind::Arm:
        case UpgradeKind::Pet: break;
    }
    return std::nullopt;
}

}  // namespace

// The noun agrees with the exact amount, not with the shortened number that is shown.
std::string Spices(std::int64_t amount) {
    return UiFactory::Number(static_cast<double>(amount))
        .append(" ")
        .append(CountNoun(amount, "épice", "épices"));
}

// Rounds to a whole percent, so 0.124 gives "12 %".
std::string Percent(double share) {
    return fmt::format("{} %", RoundToInt(static_cast<float>(share) * 100));
}

std::string Level(const UpgradeNode& node, int level) {
    if (HasLevels(node)) return fmt::format("{}/{}", level, node.MaxLevel);
    return level > 0 ? "OK" : "";
}

std::string Name(const UpgradeNode& node, int level) {
    if (HasLevels(node)) return fmt::format("{}   {}", node.Name, Level(node, level));
    return std::string(node.Name).append(level > 0 ? "   (acquis)" : "");
}

std::string Effect(const UpgradeNode& node, int level) {
    const std::optional<ShareWording> wording = WordingOf(node);
    if (!wording) return std::string(node.Description);

    // The share is counted from the base and not from the level before: with a base of 0 and a
    // `PerLevel` of 0.06, level 2 gives "+12 %" and the next line "+18 %".
    const auto shareAt = [&](int at) {
        return std::string(wording->prefix) + Percent(wording->base + node.PerLevel * at);
    };
    std::string text = fmt::format("{} : {}{}", wording->title, shareAt(level), wording->suffix);
    // Dropped at the last level, which has no next one.
    if (level < node.MaxLevel) text += "\nAu prochain niveau : " + shareAt(level + 1);
    return text;
}

// The lock is tested first, and a locked node must have a requirement that the tree can find, as
// its name is read here. The maximum comes before the price, so no cost is asked for a level that
// does not exist.
std::string Status(const UpgradeNode& node, const Upgrades& upgrades) {
    if (!upgrades.Unlocked(node))
        return fmt::format("Ouvre-la d'abord : « {} »", UpgradeTree::Find(*node.Requires)->Name);
    if (upgrades.Maxed(node)) return "Niveau maximum";
    // At a cost of 50 with 38 in hand, 12 are missing. Zero or less means that the node can be
    // paid for, and the line stays empty.
    const std::int64_t missing = upgrades.CostOf(node) - upgrades.Spices();
    return missing > 0 ? "Il te manque " + Spices(missing) : "";
}

// The price is shown on any open node below its maximum, even when there are too few spices;
// `Status` tells the shortfall.
std::string BuyCaption(const UpgradeNode& node, const Upgrades& upgrades) {
    if (upgrades.Maxed(node)) return "AU MAXIMUM";
    return upgrades.Unlocked(node) ? "ACHETER  ·  " + Spices(upgrades.CostOf(node)) : "FERMÉE";
}

}  // namespace pelmora::UpgradeTexts
