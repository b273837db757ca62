#pragma once

#include "content/world/island.h"

namespace pelmora {

/// The sorbet ice field.
Island GlaceIsland();

}  // namespace pelmora
