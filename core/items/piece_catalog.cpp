/*
 * Holds the base pieces and builds four variants of them for each zone: two weapons, a hat and an
 * armour. `BuildVariants` walks the zones with a turn counter that picks models and abilities from
 * fixed lists, and `MakeVariant` adds the scales, tint and suffix of the zone. The result is built
 * once and then searched by id or by zone. Base pieces and variants are looked up separately,
 * which is how `CopiesPerDrop` and `AbilityOf` tell them apart.
 */
#include "core/items/piece_catalog.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "core/balance/balance_curve.h"

namespace pelmora::PieceCatalog {

namespace {

// Hats and armours leave `damagePerLevel` at 0.
struct BaseModel {
    std::string_view id;
    Ability ability;
    double damagePerLevel = 0;
    bool feminine = false;  ///< Its name takes the feminine adjective.
};

constexpr BaseModel BaseModels[] = {
    {.id = "couteau_cuisine", .ability = Ability::Crit, .damagePerLevel = 2},
    {.id = "fouet", .ability = Ability::Bleed, .damagePerLevel = 1},
    {.id = "rouleau", .ability = Ability::LifeSteal, .damagePerLevel = 5},
    {.id = "couteau_chef", .ability = Ability::Crit, .damagePerLevel = 8},
    {.id = "attendrisseur", .ability = Ability::Bleed, .damagePerLevel = 14},
    {.id = "hachoir", .ability = Ability::LifeSteal, .damagePerLevel = 16},
    {.id = "toque", .ability = Ability::Appetite, .feminine = true},
    {.id = "toque_doree", .ability = Ability::Appetite, .feminine = true},
    {.id = "casque_marmite", .ability = Ability::Appetite},
    {.id = "tablier", .ability = Ability::ThickSkin},
    {.id = "veste_chef", .ability = Ability::ThickSkin, .feminine = true},
    {.id = "planche_plastron", .ability = Ability::ThickSkin, .feminine = true},
};

// The zones take their models from these lists in turn. Saves hold the ids that result: keep the order.
constexpr std::string_view WeaponModels[] = {"rouleau",       "couteau_chef", "hachoir",
                                             "attendrisseur", "fouet",        "couteau_cuisine"};
// Every name in the model lists must also be in `BaseModels`, as `MakeVariant` uses the result of
// `FindBase` unchecked.
constexpr std::string_view HatModels[] = {"toque", "toque_doree", "casque_marmite"};
constexpr std::string_view ArmorModels[] = {"tablier", "veste_chef", "planche_plastron"};
constexpr Ability WeaponAbilities[] = {Ability::Crit, Ability::LifeSteal, Ability::Bleed};

struct ZoneStyle {
    ZoneId zone;
    std::string_view masculine;
    std::string_view feminine;
    Rarity rarity;
    std::array<float, 3> tint;
};

// A zone's position is its turn, so inserting or moving a row changes the models, and thus the
// ids, of the zones after it.
constexpr ZoneStyle Zones[] = {
    {ZoneId::Foret, "des bois", "des bois", Rarity::Uncommon, {0.45f, 0.85f, 0.45f}},
    {ZoneId::Glace, "givré", "givrée", Rarity::Rare, {0.60f, 0.82f, 1.00f}},
    {ZoneId::Bonbons, "sucré", "sucrée", Rarity::Rare, {1.00f, 0.60f, 0.82f}},
    {ZoneId::Cimetiere, "maudit", "maudite", Rarity::Epic, {0.62f, 0.45f, 0.80f}},
    {ZoneId::Sable, "du désert", "du désert", Rarity::Epic, {0.98f, 0.82f, 0.45f}},
    {ZoneId::Lave, "ardent", "ardente", Rarity::Legendary, {1.00f, 0.42f, 0.22f}},
};

// Must equal the number of `add` calls per zone in `BuildVariants`, since `VariantsOf` cuts its
// span by it.
constexpr std::size_t VariantsPerZone = 4;
// Half the weapon list, so a zone's two weapons differ, and over six zones each model comes up
// once as first and once as second.
constexpr int SecondWeaponOffset = 3;
constexpr double ArmorBoost = 2;
constexpr int NormalCopies = 3;
constexpr int EliteCopies = 10;
constexpr int BossCopies = 25;

template <class Value, std::size_t Size>
Value InTurn(const Value (&values)[Size], int turn) {
    // Wraps round: turn 7 in a list of 6 gives index 1.
    return values[static_cast<std::size_t>(turn) % Size];
}

const BaseModel* FindBase(std::string_view id) {
    const auto* found = std::ranges::find(BaseModels, id, &BaseModel::id);
    return found == std::end(BaseModels) ? nullptr : found;
}

PieceVariant MakeVariant(const ZoneStyle& style, std::string_view model, EquipmentSlot slot,
                         Ability ability) {
    const int tier = BalanceCurve::Tier(style.zone);
    // The rarity's value is the index, so the table must follow the order of the enumeration.
    const double rarityFactor = RarityFactor[static_cast<std::size_t>(style.rarity)];
    const auto scale = [&](StatType stat) {
        return BalanceCurve::GainMultiplier(tier, stat) * rarityFactor * PowerFactor;
    };
    // The tier is part of the id, so a zone whose tier changes gets new ids. Weapons scale their
    // main stat by damage gain, hats and armours by health gain; armour has its own scale, doubled
    // by `ArmorBoost`.
    return {.Id = fmt::format("{}_z{}", model, tier),
            .BaseId = model,
            .Zone = style.zone,
            .Slot = slot,
            .Rarity = style.rarity,
            .StatScale = scale(slot == EquipmentSlot::Weapon ? StatType::Damage : StatType::Health),
            .ArmorScale = scale(StatType::Armor) * ArmorBoost,
            .Ability = ability,
            .Tint = style.tint,
            .Suffix = FindBase(model)->feminine ? style.feminine : style.masculine};
}

std::vector<PieceVariant> BuildVariants() {
    std::vector<PieceVariant> variants;
    for (int turn = 0; const ZoneStyle& style : Zones) {
        const auto add = [&](std::string_view model, EquipmentSlot slot, Ability ability) {
            variants.push_back(MakeVariant(style, model, slot, ability));
        };
        add(InTurn(WeaponModels, turn), EquipmentSlot::Weapon, WeaponAbility(turn));
        // The ability moves on by one, so the two weapons of a zone differ in it too. The first
        // zone gets "rouleau" with `Crit` and "attendrisseur" with `LifeSteal`. These abilities
        // replace the ones in `BaseModels`.
        add(InTurn(WeaponModels, turn + SecondWeaponOffset), EquipmentSlot::Weapon, WeaponAbility(turn + 1));
        add(InTurn(HatModels, turn), EquipmentSlot::Head, Ability::Appetite);
        add(InTurn(ArmorModels, turn), EquipmentSlot::Body, Ability::ThickSkin);
        ++turn;
    }
    return variants;
}

}  // namespace

std::span<const std::string_view> BaseIds() {
    // Static, so that the returned span outlives the call.
    static constexpr auto Ids = [] {
        std::array<std::string_view, std::size(BaseModels)> ids;
        std::ranges::transform(BaseModels, ids.begin(), &BaseModel::id);
        return ids;
    }();
    return Ids;
}

// Knows base models only: the id of a variant gives 0, as does an unknown one.
double BaseDamagePerLevel(std::string_view modelId) {
    const BaseModel* model = FindBase(modelId);
    return model ? model->damagePerLevel : 0;
}

std::span<const PieceVariant> Variants() {
    // Built on the first call and not changed afterwards, so the spans and pointers handed out
    // stay valid while the program runs.
    static const std::vector<PieceVariant> variants = BuildVariants();
    return variants;
}

const PieceVariant* Variant(std::string_view id) {
    const auto variants = Variants();
    const auto found = std::ranges::find(variants, id, &PieceVariant::Id);
    return found == variants.end() ? nullptr : &*found;
}

std::span<const PieceVariant> VariantsOf(ZoneId zone) {
    const auto variants = Variants();
    const auto first = std::ranges::find(variants, zone, &PieceVariant::Zone);
    // Relies on a zone's variants lying next to each other, as `BuildVariants` adds them. A zone
    // without variants gives an empty span.
    return {first, first == variants.end() ? 0 : VariantsPerZone};
}

int CopiesPerDrop(std::string_view pieceId, SpawnRank rank) {
    // The rank matters for variants only; a base piece or an unknown id counts one copy.
    return Variant(pieceId) ? ByRank(rank, NormalCopies, EliteCopies, BossCopies) : 1;
}

Ability AbilityOf(std::string_view pieceId) {
    // Base ids have no zone suffix, so an id matches at most one of the two tables.
    if (const BaseModel* model = FindBase(pieceId)) return model->ability;
    const PieceVariant* variant = Variant(pieceId);
    return variant ? variant->Ability : Ability::None;
}

Ability WeaponAbility(int index) {
    return InTurn(WeaponAbilities, index);
}

}  // namespace pelmora::PieceCatalog
