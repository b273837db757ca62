#pragma once

#include <span>

#include "content/kit/model.h"
#include "engine/scene/routine.h"

namespace pelmora {

class SceneObject;

/// Turns recipes into objects, on the main thread. Each recipe is made once a run, and all its objects
/// share their meshes and materials.
namespace Models {

/// Starts making those not yet made on the background threads, and returns at once.
void Request(std::span<const ModelRecipe> recipes);

/// Requests them and lets frames pass until they are ready. The table must outlive the wait.
Routine Prepare(std::span<const ModelRecipe> recipes);

/// A new child of `parent`, named after the recipe, with a child object for each part. A recipe that is not
/// ready is made, or waited for, on the spot.
SceneObject& Instantiate(const ModelRecipe& recipe, SceneObject& parent, Vec3 localPosition = {});

/// The same on an existing object, which stands for the model's root.
void Build(const ModelRecipe& recipe, SceneObject& root);

/// For a model that is shown only once, and so has no recipe.
void Build(const Model& model, SceneObject& root);

Bounds ExtentOf(const ModelRecipe& recipe);

/// Models made from now on keep their meshes' arrays only until the graphics device has them, for a program
/// that reads no model's vertices: the game does not, where the tools that frame a model do.
void KeepMeshesOnTheDeviceOnly();
Ref<Material> MaterialOf(const Surface& surface);

}  // namespace Models
}  // namespace pelmora
