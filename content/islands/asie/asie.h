#pragma once

#include "content/world/island.h"

namespace pelmora {

/// A garden of cherry trees, bamboo and raked gravel, at dawn.
Island AsieIsland();

}  // namespace pelmora
