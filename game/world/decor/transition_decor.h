#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class ZoneRoot;

/// The tufts and stones scattered along a zone's linked edges, so that one landscape eases into the next.
namespace TransitionDecor {

inline constexpr float CorridorHalf = 8;  ///< Half the width kept free in front of an opening.

/// Places what the zone's contract asks for, a few pieces a frame, and the same way at every load.
Routine Spawn(Handle<ZoneRoot> root);

}  // namespace TransitionDecor

}  // namespace pelmora
