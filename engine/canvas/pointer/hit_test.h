#pragma once

#include "engine/maths/vectors.h"

namespace pelmora {

class SceneObject;

/// The object of the topmost graphic that takes taps at a pixel of the screen, or null.
SceneObject* HitTest(Vec2 screen);

}  // namespace pelmora
