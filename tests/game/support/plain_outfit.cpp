/*
 * Builds a chef model from cubes and wires it into a ChefOutfit, with one look for each plain
 * item. Weapon cubes hang from the right arm, so they move with it, while the other items hang
 * from the model itself.
 */
#include "tests/game/support/plain_outfit.h"

#include "engine/render/mesh_renderer.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

SceneObject& AddCube(SceneObject& parent, const std::string& name, const std::string& material) {
    SceneObject& cube = parent.CreateChild(name);
    cube.Add<MeshRenderer>(Primitives::Cube(), Material::Lit(material, Color::Grey(0.5f)));
    return cube;
}

}  // namespace

ChefOutfit& AddPlainOutfit(SceneObject& parent) {
    SceneObject& model = AddCube(parent, "Model", "Chef_Foulard");
    SceneObject& arm = AddCube(model, "arm-right", "Chef_Blanc");
    arm.SetLocalPosition({0.4f, 1, 0});
    ChefOutfit& outfit = model.Add<ChefOutfit>();
    outfit.defaultHead = model.CreateChild("cap");
    outfit.defaultBody = model.CreateChild("apron");
    outfit.freeArm = model.CreateChild("arm-left");
    // Ids and slots are taken from PlainItems, the list the arena's session uses, so each item
    // finds its look.
    for (const ItemAsset& item : PlainItems())
        outfit.looks.push_back(
            {item.id, item.slot, AddCube(item.slot == EquipmentSlot::Weapon ? arm : model, item.id, "Item")});
    return outfit;
}

}  // namespace pelmora
