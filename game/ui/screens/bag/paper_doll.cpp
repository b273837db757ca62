/*
 * Lays out the equipment slots as captioned tiles around a free area, and fills them from the worn
 * equipment. The table `SlotLayouts` drives `Build`, which makes one view for each entry;
 * `ShowWorn` then walks those views and never reads the table again. `ShowWorn` and `ShowStats`
 * work on what `Build` has made, so it has to run first.
 */
#include "game/ui/screens/bag/paper_doll.h"

#include <fmt/core.h>

#include "core/items/equipment.h"
#include "core/stats/player_stats.h"
#include "game/ui/item_tile.h"
#include "game/ui/screens/bag/item_list.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

using enum EquipmentSlot;

constexpr float LargeTile = 150;
constexpr float SmallTile = 110;
constexpr int StatsSize = 38;
constexpr int LeastTextSize = 22;

struct SlotLayout {
    EquipmentSlot slot;
    std::string_view caption;
    UiSquare square;
};

// The positions are tile centres measured from the anchor, with y pointing up. In a side column
// the centres are 200 apart and the tiles 150 high, which leaves a gap of 50 for the lower tile's
// caption.
constexpr SlotLayout SlotLayouts[] = {
    {Weapon, "ARME", {Anchor::TopLeft, {110, -130}, LargeTile}},
    {OffHand, "2E ARME", {Anchor::TopLeft, {110, -330}, LargeTile}},
    {Head, "TÊTE", {Anchor::TopRight, {-110, -130}, LargeTile}},
    {Body, "CORPS", {Anchor::TopRight, {-110, -330}, LargeTile}},
    {Arm3, "BRAS 3", {Anchor::TopLeft, {250, -372}, SmallTile}},
    {Arm4, "BRAS 4", {Anchor::TopRight, {-250, -372}, SmallTile}},
};

UiText& BuildCaption(UiRect& doll, const SlotLayout& layout) {
    const auto [anchor, position, size] = layout.square;
    // Half the size up from the centre is the tile's top edge. For the weapon that is -130 + 75 =
    // -55, so its caption runs from -52 to -12.
    const Vec2 tileTop = position + Vec2(0, size / 2);
    UiRect& area = UiFactory::Rect(doll, fmt::format("{}Label", layout.caption),
                                   UiArea::At(anchor, tileTop + Vec2(-90, 3), tileTop + Vec2(90, 43)));
    UiText& caption =
        UiFactory::Label(area, layout.caption, {.size = size < LargeTile ? 26 : 30, .color = UiTheme::Cream});
    // A second line would run into the tiles above and below.
    caption.style.shrinksTo = LeastTextSize;
    return caption;
}

bool IsArm(EquipmentSlot slot) {
    return slot == Arm3 || slot == Arm4;
}

/// An arm shows the weapon that it really swings, whether chosen for it or not.
std::optional<std::string> ShownIn(EquipmentSlot slot, const Equipment& equipment) {
    // The other slots show what was equipped in them, while the two arms go through the list of
    // extra weapons, which `Arm3` reads at index 0 and `Arm4` at index 1.
    if (!IsArm(slot)) return equipment.EquippedIn(slot);
    const std::vector<std::string> weapons = equipment.ExtraWeapons(equipment.ExtraArms());
    const std::size_t arm = slot == Arm3 ? 0 : 1;
    // With fewer weapons than arms the index runs past the end, and the arm's tile stays empty.
    return arm < weapons.size() ? std::optional(weapons[arm]) : std::nullopt;
}

}  // namespace

UiRect& PaperDoll::Build(UiRect& plank, const std::function<void(EquipmentSlot)>& onTap) {
    UiRect& doll = UiFactory::Chip(plank, "Doll", UiArea::AlongTop({30, -660}, {-30, -160})).Rect();
    UiRect& previewArea = UiFactory::Box(doll, "PreviewArea", {.position = {0, -10}, .size = {690, 460}});
    for (const SlotLayout& layout : SlotLayouts) {
        const auto [anchor, position, size] = layout.square;
        // The callback and the slot are captured by copy, because a tap comes long after `Build`
        // has returned and its reference parameter is gone.
        ItemTile& tile = ItemTile::Create(doll, std::string(layout.caption), anchor, position, size,
                                          [onTap, slot = layout.slot] { onTap(slot); });
        _slots.push_back({layout.slot, layout.caption, tile, BuildCaption(doll, layout)});
    }
    _stats = UiFactory::Caption(doll, "Stats", UiArea::AlongBottom({20, 10}, {-20, 70}), "",
                                {.size = StatsSize, .color = UiTheme::Cream});
    return previewArea;
}

void PaperDoll::ShowWorn(const Equipment& equipment, const ItemList& items) {
    for (const auto& [slot, name, tile, caption] : _slots) {
        const bool open = equipment.SlotOpen(slot);
        // A closed arm is hidden altogether. The other slots stay visible even when closed, which
        // lets the off hand tell below when it will open.
        const bool shown = open || !IsArm(slot);
        tile->Object().SetActive(shown);
        caption->Object().SetActive(shown);
        // Written on every call, so that the usual caption comes back once the off hand has
        // opened.
        caption->text = slot == OffHand && !open ? "APRÈS LE BOSS 1" : name;

        const ItemAsset* item = items.Find(ShownIn(slot, equipment));
        // The item may be null, for an empty slot or one whose item the list does not find, so its
        // level is read only behind the check.
        tile->Show(item, item ? equipment.LevelOf(item->id) : 0, false, false);
    }
}

void PaperDoll::ShowStats(const PlayerStats& stats) {
    const auto value = [&](StatType stat) { return UiFactory::Number(stats.Get(stat)); };
    const std::string line =
        fmt::format("Dégâts {}   ·   PV {}   ·   Armure {}   ·   Régén. {}/s", value(StatType::Damage),
                    value(StatType::Health), value(StatType::Armor), value(StatType::Regen));
    UiFactory::SetOneLine(*_stats, line, StatsSize, LeastTextSize);
}

}  // namespace pelmora
