#pragma once

namespace pelmora {

class ZoneRoot;

/// Clears the few hand-placed props that block a passage which the world needs.
namespace ZoneTidy {

/// Deactivates the props that the zone's rules name, then drops the orphan obstacles. Gives the number of
/// objects and colliders switched off.
int Apply(ZoneRoot& root);

/// Switches off for good the colliders under "Obstacles" objects that have no decor left around them, and
/// gives their number.
int DropOrphanObstacles(ZoneRoot& root);

}  // namespace ZoneTidy

}  // namespace pelmora
