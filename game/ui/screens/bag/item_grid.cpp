/*
 * Builds one section per item group, each with a header and a tile for every item of that group,
 * and then reuses them. Refresh walks the sections in order, hides those that the filter leaves
 * out and passes a running height through LayOut, so that each listed section starts where the one
 * before it ended. The final height becomes the content's size, which the scroll view works with.
 * The tiles refer to records in the item list, and taps hand those records back to the caller.
 */
#include "game/ui/screens/bag/item_grid.h"

#include <algorithm>

#include "engine/canvas/controls/ui_scroll_view.h"
#include "engine/canvas/ui_mask.h"
#include "game/ui/item_tile.h"
#include "game/ui/screens/bag/item_list.h"
#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace {

constexpr int Columns = 4;
constexpr Vec2 CellStep{230, 210};
constexpr float HeaderHeight = 64;
constexpr float HeaderStep = 76;
constexpr float LeastHeight = 620;

/// Room above and to the left of the grid for a tile's selection rim and its badge, which stand out of it.
constexpr float Overhang = 18;

// Sets the order of the sections. Each result of FilterOf needs an entry here, or its items would
// get no tile and TileOf could not find them.
constexpr std::pair<BagFilter, std::string_view> SectionTitles[] = {
    {BagFilter::Weapon, "ARMES"}, {BagFilter::Head, "TÊTE"}, {BagFilter::Body, "CORPS"}};

bool IsWorn(const ItemAsset& item, const Equipment& equipment) {
    // Looks through every slot, so a weapon in the off hand or an extra arm counts as worn too.
    return std::ranges::any_of(AllEquipmentSlots,
                               [&](EquipmentSlot slot) { return equipment.EquippedIn(slot) == item.id; });
}

}  // namespace

void ItemGrid::Build(UiRect& plank, const ItemList& items,
                     const std::function<void(const ItemAsset&)>& onTap) {
    // The window is larger than the grid by `Overhang` at the left and top, and the viewport is
    // inset by the same amount. The tiles thus still start at 40 and -780, while the mask, which
    // sits on the window, lets their rims show.
    UiRect& window = UiFactory::Rect(plank, "GridWindow",
                                     UiArea::AlongTop({40 - Overhang, -1610}, {-40, -780 + Overhang}));
    window.Add<UiMask>();
    UiRect& viewport =
        UiFactory::Rect(window, "GridViewport", {.offsetMin = {Overhang, 0}, .offsetMax = {0, -Overhang}});
    UiFactory::Panel(viewport, "Hit", Colors::Clear);
    _content = UiFactory::Rect(viewport, "Grid", UiArea::AlongTop({}, {}));
    // Hung by its top, the content grows downwards when its height changes, and position 0 is the
    // top of the list.
    _content->pivot = Anchor::Top;
    _content->ownSize.y = LeastHeight;
    _scroll = viewport.Add<UiScrollView>();
    _scroll->content = _content;

    for (const auto& [filter, title] : SectionTitles) {
        Section section{filter, UiFactory::Separator(*_content, title, UiArea::AlongTop({}, {})), {}};
        for (const ItemAsset& item : items.All()) {
            if (FilterOf(item.slot) != filter) continue;
            // Refers to the record inside `items` but holds its own copy of `onTap`, so the
            // caller's function may go away after Build.
            const auto onClick = [onTap, &item] { onTap(item); };
            section.cells.push_back(
                {&item, ItemTile::Create(*_content, item.id, Anchor::TopLeft, {}, TileSize, onClick)});
        }
        _sections.push_back(std::move(section));
    }
}

void ItemGrid::Refresh(BagFilter filter, const Equipment& equipment, const ItemAsset* selected) {
    const bool withHeaders = filter == BagFilter::All;
    float height = 0;
    for (const Section& section : _sections) {
        const bool listed = withHeaders || filter == section.filter;
        // With a single filter even the listed section loses its header, as the tab already names
        // it.
        section.header->Object().SetActive(withHeaders);
        for (const auto& [item, tile] : section.cells) {
            tile->Object().SetActive(listed);
            if (!listed) continue;
            tile->Show(item, equipment.LevelOf(item->id), IsWorn(*item, equipment),
                       equipment.IsNew(item->id));
            tile->SetSelected(item == selected);
        }
        // Hidden sections add no height, so a section listed alone starts at 0.
        if (listed) height = LayOut(section, height, withHeaders);
    }
    _content->ownSize.y = std::max(height, LeastHeight);
}

float ItemGrid::LayOut(const Section& section, float top, bool withHeader) {
    if (withHeader) {
        section.header->SetOffsets({0, -(top + HeaderHeight)}, {0, -top});
        top += HeaderStep;
    }
    // Five items under a header at `top` 0: the header moves `top` to 76. Item 4 falls in column
    // 0, row 1, with its centre at 92.5 across and 76 + 210 + 92.5 = 378.5 down. Rounding up gives
    // (5 + 3) / 4 = 2 rows, so the next section begins at 76 + 420 = 496.
    const int count = static_cast<int>(section.cells.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 center = Vec2(i % Columns, i / Columns) * CellStep + TileSize / 2;
        section.cells[i].tile->Rect().anchoredPosition = {center.x, -(top + center.y)};
    }
    const int rows = (count + Columns - 1) / Columns;
    return top + rows * CellStep.y;
}

void ItemGrid::ScrollToTop() {
    // Motion left over from a swipe would otherwise carry the list away from the top again.
    _scroll->StopMotion();
    _content->anchoredPosition = {0, 0};
}

UiRect& ItemGrid::TileOf(const ItemAsset& item) const {
    // Finds the tile by its object's name, which is the item's id. The result is used unchecked,
    // so the item must come from the list that the grid was built with.
    return _content->Object().FindChild(item.id)->GetOrAdd<UiRect>();
}

int ItemGrid::VisibleSeparators() const {
    return static_cast<int>(std::ranges::count_if(
        _sections, [](const Section& section) { return section.header->Object().IsActiveSelf(); }));
}

}  // namespace pelmora
