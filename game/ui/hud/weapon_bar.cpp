/*
 * Shows the worn items in a fixed set of tiles. `Build` creates the tiles once and subscribes to
 * the equipment's `Changed` event; `Refresh`, run at the end of `Build` and at each change,
 * gathers the items afresh, fills as many tiles as it needs and hides the rest.
 */
#include "game/ui/hud/weapon_bar.h"

#include <algorithm>

#include "game/play/session/game_session.h"
#include "game/ui/item_tile.h"
#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {
namespace {

/// From the hands to the body, each item once.
std::vector<const ItemAsset*> WornItems(GameSession& session) {
    const Equipment& equipment = session.Equipment();
    std::vector<const ItemAsset*> items;
    const auto add = [&](const std::optional<std::string>& id) {
        const ItemAsset* item = id ? session.FindItem(*id) : nullptr;
        // Skips an empty slot, an id without an asset, and an item already listed from another
        // slot.
        if (item && std::ranges::find(items, item) == items.end()) items.push_back(item);
    };
    add(equipment.EquippedIn(EquipmentSlot::Weapon));
    add(equipment.EquippedIn(EquipmentSlot::OffHand));
    for (const std::string& id : equipment.ExtraWeapons(equipment.ExtraArms())) add(id);
    add(equipment.EquippedIn(EquipmentSlot::Head));
    add(equipment.EquippedIn(EquipmentSlot::Body));
    return items;
}

}  // namespace

WeaponBar& WeaponBar::Build(UiRect& root, Handle<MenuScreen> bag) {
    WeaponBar& bar = root.Add<WeaponBar>();
    UiRect& row = UiFactory::Box(root, "WeaponBar", {Anchor::Bottom, {0, 85}, {840, TileSize}});
    for (int i = 0; i < MaxTiles; ++i) {
        bar._tiles[i] = ItemTile::Create(row, "Slot" + std::to_string(i), Anchor::Center, {0, 0}, TileSize,
                                         [bag] { bag->Show(); });
    }
    bar.Listen(GameSession::Instance()->Equipment().Changed, &WeaponBar::Refresh);
    bar.Refresh();
    return bar;
}

void WeaponBar::Refresh() {
    GameSession& session = *GameSession::Instance();
    const std::vector<const ItemAsset*> items = WornItems(session);
    // Items past the sixth are left out, and since the list runs from the hands to the body,
    // armour goes before weapons. `Width` reads this count, so it has to be set before the tiles
    // are placed.
    _tileCount = std::min(static_cast<int>(items.size()), MaxTiles);
    for (int i = 0; i < MaxTiles; ++i) {
        ItemTile& tile = *_tiles[i];
        tile.Object().SetActive(i < _tileCount);
        if (i >= _tileCount) continue;
        // Centres the row on its parent. Three tiles are 3 * 140 - 14 = 406 wide, so they go to
        // -140, 0 and 140.
        tile.Rect().anchoredPosition = {(TileSize - Width()) / 2 + i * (TileSize + Gap), 0};
        tile.Show(items[i], session.Equipment().LevelOf(items[i]->id), false, false);
    }
}

}  // namespace pelmora
