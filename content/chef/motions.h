#pragma once

#include "engine/scene/handle.h"

namespace pelmora {

struct AnimationGraph;

/// The states "Move", "Attack" and "Dead", driven by the floats "Speed" and "AttackRate" and the triggers
/// "Attack", "Die" and "Respawn".
Ref<const AnimationGraph> ChefMotions();

}  // namespace pelmora
