/*
 * Builds a square button out of layered images and dresses it for one item at a time. `Create`
 * makes the frame and then the marks, after which `Show` may be called again whenever the content
 * changes. What it displays turns on whether the item is found, that is, given and owned at least
 * once. `SetSelected` works apart from this, on the rim and the scale, so a tile stays selected
 * when its item changes.
 */
#include "game/ui/item_tile.h"

#include <fmt/core.h>

#include "base/numeric.h"
#include "core/combat/damage_types.h"
#include "core/items/equipment.h"
#include "core/items/evolution_rules.h"
#include "game/play/data/item_asset.h"
#include "game/play/data/piece_factory.h"
#include "game/ui/toolkit/press_scale.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_icons.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora {
namespace {

using namespace UiFactory;

constexpr float SelectedScale = 1.06f;
constexpr float SelectionRim = 9;
constexpr Color Silhouette{0, 0, 0, 0.5f};

const Ref<Sprite>& EmptyBackground() {
    return UiSprites::Gradient(UiTheme::Leather, UiTheme::PanelDark);
}

bool HoldsWeapon(EquipmentSlot slot) {
    return slot == EquipmentSlot::Weapon || Equipment::IsExtraWeaponSlot(slot);
}

// The tint belongs to the item's own picture; the icon of a slot that takes its place stays white.
Color IconColor(const ItemAsset& item, bool found) {
    if (!found) return Silhouette;
    return item.icon ? PieceFactory::TintOf(item.id) : Colors::White;
}

// Once an item has evolved, its evolution takes the place of the number of copies: "E2" instead of
// the count.
std::string CountOf(const ItemAsset& item, int copies) {
    const int evolution = EvolutionRules::EvolutionOf(item.rarity, copies);
    return evolution > 0 ? fmt::format("E{}", evolution) : std::to_string(copies);
}

}  // namespace

ItemTile& ItemTile::Create(UiRect& parent, std::string name, Vec2 anchor, Vec2 position, float size,
                           std::function<void()> onClick) {
    ItemTile& tile = Box(parent, std::move(name), {anchor, position, Vec2(size)}).Add<ItemTile>();
    tile.BuildFrame(size, std::move(onClick));
    tile.BuildMarks(size);
    return tile;
}

void ItemTile::BuildFrame(float size, std::function<void()> onClick) {
    // The negative inset makes the panel stick out 9 units on each side of the tile, which leaves
    // a rim in sight around the frame.
    _selected = RoundedPanel(Rect(), "Selected", UiTheme::Mustard, UiArea::Inset(-SelectionRim)).Object();
    _selected->SetActive(false);

    _frame = Sliced(Panel(Rect(), "Frame", Colors::White), EmptyBackground(), size / 90);
    UiRect& frame = _frame->Rect();
    _icon = Icon(frame, nullptr, Colors::White, {.size = 0.7f * size});
    // On a tile of 126, the icon is about 38 across with its centre 24 in from the left and the
    // top, which leaves a margin of 5.
    _damage = Icon(frame, nullptr, Colors::White, {Anchor::TopLeft, Vec2(0.19f, -0.19f) * size, 0.3f * size});

    UiButton& button = frame.Add<UiButton>();
    Tap(button);
    button.AddListener(std::move(onClick));
    frame.Add<PressScale>();
}

void ItemTile::BuildMarks(float size) {
    // Whole text sizes: a tile of 126 gives 25 and 14.
    const int large = RoundToInt(0.2f * size);
    const int small = RoundToInt(0.11f * size);
    _level = Caption(Rect(), "Level", {{0.4f, 0}, {1, 0.32f}, {0, 0}, {-12, 0}}, "",
                     {large, TextAlign::BottomRight, UiTheme::Mustard});
    _worn = Badge(Rect(), "Worn", UiTheme::Basil,
                  UiArea::At(Anchor::BottomLeft, {6, 6}, {0.5f * size, 0.2f * size + 6}), "PORTÉ", small);
    _new = Badge(Rect(), "New", UiTheme::Tomato,
                 UiArea::At(Anchor::TopRight, Vec2(-0.22f, -0.18f) * size, Vec2(0.06f, 0.1f) * size), "!",
                 large);
}

void ItemTile::Show(const ItemAsset* item, int level, bool worn, bool isNew) {
    const bool found = item && level > 0;
    // An item that is not found still gets the background of its rarity, in the dull version; the
    // plain one is for an empty slot.
    _frame->sprite = item ? RarityBackground(item->rarity, found) : EmptyBackground();
    _icon->SetEnabled(item != nullptr);
    _damage->SetEnabled(found && HoldsWeapon(item->slot));
    _level->text = found ? CountOf(*item, level) : "";
    _worn->SetActive(found && worn);
    _new->SetActive(found && isNew);
    // Returns after the switches above, so that an emptied slot hides the last item's icons and
    // marks, and before the lines that dereference `item`.
    if (!item) return;

    _icon->sprite = IconFor(*item);
    _icon->color = IconColor(*item, found);
    // Set whatever the slot is, since the image is switched off above for an item that is not a
    // weapon.
    _damage->sprite = UiIcons::Get(DamageIconOf(item->id));
}

void ItemTile::SetSelected(bool selected) {
    _selected->SetActive(selected);
    UiAnim::SetScale(Object(), selected ? SelectedScale : 1);
}

Ref<Sprite> ItemTile::IconFor(const ItemAsset& item) {
    return item.icon ? item.icon : UiIcons::Get(SlotIcon(item.slot));
}

// Slots that are neither a weapon's nor the head's share the shield.
UiIcon ItemTile::SlotIcon(EquipmentSlot slot) {
    if (HoldsWeapon(slot)) return UiIcon::Blade;
    return slot == EquipmentSlot::Head ? UiIcon::Crown : UiIcon::Shield;
}

UiIcon ItemTile::DamageIconOf(std::string_view itemId) {
    switch (DamageTypes::OfWeapon(itemId)) {
        case DamageType::Pierce: return UiIcon::Pierce;
        case DamageType::Blunt: return UiIcon::Blunt;
        // Leaves the switch for the blade below, which also serves a type that has no case.
        case DamageType::Slash: break;
    }
    return UiIcon::Blade;
}

Ref<Sprite> ItemTile::RarityBackground(Rarity rarity, bool found) {
    const Color color = UiTheme::RarityColor(rarity);
    if (found)
        return UiSprites::Gradient(Lerp(color, Colors::White, 0.32f), Lerp(color, Colors::Black, 0.28f));
    // Goes 0.8 and 0.9 of the way to the colours of `EmptyBackground`, so that the rarity is left
    // as a faint tint.
    return UiSprites::Gradient(Lerp(color, UiTheme::Leather, 0.8f), Lerp(color, UiTheme::PanelDark, 0.9f));
}

}  // namespace pelmora
