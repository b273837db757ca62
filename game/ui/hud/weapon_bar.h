#pragma once

#include <array>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class ItemTile;
class MenuScreen;

/// The row of tiles at the bottom of the screen that shows what the chef wears. A tap on any opens the bag.
class WeaponBar final : public Component {
public:
    // In canvas units.
    static constexpr float TileSize = 126;
    static constexpr float Gap = 14;

    static constexpr int MaxTiles = 6;

    static WeaponBar& Build(UiRect& root, Handle<MenuScreen> bag);

    /// The first `TileCount` of them are shown.
    const std::array<Handle<ItemTile>, MaxTiles>& Tiles() const { return _tiles; }
    int TileCount() const { return _tileCount; }
    float Width() const { return _tileCount > 0 ? _tileCount * (TileSize + Gap) - Gap : 0; }

private:
    void Refresh();

    std::array<Handle<ItemTile>, MaxTiles> _tiles;
    int _tileCount = 0;
};

}  // namespace pelmora
