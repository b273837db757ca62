#pragma once

#include <vector>

#include "content/kit/model.h"

namespace pelmora {

/// Every model of the game, for the viewer, the tests and the benchmarks.
std::vector<ModelRecipe> AllModels();

}  // namespace pelmora
