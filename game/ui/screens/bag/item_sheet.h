#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/items/item_kinds.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Equipment;
class ItemTile;
class UiButton;
class UiText;
struct ItemAsset;

/// The card of one item, over the bottom of the bag: what it gives, how it compares with what is worn, and
/// the buttons that equip it. It changes nothing itself, and remembers nothing from one `Show` to the next.
class ItemSheet final : public Component {
public:
    struct Actions {
        std::function<void()> equip;
        std::function<void(EquipmentSlot)> equipExtra;  ///< In the off hand, or on an extra arm.
        std::function<void()> close;
    };

    /// Builds it hidden.
    void Build(UiRect& parent, const Actions& actions);

    void Show(const ItemAsset& item, const Equipment& equipment);
    void Hide();

    bool IsOpen() const;
    const std::string& RarityLine() const;
    const std::string& CopiesLine() const;
    const std::string& DetailText() const;
    bool CopyBarVisible() const;

private:
    struct ExtraButton {
        EquipmentSlot slot;
        std::string_view caption;
        Handle<UiButton> button;
    };

    void BuildHeading(UiRect& sheet);
    void BuildCopies(UiRect& sheet);
    void BuildDetail(UiRect& sheet);
    void BuildButtons(UiRect& sheet, const Actions& actions);

    void DescribeUnfound(const ItemAsset& item);
    void DescribeOwned(const ItemAsset& item, const Equipment& equipment);
    void MakeRoomForDetail();
    void ShowCopyBar(Rarity rarity, int copies);
    void ShowButtons(const ItemAsset& item, const Equipment& equipment);

    Handle<SceneObject> _panel;
    Handle<ItemTile> _tile;
    Handle<UiText> _name;
    Handle<UiText> _rarity;
    Handle<UiText> _next;
    Handle<UiText> _compare;
    Handle<SceneObject> _bar;
    Handle<UiRect> _barFill;
    Handle<UiButton> _equip;
    std::vector<ExtraButton> _extraButtons;
};

}  // namespace pelmora
