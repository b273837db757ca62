/*
 * Dresses a chef through his equipment, upgrades and skins and checks which models show, in which
 * materials and on which arms. The fixture gives the arena's chef a plain outfit; Wear and Buy
 * change the session, and ChefOutfit, ChefSkin and AssistantPet bring the models into line, some
 * at once and some after a frame. Several tests look at copies, such as a preview or the
 * assistant, which must neither disturb the chef nor keep a skin he has taken off.
 */
#include <gtest/gtest.h>

#include "core/economy/skin_catalog.h"
#include "core/items/piece_catalog.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/assistant/assistant_pet.h"
#include "game/play/outfit/chef_skin.h"
#include "tests/game/support/arena.h"
#include "tests/game/support/plain_outfit.h"

namespace pelmora {
namespace {

using Names = std::vector<std::string>;

class Outfit : public testing::Test {
protected:
    Outfit() { arena.Step(); }

    SceneObject& Part(std::string_view name) const { return *outfit.Object().FindInChildren(name); }

    // A failed ASSERT here ends only this helper, and the test goes on.
    void Wear(const std::string& id) {
        gear.Grant(id, 1);
        ASSERT_TRUE(gear.Equip(id));
    }

    // Buys the upgrade and first, by calling itself, whatever it requires, adding just the price
    // of each node. Buying Arm4 therefore brings Arm3 as well.
    void Buy(std::string_view id) {
        const UpgradeNode& node = *UpgradeTree::Find(id);
        Upgrades& upgrades = arena.Session().Upgrades();
        if (!upgrades.Unlocked(node)) Buy(*node.Requires);
        upgrades.Add(upgrades.CostOf(node));
        ASSERT_TRUE(upgrades.Buy(id));
    }

    Arena arena;
    Equipment& gear = arena.Session().Equipment();
    ChefOutfit& outfit = AddPlainOutfit(arena.Chef().Object());
};

// Lists direct children only, in their order in the scene, so the expected names must follow that
// order.
Names ShownUnder(const SceneObject& parent) {
    Names names;
    for (const Handle<SceneObject>& child : parent.Children()) {
        if (child->IsActive()) names.push_back(child->Name());
    }
    return names;
}

// Refs are equal when they point to the same material, so comparing them tells a restored material
// from a look-alike.
Ref<Material> MaterialOf(const SceneObject& object) {
    return object.Find<MeshRenderer>()->GetMaterial();
}

// Takes the first variant for the head; the catalogue must hold one, since the result is
// dereferenced unchecked.
const PieceVariant& HatVariant() {
    return *std::ranges::find(PieceCatalog::Variants(), EquipmentSlot::Head, &PieceVariant::Slot);
}

TEST_F(Outfit, AVariantShowsItsModelHalfTintedUntilItComesOff) {
    const PieceVariant& variant = HatVariant();
    // The variant shows the base item's model, tinted while the variant is worn.
    SceneObject& hat = *outfit.VisualOf(variant.Id);
    const Ref<Material> authored = MaterialOf(hat);
    EXPECT_EQ(ShownUnder(outfit.Object()), (Names{"arm-right", "cap", "apron", "arm-left"}));

    Wear(variant.Id);
    ChefSkin::Apply(outfit.Object(), SkinCatalog::SeasonSkin);
    EXPECT_EQ(ShownUnder(outfit.Object()),
              (Names{"arm-right", "apron", "arm-left", std::string(variant.BaseId)}));
    const Ref<Material> tinted = MaterialOf(hat);
    // The tinted colour lies halfway between 0.5 and the tint, so a tint of 1 gives 0.75; the
    // season skin put on just before leaves no trace in it.
    EXPECT_FLOAT_EQ(tinted->color.r, (0.5f + variant.Tint[0]) / 2);
    EXPECT_FLOAT_EQ(tinted->color.b, (0.5f + variant.Tint[2]) / 2);

    Wear(std::string(variant.BaseId));
    EXPECT_EQ(MaterialOf(hat), authored);
    Wear(variant.Id);
    EXPECT_EQ(MaterialOf(hat), tinted);
}

TEST_F(Outfit, ACopyTriesThingsOnAloneAndKeepsItsGripAndArms) {
    // Bought before cloning, so the copy already contains the extra arm and must not show another.
    Buy(UpgradeTree::Arm3);
    SceneObject& copy = outfit.Object().Clone();
    ChefOutfit& preview = *copy.Find<ChefOutfit>();
    preview.Preview(EquipmentSlot::Weapon, "hachoir");
    arena.Step();

    EXPECT_EQ(ShownUnder(*copy.FindChild("arm-right")), Names{"hachoir"});
    EXPECT_EQ(ShownUnder(Part("arm-right")), Names{"couteau_cuisine"});
    EXPECT_EQ(ShownUnder(copy), ShownUnder(outfit.Object()));
    const SceneObject& cleaver = *preview.VisualOf("hachoir");
    // The model's up axis lies along GripUp and its origin 0.12 back along it, in a copy too.
    EXPECT_LT(Distance(cleaver.LocalRotation() * Axis::Up, ChefOutfit::GripUp), 1e-5f);
    EXPECT_LT(Distance(cleaver.LocalPosition(), -0.12f * ChefOutfit::GripUp), 1e-5f);

    preview.ClearPreview();
    EXPECT_EQ(ShownUnder(*copy.FindChild("arm-right")), Names{"couteau_cuisine"});
}

TEST_F(Outfit, TheOffHandTakesTheFreeArmsPlaceOnlyWhileItIsUnlocked) {
    gear.Grant("fouet", 1);
    gear.SetSecondWeaponUnlocked(true);
    ASSERT_TRUE(gear.EquipOffHand("fouet"));
    EXPECT_EQ(ShownUnder(Part("OffHandArm")), Names{"fouet"});
    EXPECT_FALSE(Part("arm-left").IsActive());

    // Locking takes effect without a frame being played.
    gear.SetSecondWeaponUnlocked(false);
    EXPECT_FALSE(Part("OffHandArm").IsActive());
    EXPECT_TRUE(Part("arm-left").IsActive());
}

TEST_F(Outfit, ExtraArmsHoldTheirWeaponsAndMoveWithTheRightArm) {
    gear.Grant("fouet", 1);
    Buy(UpgradeTree::Arm4);
    Part("arm-right").SetLocalRotation(Euler(20, 30, 0));
    arena.Step();

    const Names weapons = gear.ExtraWeapons(2);
    EXPECT_EQ(ShownUnder(Part("ExtraArm3")), Names{weapons[0]});
    EXPECT_EQ(ShownUnder(Part("ExtraArm4")), Names{weapons[1]});
    EXPECT_LT(Distance(Part("ExtraArm3").LocalPosition(), {-0.4f, 0.64f, 0}), 1e-5f);
    EXPECT_LT(Distance(Part("ExtraArm4").LocalPosition(), {0.448f, 0.64f, 0}), 1e-5f);
    // Arm 3 sits on the other side, so its yaw is mirrored to -30 while the pitch of 20 is kept;
    // arm 4 turns just like the right arm.
    EXPECT_LT(AngleBetween(Part("ExtraArm3").LocalRotation(), Euler(20, -30, 0)), 0.1f);
    EXPECT_LT(AngleBetween(Part("ExtraArm4").LocalRotation(), Euler(20, 30, 0)), 0.1f);
}

TEST_F(Outfit, WhatIsCopiedFromASkinnedChefGoesBackToTheBaseOutfitWithHim) {
    const Ref<Material> authored = MaterialOf(Part("arm-right"));
    const SkinPalette& skin = SkinCatalog::All().front();
    Entitlements& entitlements = arena.Session().Entitlements();
    SceneObject& services = SceneObject::Create("Services");
    services.Add<ChefSkin>();
    const AssistantPet& pet = services.Add<AssistantPet>();
    arena.Step();

    entitlements.AddSkin(skin.Id);
    entitlements.Equip(skin.Id);
    EXPECT_EQ(MaterialOf(outfit.Object())->color, (Color{skin.Scarf[0], skin.Scarf[1], skin.Scarf[2]}));
    // The extra arm and the assistant are both made while the skin is on, so the materials they
    // start from are already skinned; the authored one must still be found for them afterwards.
    Buy(UpgradeTree::Arm3);
    Buy(UpgradeTree::Pet);
    arena.Step();
    // The assistant copies the chef without his extra arm.
    EXPECT_FALSE(pet.Body()->FindInChildren("ExtraArm3"));
    const Handle<SceneObject> sleeves[] = {Part("arm-right"), Part("ExtraArm3"),
                                           pet.Body()->FindInChildren("arm-right")};
    for (const Handle<SceneObject>& sleeve : sleeves)
        EXPECT_EQ(MaterialOf(*sleeve)->color, (Color{skin.Uniform[0], skin.Uniform[1], skin.Uniform[2]}));

    entitlements.Equip("");
    for (const Handle<SceneObject>& sleeve : sleeves) EXPECT_EQ(MaterialOf(*sleeve), authored);
}

TEST_F(Outfit, TheAssistantsMiniChefIsTheModelAloneStandingStill) {
    // Put on the chef before the pet exists, so that the copy has something to shed.
    outfit.Object().Add<Animator>();
    outfit.Object().Add<BoxCollider>();
    const AssistantPet& pet = SceneObject::Create("Services").Add<AssistantPet>();
    Buy(UpgradeTree::Pet);
    arena.Step();

    const SceneObject& mini = *pet.Body()->FindInChildren("MiniChef");
    EXPECT_TRUE(mini.GetAllInChildren<Animator>(Inactive::Include).empty());
    EXPECT_TRUE(mini.GetAllInChildren<Collider>(Inactive::Include).empty());
    EXPECT_FALSE(mini.GetAllInChildren<MeshRenderer>().empty());
    EXPECT_TRUE(outfit.Object().Find<Animator>());
}

}  // namespace
}  // namespace pelmora
