#pragma once

#include "engine/scene/routine.h"

namespace pelmora {

struct Island;

/// Fills the scene being built with a whole zone. Heavy work goes to background threads, and the rest is
/// spread over frames.
///
/// The island has far ground, a backdrop and an unbroken fence, so its contract is not `conformed`: the world
/// trims it to its cell, lays a deck in each corridor, and hides what stands over 1 m high there.
Routine BuildIsland(Island (*describe)());

}  // namespace pelmora
