#pragma once

#include "content/world/island.h"

namespace pelmora {

/// A fast-food town at golden hour.
Island VilleIsland();

}  // namespace pelmora
