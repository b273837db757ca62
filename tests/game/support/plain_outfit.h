#pragma once

#include "game/play/outfit/chef_outfit.h"

namespace pelmora {

/// Adds a model of grey cubes: a uniform, a right arm at x = 0.4, and a visual named after each item.
ChefOutfit& AddPlainOutfit(SceneObject& parent);

}  // namespace pelmora
