/*
 * Shows the visual of each worn or previewed item and hides the rest, then grows copies of the
 * right arm for the off-hand and extra weapons. Equipment changes and previews run the whole of
 * `Refresh`; upgrade changes run only its arm part. The grip must be fixed before an arm is
 * copied, because the copy takes its weapons as they are posed. From then on each copy follows the
 * right arm by itself.
 */
#include "game/play/outfit/chef_outfit.h"

#include "core/economy/upgrades.h"
#include "core/items/equipment.h"
#include "core/items/piece_catalog.h"
#include "game/play/data/piece_factory.h"
#include "game/play/outfit/piece_tint.h"
#include "game/play/session/game_session.h"

namespace pelmora {
namespace {

/// Where a copy of the right arm hangs. `offset` is in widths of the shoulder.
struct ArmPlace {
    const char* name;
    bool mirror;
    Vec3 offset;
};

// Needs no offset, as mirroring alone takes it to the other shoulder: a right arm at x = 0.3 puts
// it at -0.3.
constexpr ArmPlace OffHandPlace{"OffHandArm", true, {0, 0, 0}};
// Indexed by the arm's place in `_extraArms`. With a shoulder at x = 0.3, both hang 0.27 lower
// than the right arm.
constexpr ArmPlace ExtraArmPlaces[Equipment::MaxExtraArms] = {
    {"ExtraArm3", true, {0, -0.9f, 0}},
    {"ExtraArm4", false, {0.12f, -0.9f, 0}},
};
// A right arm at x = 0 would otherwise shrink the offsets to nothing and leave the copies inside
// other arms.
constexpr float NarrowestShoulder = 0.05f;

/// Makes a copy of the right arm move as that does.
class ArmFollower final : public Component {
public:
    static auto Authored() {
        return std::tuple{&ArmFollower::source, &ArmFollower::mirror, &ArmFollower::offset};
    }

    Handle<SceneObject> source;
    bool mirror = false;
    Vec3 offset;

    void Sync() {
        if (!source) return;
        // Mirrors across the plane x = 0. Position, rotation and scale must all be flipped for a
        // true mirror image. A turn about x stays as it is, while those about y and z reverse: 30
        // degrees about y becomes -30.
        const Vec3 flip{mirror ? -1 : 1, 1, 1};
        const Quat turn = source->LocalRotation();
        Object().SetLocalRotation(mirror ? Quat(turn.w, turn.x, -turn.y, -turn.z) : turn);
        Object().SetLocalPosition(source->LocalPosition() * flip + offset);
        Object().SetLocalScale(source->LocalScale() * flip);
    }

private:
    void LateUpdate() override { Sync(); }
};

SceneObject& GrowArm(SceneObject& rightArm, const ArmPlace& place) {
    // The copy becomes a sibling, since `Sync` carries local values over and these only agree
    // under the same parent.
    SceneObject& arm = rightArm.Clone(*rightArm.Parent());
    arm.SetName(place.name);
    ArmFollower& follower = arm.Add<ArmFollower>();
    follower.source = rightArm;
    follower.mirror = place.mirror;
    // Measured once, as the arm grows; later movement of the shoulder does not change the offset.
    follower.offset = place.offset * std::max(std::abs(rightArm.LocalPosition().x), NarrowestShoulder);
    // Places the arm now, without waiting for the next `LateUpdate`.
    follower.Sync();
    return arm;
}

/// Shows a look's visual, or a copy of it, if `itemId` is its model or a variant of that. Tells if it does.
bool ShowIfWorn(SceneObject& visual, const ChefOutfit::Look& look, std::string_view itemId) {
    // Compares base models, so a variant shows on the visual of its base item and differs only in
    // tint.
    const bool worn = PieceFactory::ModelOf(itemId) == look.itemId;
    const PieceVariant* variant = worn ? PieceCatalog::Variant(itemId) : nullptr;
    visual.SetActive(worn);
    PieceTint::Apply(visual, variant ? std::optional(variant->Tint) : std::nullopt);
    return worn;
}

}  // namespace

void ChefOutfit::Preview(EquipmentSlot slot, std::optional<std::string> itemId) {
    // Needed even when an item follows, as `emplace` leaves an existing entry unchanged.
    _preview.erase(slot);
    if (itemId) _preview.emplace(slot, std::move(*itemId));
    Refresh();
}

void ChefOutfit::ClearPreview() {
    _preview.clear();
    Refresh();
}

std::optional<std::string> ChefOutfit::Shown(EquipmentSlot slot) const {
    if (const auto previewed = _preview.find(slot); previewed != _preview.end()) return previewed->second;
    const Handle<GameSession> session = GameSession::Instance();
    return session ? session->Equipment().EquippedIn(slot) : std::nullopt;
}

Handle<SceneObject> ChefOutfit::VisualOf(std::string_view itemId) const {
    const auto look = std::ranges::find(looks, PieceFactory::ModelOf(itemId), &Look::itemId);
    return look != looks.end() ? look->visual : nullptr;
}

void ChefOutfit::Freeze() {
    // Searches the model instead of using the own handles, and includes inactive arms, so that a
    // hidden off-hand arm goes too.
    for (const Handle<ArmFollower>& arm : Object().GetAllInChildren<ArmFollower>(Inactive::Include))
        arm->Object().Destroy();
    if (freeArm) freeArm->SetActive(true);
    Destroy();
}

void ChefOutfit::Start() {
    FixGrip();
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return;
    Listen(session->Equipment().Changed, &ChefOutfit::Refresh);
    Listen(session->Upgrades().Changed, &ChefOutfit::RefreshArms);
    Refresh();
}

void ChefOutfit::FixGrip() {
    // Runs once, since each run would slide the weapons further. The flag is among the authored
    // fields, so a clone of a model with a fixed grip does not slide them again.
    if (std::exchange(_gripFixed, true)) return;
    const Quat grip = LookRotation(ProjectOnPlane(Axis::Right, GripUp), GripUp);
    for (const Look& look : looks) {
        if (look.slot != EquipmentSlot::Weapon || !look.visual) continue;
        SceneObject& weapon = *look.visual;
        weapon.SetLocalRotation(grip);
        // Slides against the pointing direction, in proportion to the weapon's size: a scale of 2
        // gives 0.24.
        weapon.SetLocalPosition(weapon.LocalPosition() - GripUp * GripBelowFist * weapon.LocalScale().y);
    }
}

void ChefOutfit::Refresh() {
    if (!GameSession::Instance()) return;
    // A preview can come before the start, and an arm is copied with its grip.
    FixGrip();
    bool wearsHat = false;
    bool wearsArmour = false;
    for (const Look& look : looks) {
        if (!look.visual || !ShowIfWorn(*look.visual, look, Shown(look.slot).value_or(""))) continue;
        // Only reached for a visual that is shown, so a worn hat without one leaves the default
        // head in place.
        wearsHat |= look.slot == EquipmentSlot::Head;
        wearsArmour |= look.slot == EquipmentSlot::Body;
    }
    RefreshArms();
    if (defaultHead) defaultHead->SetActive(!wearsHat);
    if (defaultBody) defaultBody->SetActive(!wearsArmour);
}

void ChefOutfit::RefreshArms() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return;
    const Equipment& equipment = session->Equipment();
    // Reads the equipment and not `Shown`, so a preview never alters the further arms.
    const std::pair weapons{equipment.EquippedIn(EquipmentSlot::OffHand),
                            equipment.ExtraWeapons(session->Upgrades().ExtraArms())};
    // Stores the new weapons and compares the old ones, so a change of hat leaves the arms alone.
    // Nothing is stored before the first call, which therefore always goes on.
    if (std::exchange(_armsShown, weapons) == weapons) return;
    const Handle<SceneObject> rightArm = Object().FindInChildren("arm-right");
    if (!rightArm) return;
    RefreshOffHand(*rightArm, weapons.first);
    ApplyExtraArms(*rightArm, weapons.second);
}

void ChefOutfit::RefreshOffHand(SceneObject& rightArm, const std::optional<std::string>& weaponId) {
    // Grown at the first off-hand weapon, then hidden and shown again, unlike the extra arms,
    // which are destroyed.
    if (weaponId && !_offHandArm) _offHandArm = GrowArm(rightArm, OffHandPlace);
    if (_offHandArm) _offHandArm->SetActive(weaponId.has_value());
    if (freeArm) freeArm->SetActive(!weaponId);
    if (weaponId) ShowWeaponOn(*_offHandArm, *weaponId);
}

void ChefOutfit::ApplyExtraArms(SceneObject& rightArm, const std::vector<std::string>& weapons) {
    // Removes from the end, so that each remaining arm still matches its index in
    // `ExtraArmPlaces`. There must be no more weapons than that table has places.
    for (; _extraArms.size() > weapons.size(); _extraArms.pop_back()) _extraArms.back()->Destroy();
    while (_extraArms.size() < weapons.size())
        _extraArms.emplace_back(GrowArm(rightArm, ExtraArmPlaces[_extraArms.size()]));
    for (std::size_t arm = 0; arm < weapons.size(); ++arm) ShowWeaponOn(*_extraArms[arm], weapons[arm]);
}

void ChefOutfit::ShowWeaponOn(const SceneObject& arm, std::string_view weaponId) const {
    for (const Look& look : looks) {
        if (look.slot != EquipmentSlot::Weapon || !look.visual) continue;
        // The arm was cloned with the weapon visuals under it, so each is found again by name.
        // Going through all the weapon looks also hides the previous weapon.
        if (const Handle<SceneObject> copy = arm.FindInChildren(look.visual->Name()))
            ShowIfWorn(*copy, look, weaponId);
    }
}

}  // namespace pelmora
