#pragma once

#include "engine/runtime/engine.h"

namespace pelmora {

/// The game as the engine runs it: its scenes, its start-up hooks and the switches that it reads.
Program GameProgram();

}  // namespace pelmora
