#pragma once

#include <string_view>

#include "core/zones/zone_id.h"
#include "engine/maths/vectors.h"

namespace pelmora {

class ZoneRoot;

/// Clears the few hand-placed props that block a passage which the world needs.
namespace ZoneTidy {

/// Deactivates the props that the zone's rules name, then drops the orphan obstacles. Gives the number of
/// objects and colliders switched off.
int Apply(ZoneRoot& root);

/// Whether `Apply` clears a prop of that name standing there, in the zone's own metres.
bool Clears(ZoneId zone, std::string_view name, Vec3 at);

/// Switches off for good the colliders under "Obstacles" objects that have no decor left around them, and
/// gives their number.
int DropOrphanObstacles(ZoneRoot& root);

}  // namespace ZoneTidy

}  // namespace pelmora
