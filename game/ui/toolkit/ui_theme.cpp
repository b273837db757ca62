/*
 * Maps game values to their looks: stats and rarities through tables indexed by enum value,
 * equipment slots through a few tests. The two LookOf overloads do the range check, and the stat
 * and rarity methods pick one field of the row they return. StatIcon and SlotIcon give pictures of
 * this theme, which may be empty, while StatUiIcon takes a generated icon.
 */
#include "game/ui/toolkit/ui_theme.h"

#include "core/items/equipment.h"
#include "game/ui/toolkit/ui_icons.h"

namespace pelmora {

namespace {

struct StatLook {
    Color color;
    Ref<Sprite> UiTheme::*picture;
    UiIcon icon;
};

// The rows must follow the order of StatType. A missing last row would still compile but leave a
// null picture pointer, which StatIcon would follow.
constexpr std::array<StatLook, StatBlock::Count> StatLooks = {{
    {{1, 0.42f, 0.42f}, &UiTheme::heart, UiIcon::Heart},
    {{1, 0.63f, 0.30f}, &UiTheme::sword, UiIcon::Blade},
    {{1, 0.88f, 0.35f}, &UiTheme::timer, UiIcon::Bolt},
    {{0.45f, 0.85f, 1}, &UiTheme::speed, UiIcon::Shoe},
    {{0.5f, 0.95f, 0.5f}, &UiTheme::flask, UiIcon::Flask},
    {{0.75f, 0.80f, 0.95f}, &UiTheme::shield, UiIcon::Shield},
}};
constexpr StatLook UnknownStatLook = {Colors::White, &UiTheme::star, UiIcon::Star};

struct RarityLook {
    Color color;
    std::string_view name;
};

constexpr std::array<RarityLook, RarityCount> RarityLooks = {{
    {{0.79f, 0.76f, 0.71f}, "Commun"},
    {UiTheme::Basil, "Peu commun"},
    {{0.24f, 0.56f, 0.91f}, "Rare"},
    {{0.65f, 0.37f, 0.88f}, "Épique"},
    {UiTheme::Mustard, "Légendaire"},
}};

const StatLook& LookOf(StatType stat) {
    // A negative value would turn into a huge index and so also get the star.
    const auto index = static_cast<std::size_t>(stat);
    return index < StatLooks.size() ? StatLooks[index] : UnknownStatLook;
}

const RarityLook& LookOf(Rarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    return index < RarityLooks.size() ? RarityLooks[index] : RarityLooks.front();
}

}  // namespace

const Ref<Sprite>& UiTheme::StatIcon(StatType stat) const {
    return this->*LookOf(stat).picture;
}

const Ref<Sprite>& UiTheme::SlotIcon(EquipmentSlot slot) const {
    // Extra weapon slots share the sword; slots other than these and the head show the shield.
    if (slot == EquipmentSlot::Weapon || Equipment::IsExtraWeaponSlot(slot)) return sword;
    return slot == EquipmentSlot::Head ? crown : shield;
}

const Ref<Sprite>& UiTheme::StatUiIcon(StatType stat) {
    return UiIcons::Get(LookOf(stat).icon);
}

Color UiTheme::StatColor(StatType stat) {
    return LookOf(stat).color;
}

Color UiTheme::RarityColor(Rarity rarity) {
    return LookOf(rarity).color;
}

std::string_view UiTheme::RarityName(Rarity rarity) {
    return LookOf(rarity).name;
}

}  // namespace pelmora
