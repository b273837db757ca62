#pragma once

#include <span>

#include "content/kit/model.h"

namespace pelmora {

class SceneObject;

/// His portrait, rendered from the model.
inline constexpr std::string_view WindowIconAsset = "icons/window.png";

/// The playing chef, as a top-level object of the scene being built. He stands at `spawnPoint`, and comes
/// back there after a death.
SceneObject& BuildChef(SceneObject& spawnPoint);

/// His model alone, with all its gear, its outfit and its animator.
SceneObject& BuildChefModel(SceneObject& parent);

/// Gives the window, if there is one, his portrait for an icon.
void ShowChefOnWindow();

/// All that he is made of. `Models::Prepare` them first, and they are made in parallel.
std::span<const ModelRecipe> ChefModels();

}  // namespace pelmora
