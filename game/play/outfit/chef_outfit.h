#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/item_kinds.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Shows on a chef model what he wears, or what is being tried on, and grows his further arms. A clone of
/// the model takes over the arms and the grip as they are, and follows the equipment by itself.
class ChefOutfit final : public Component {
public:
    struct Look {
        static auto Authored() { return std::tuple{&Look::visual}; }

        std::string itemId;  ///< Of a base item.
        EquipmentSlot slot = EquipmentSlot::Weapon;
        Handle<SceneObject> visual;  ///< Already under its bone. A weapon's has a name unique on the arm.
    };

    /// Where a weapon points, in the arm's space, and how far its end is slid back through the fist.
    static constexpr Vec3 GripUp{-0.15056568f, 0.40150851f, 0.9033941f};
    static constexpr float GripBelowFist = 0.12f;

    static auto Authored() {
        using Self = ChefOutfit;
        return std::tuple{&Self::looks,      &Self::defaultHead, &Self::defaultBody, &Self::freeArm,
                          &Self::_gripFixed, &Self::_extraArms,  &Self::_offHandArm};
    }

    std::vector<Look> looks;
    Handle<SceneObject> defaultHead;  ///< Shown while no hat is.
    Handle<SceneObject> defaultBody;  ///< Shown while no armour is.
    Handle<SceneObject> freeArm;      ///< The empty-handed left arm, whose place the off-hand arm takes.

    /// Shows an item in place of the one worn in that slot; with none, the worn one again.
    void Preview(EquipmentSlot slot, std::optional<std::string> itemId);
    void ClearPreview();

    /// The previewed item, or else the worn one.
    std::optional<std::string> Shown(EquipmentSlot slot) const;

    /// That of the item's base model; empty when it has none.
    Handle<SceneObject> VisualOf(std::string_view itemId) const;

    /// Removes itself and the further arms, and leaves a two-armed model that keeps what it wears now.
    void Freeze();

private:
    void Start() override;

    void FixGrip();
    void Refresh();
    void RefreshArms();
    void RefreshOffHand(SceneObject& rightArm, const std::optional<std::string>& weaponId);
    void ApplyExtraArms(SceneObject& rightArm, const std::vector<std::string>& weapons);
    void ShowWeaponOn(const SceneObject& arm, std::string_view weaponId) const;

    std::map<EquipmentSlot, std::string> _preview;
    bool _gripFixed = false;
    std::vector<Handle<SceneObject>> _extraArms;
    Handle<SceneObject> _offHandArm;

    /// The off-hand weapon and those of the extra arms, as last shown.
    std::optional<std::pair<std::optional<std::string>, std::vector<std::string>>> _armsShown;
};

}  // namespace pelmora
