#pragma once

#include "game/ui/screens/bag/item_grid.h"
#include "game/ui/screens/bag/item_list.h"
#include "game/ui/screens/bag/paper_doll.h"
#include "game/ui/screens/frame/menu_screen.h"

namespace pelmora {

class ChefPreview;
class ItemSheet;
class SkillTreeScreen;
class StatsScreen;
class UiImage;

/// The bag: what the chef wears, every item of the game, and the way to the statistics and the upgrade tree.
/// It always opens on all the items, at the top, with nothing selected.
class InventoryScreen final : public MenuScreen {
public:
    using Filter = BagFilter;

    /// Needs the session and the live chef. Adds the preview, the item sheet and the tree to its own object.
    void Build(UiRect& root, StatsScreen& stats);

    /// Opens the item's sheet, and has the chef try it on if it is owned. Ignores an unknown id.
    void Select(std::string_view itemId);
    void CloseSheet();
    void SetFilter(Filter filter);

    // These do nothing when the selected item cannot go there.
    void EquipSelected();
    void EquipSelectedOffHand() { EquipSelectedIn(EquipmentSlot::OffHand); }

    /// For the off hand and the extra arms. Takes the weapon out if it is there already.
    void EquipSelectedIn(EquipmentSlot slot);

    bool CanEquipSelected() const;
    bool CanEquipOffHandSelected() const { return CanHoldSelectedIn(EquipmentSlot::OffHand); }

    /// Does nothing while the bag is closed.
    void Refresh();

    UiRect& GridContent() const { return _grid.Content(); }
    int VisibleSeparators() const { return _grid.VisibleSeparators(); }
    Handle<ChefPreview> Preview() const { return _preview; }

private:
    struct Tab {
        Filter filter;
        Handle<UiImage> image;
    };

    void OnShow() override;
    void OnHide() override;
    void OnCardTapped() override { CloseSheet(); }

    void BuildTabs(UiRect& plank);
    void BuildFooter(UiRect& plank);

    void Redraw();
    void RefreshTabs();
    void RefreshCounter();
    Routine ScrollToTop();

    bool CanHoldSelectedIn(EquipmentSlot slot) const;
    void ShowEquipped();
    void Deselect();

    ItemList _items;
    PaperDoll _doll;
    ItemGrid _grid;
    std::vector<Tab> _tabs;
    Handle<UiText> _counter;
    Handle<ChefPreview> _preview;
    Handle<ItemSheet> _sheet;
    Handle<SkillTreeScreen> _skillTree;

    Filter _filter = Filter::All;
    const ItemAsset* _selected = nullptr;  ///< Into `_items`.
};

}  // namespace pelmora
