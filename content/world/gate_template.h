#pragma once

#include <span>

#include "content/kit/model.h"

namespace pelmora {

class SceneObject;

/// A new template of the gate that closes a frontier: a `BossGate` with its padlock, the colliders of its two
/// leaves and its navigation link. The leaves have no model, since the world shows a veil in their place.
SceneObject& CreateGateTemplate();

std::span<const ModelRecipe> GateModels();

}  // namespace pelmora
