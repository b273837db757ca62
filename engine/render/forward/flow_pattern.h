#pragma once

#include "engine/render/texture.h"

namespace pelmora {

/// The repeating pattern that water and lava are made from: the slope of ripples in red and green, their
/// height in blue (all about 0.5), and in alpha the distance to the nearest crack between plates.
Ref<Texture> MakeFlowPattern();

}  // namespace pelmora
