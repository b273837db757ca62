#pragma once

#include "content/world/island.h"

namespace pelmora {

/// The kitchen garden, where the game begins.
Island PotagerIsland();

}  // namespace pelmora
