/*
 * Puts a monster's model into the scene and sorts its parts by name prefix into the lists that a
 * rig moves.
 */
#include "content/monsters/monster_look.h"

#include "content/kit/models.h"
#include "content/monsters/monster.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

MonsterFigure InstantiateMonster(const MonsterLook& look, SceneObject& root) {
    MonsterFigure figure{.model = Models::Instantiate(look.model, root)};
    // The lists keep Subtree's order. Parts with other names, such as "hand-left", are skipped and
    // follow their parent.
    for (const Handle<SceneObject>& part : figure.model->Subtree()) {
        if (part->Name().starts_with(MonsterParts::Leg)) figure.legs.push_back(part);
        if (part->Name().starts_with(MonsterParts::Arm)) figure.arms.push_back(part);
        if (part->Name().starts_with(MonsterParts::Eyes)) figure.eyes.push_back(part);
    }
    return figure;
}

std::vector<ModelRecipe> RecipesOf(std::span<const MonsterLook> looks) {
    std::vector<ModelRecipe> recipes;
    for (const MonsterLook& look : looks) recipes.push_back(look.model);
    return recipes;
}

}  // namespace pelmora
