/*
 * Works out damage types from identifiers alone and keeps no state. A weapon is reduced to its
 * base model, while a monster's identifier is searched for word fragments. The weakness found
 * there also settles the resistance, and both together give the multiplier of a strike.
 */
#include "core/combat/damage_types.h"

#include <algorithm>
#include <span>
#include <string>

#include "base/text.h"
#include "core/items/piece_catalog.h"

namespace pelmora {

namespace {

// Fragments must be in lower case, because `WeakTo` lowers the identifier before it searches.
constexpr std::string_view BluntWeak[] = {
    "coco",    "coconut", "acorn", "chestnut", "cone",     "candycane", "chocolatebar", "weddingcake", "club",
    "grenade", "pumpkin", "stag",  "marmite",  "barbecue", "snowman",   "pasteque",     "ananas"};

constexpr std::string_view PierceWeak[] = {
    "cupcake",  "macaron",   "marshmallow", "eclair", "gummybear", "cep",      "amanita", "mushroom",
    "cherry",   "raspberry", "blueberry",   "nigiri", "maki",      "dumpling", "tempura", "skewer",
    "saucisse", "hotdog",    "fries",       "ramen",  "kebab",     "donut"};

bool ContainsAny(std::string_view text, std::span<const std::string_view> fragments) {
    return std::ranges::any_of(fragments,
                               [&](std::string_view fragment) { return Contains(text, fragment); });
}

bool IsBluntModel(std::string_view modelId) {
    return modelId == "rouleau" || modelId == "attendrisseur";
}

// The three types form a cycle, so a resistance never equals the weakness it comes from.
DamageType ResistanceThatGoesWith(DamageType weakness) {
    switch (weakness) {
        case DamageType::Slash: return DamageType::Blunt;
        case DamageType::Blunt: return DamageType::Pierce;
        default: return DamageType::Slash;
    }
}

}  // namespace

DamageType DamageTypes::OfWeapon(std::string_view itemId) {
    const PieceVariant* variant = PieceCatalog::Variant(itemId);
    // An identifier that the catalogue has no variant for is taken as the model itself.
    const std::string_view model = variant ? variant->BaseId : itemId;
    if (model == "fouet" || model == "couteau_chef") return DamageType::Pierce;
    // Slash is the fallback, for unknown weapons too.
    return IsBluntModel(model) ? DamageType::Blunt : DamageType::Slash;
}

std::string_view DamageTypes::Name(DamageType type) {
    switch (type) {
        case DamageType::Pierce: return "Perçant";
        case DamageType::Blunt: return "Contondant";
        default: return "Tranchant";
    }
}

DamageType DamageTypes::WeakTo(std::string_view enemyId) {
    const std::string id = ToLower(enemyId);
    // Blunt is tested first, so it wins when an identifier holds fragments from both lists. With
    // none from either, the weakness is Slash.
    if (ContainsAny(id, BluntWeak)) return DamageType::Blunt;
    return ContainsAny(id, PierceWeak) ? DamageType::Pierce : DamageType::Slash;
}

DamageType DamageTypes::ResistsOf(std::string_view enemyId) {
    return ResistanceThatGoesWith(WeakTo(enemyId));
}

// A strike of 10 becomes 15 against the weakness, 7 against the resistance and 10 otherwise. The
// weakness is looked up once and serves both tests.
double DamageTypes::Multiplier(std::string_view enemyId, DamageType type) {
    const DamageType weakness = WeakTo(enemyId);
    if (type == weakness) return WeakMultiplier;
    return type == ResistanceThatGoesWith(weakness) ? ResistMultiplier : 1.0;
}

// The sound can differ from the damage: `couteau_chef` pierces but swings as a blade.
SwingKind SwingKinds::ForWeapon(std::string_view itemId) {
    if (itemId == "fouet") return SwingKind::Whisk;
    return IsBluntModel(itemId) ? SwingKind::Blunt : SwingKind::Blade;
}

}  // namespace pelmora
