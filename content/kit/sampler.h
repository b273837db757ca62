#pragma once

#include <span>

#include "content/kit/model.h"

namespace pelmora {

/// A few small models that between them show what the kit can do.
std::span<const ModelRecipe> SamplerModels();

}  // namespace pelmora
