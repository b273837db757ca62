/*
 * Builds the chef: an object with his controller, health, movement and attack, and under it a
 * model with a cap, an apron and a hidden visual for each item. BuildChef makes the object and has
 * BuildChefModel make the model, which can also be built alone under another parent. The model's
 * outfit component is given each piece once it hangs on the body.
 */
#include "content/chef/chef.h"

#include "content/chef/figure.h"
#include "content/chef/motions.h"
#include "content/items/item_looks.h"
#include "content/kit/baked_picture.h"
#include "content/kit/models.h"
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/render/graphics.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/chef_juice.h"
#include "game/play/chef/player_movement.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/outfit/chef_outfit.h"

namespace pelmora {
namespace {

constexpr ModelRecipe Body{"chef/body", ChefFigure::Body};
constexpr ModelRecipe Cap{"chef/cap", ChefFigure::Cap};
constexpr ModelRecipe Apron{"chef/apron", ChefFigure::Apron};

constexpr float Radius = 0.45f;
constexpr float Height = 1.8f;
constexpr float AttackRange = 2.3f;

/// Rolls a weapon in the hand so that its flat shows to the camera above, and its edge leads the swing.
constexpr float WeaponRoll = 115;

// The body has to be built first, since the pieces hang on its parts named hat, torso and
// arm-right. A slot that is neither Head nor Body counts as something held in the right hand.
SceneObject& Wear(const SceneObject& model, const ModelRecipe& recipe, EquipmentSlot slot) {
    if (slot == EquipmentSlot::Head) return Models::Instantiate(recipe, *model.FindInChildren("hat"));
    if (slot == EquipmentSlot::Body)
        return Models::Instantiate(recipe, *model.FindInChildren("torso"), -ChefFigure::Hips);
    // The outfit sets the turn of the holder, so the roll goes on a child.
    SceneObject& holder =
        model.FindInChildren("arm-right")->CreateChild(std::string(recipe.name), ChefFigure::Fist);
    SceneObject& weapon = holder.CreateChild("weapon");
    weapon.SetLocalRotation(Yaw(WeaponRoll));
    Models::Build(recipe, weapon);
    // Returning the holder means that switching it off hides the weapon too, and turning it leaves
    // the roll in place.
    return holder;
}

}  // namespace

SceneObject& BuildChef(SceneObject& spawnPoint) {
    SceneObject& chef = SceneObject::Create("Chef");
    // He wakes only once he is whole.
    chef.SetActive(false);
    chef.SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    // The model hangs under a child, which ChefJuice is given below, so the pose can change
    // without moving the object that carries the controller.
    SceneObject& pose = chef.CreateChild("Pose");
    BuildChefModel(pose);
    chef.Add<CharacterController>(Radius, Height);
    chef.Add<Health>();
    chef.Add<PlayerVitals>().spawnPoint = spawnPoint;
    chef.Add<PlayerMovement>();
    chef.Add<AutoAttack>().range = AttackRange;
    chef.Add<ChefJuice>().pose = pose;
    chef.SetActive(true);
    return chef;
}

SceneObject& BuildChefModel(SceneObject& parent) {
    // All the recipes are requested together, before the first of them is built.
    Models::Request(ChefModels());
    SceneObject& model = Models::Instantiate(Body, parent);
    ChefOutfit& outfit = model.Add<ChefOutfit>();
    outfit.defaultHead = Wear(model, Cap, EquipmentSlot::Head);
    outfit.defaultBody = Wear(model, Apron, EquipmentSlot::Body);
    outfit.freeArm = model.FindInChildren("arm-left");
    for (const ItemLook& item : ItemLooks()) {
        SceneObject& visual = Wear(model, item.recipe, item.slot);
        // Item visuals are built ahead and start hidden, so only the body, cap and apron show at
        // first.
        visual.SetActive(false);
        outfit.looks.push_back({std::string(item.id), item.slot, visual});
    }
    model.Add<Animator>(ChefMotions());
    return model;
}

void ShowChefOnWindow() {
    // When no Graphics exists the call does nothing, and the picture is not loaded either.
    if (Graphics::Exists()) Graphics::Get().SetWindowIcon(*LoadBakedPicture(WindowIconAsset));
}

std::span<const ModelRecipe> ChefModels() {
    // Filled on the first call and not changed after that, so the returned span stays valid for
    // later use.
    static const std::vector<ModelRecipe> All = [] {
        std::vector<ModelRecipe> all{Body, Cap, Apron};
        for (const ItemLook& item : ItemLooks()) all.push_back(item.recipe);
        return all;
    }();
    return All;
}

}  // namespace pelmora
