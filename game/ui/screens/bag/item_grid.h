#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/ui_rect.h"
#include "game/ui/screens/bag/bag_filter.h"

namespace pelmora {

class ItemList;
class ItemTile;
class UiScrollView;
struct ItemAsset;

/// The bag's scrolling grid: a tile for every item of the game, found or not. The tiles are built once; a
/// refresh only moves, hides and restyles them.
class ItemGrid {
public:
    static constexpr float TileSize = 185;

    /// `items` must outlive the grid.
    void Build(UiRect& plank, const ItemList& items, const std::function<void(const ItemAsset&)>& onTap);

    /// Section headers show only under `BagFilter::All`. `selected` may be null.
    void Refresh(BagFilter filter, const Equipment& equipment, const ItemAsset* selected);

    void ScrollToTop();

    UiRect& Content() const { return *_content; }
    UiRect& TileOf(const ItemAsset& item) const;
    int VisibleSeparators() const;

private:
    struct Cell {
        const ItemAsset* item;
        Handle<ItemTile> tile;
    };

    /// The items of one filter, under their header.
    struct Section {
        BagFilter filter;
        Handle<UiRect> header;
        std::vector<Cell> cells;
    };

    /// `top` and the result, which is where the next section begins, are distances below the grid's top.
    static float LayOut(const Section& section, float top, bool withHeader);

    Handle<UiScrollView> _scroll;
    Handle<UiRect> _content;
    std::vector<Section> _sections;
};

}  // namespace pelmora
