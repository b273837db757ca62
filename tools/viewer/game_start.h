#pragma once

#include <string>

#include "engine/runtime/engine.h"

namespace pelmora {

/// The game, starting in `scene` with its title already seen: the title would pause it before any monster has
/// come out. "World" is the whole world.
Program ProgramStartingIn(const std::string& scene);

}  // namespace pelmora
