#pragma once

#include <span>

#include "engine/scene/handle.h"

namespace pelmora {

class Renderer;

/// Switches the real shadow of the chef or of a monster. His particles are left as they are.
void SetActorShadows(std::span<const Handle<Renderer>> renderers, bool casts);

}  // namespace pelmora
