#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/items/item_kinds.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

class Sprite;
class UiImage;
class UiText;
enum class UiIcon;
struct ItemAsset;

/// The square that shows one item, or an empty slot, wherever the interface needs one. All its measures are
/// proportional to its size.
class ItemTile final : public UiElement {
public:
    /// A tile `size` canvas units across, centred `position` away from `anchor`. It is blank until shown.
    static ItemTile& Create(UiRect& parent, std::string name, Vec2 anchor, Vec2 position, float size,
                            std::function<void()> onClick);

    /// `item` is null for an empty slot. `level` is the copies owned: with none the item is a silhouette,
    /// without badges.
    void Show(const ItemAsset* item, int level, bool worn, bool isNew);
    void SetSelected(bool selected);

    const UiImage& DamageIcon() const { return *_damage; }
    const UiText& CountText() const { return *_level; }

    /// The item's own picture, or else that of its slot.
    static Ref<Sprite> IconFor(const ItemAsset& item);
    static UiIcon SlotIcon(EquipmentSlot slot);
    static UiIcon DamageIconOf(std::string_view itemId);
    static Ref<Sprite> RarityBackground(Rarity rarity, bool found);

private:
    void BuildFrame(float size, std::function<void()> onClick);
    void BuildMarks(float size);

    Handle<UiImage> _frame;
    Handle<UiImage> _icon;
    Handle<UiText> _level;
    Handle<UiImage> _damage;
    Handle<SceneObject> _worn;
    Handle<SceneObject> _new;
    Handle<SceneObject> _selected;
};

}  // namespace pelmora
