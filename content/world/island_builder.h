#pragma once

#include "engine/scene/routine.h"

namespace pelmora {

struct Island;

/// Fills the scene being built with a whole zone. Heavy work goes to background threads, and the rest is
/// spread over frames.
///
/// An island that runs alone gets its far ground, its backdrop and an unbroken fence. In the single world it
/// keeps to its cell and leaves its corridors to the gates, so its contract is `conformed`.
Routine BuildIsland(Island (*describe)());

}  // namespace pelmora
