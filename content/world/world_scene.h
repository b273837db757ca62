#pragma once

#include "engine/scene/routine.h"

namespace pelmora {

class Scene;

/// The scene "World": the world manager alone. The Potager brings the session, the chef, the camera and the
/// lights.
Routine BuildWorldScene(Scene& scene);

}  // namespace pelmora
