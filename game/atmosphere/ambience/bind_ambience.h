#pragma once

namespace pelmora {

class WorldManager;

/// Hands the world scene's camera, lights and music over to a `WorldAmbience` on the manager's object, in
/// place of the host zone's own post effects.
void BindAmbience(WorldManager& world);

}  // namespace pelmora
