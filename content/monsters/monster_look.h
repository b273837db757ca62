#pragma once

#include <span>

#include "content/kit/model.h"
#include "engine/scene/handle.h"

namespace pelmora {

class SceneObject;

/// The model that goes with a monster's record, and the size of its navigation agent.
struct MonsterLook {
    std::string_view record;
    ModelRecipe model;
    float radius;  ///< Of its bulk, without arms and leaves.
    float height;  ///< To its very top.
};

/// A monster's model in the scene, with the parts that its rig moves. Limbs alternate sides.
struct MonsterFigure {
    Handle<SceneObject> model;
    std::vector<Handle<SceneObject>> legs;
    std::vector<Handle<SceneObject>> arms;
    std::vector<Handle<SceneObject>> eyes;
};

/// Makes the model a child of `root`, at its origin.
MonsterFigure InstantiateMonster(const MonsterLook& look, SceneObject& root);

std::vector<ModelRecipe> RecipesOf(std::span<const MonsterLook> looks);

}  // namespace pelmora
