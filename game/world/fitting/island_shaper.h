#pragma once

#include <vector>

#include "core/zones/world_map_data.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class ZoneRoot;

/// Fits a zone to an island whose outline is not the whole cell.
namespace IslandShaper {

inline constexpr float WallHeight = 4;
inline constexpr float WallThickness = 1;
inline constexpr float OpeningMargin = 2;  ///< Left free on either side of a link.
inline constexpr float RelocateInset = 3;  ///< How far inside the outline a spawner must stand.

bool NeedsShaping(const WorldIsland& island);

/// Hides or cuts what lies outside, pulls the spawners and the spawn point in, and walls the outline but for
/// the landings of the world's links. An outline may run either way round. It ends quietly if the root is
/// destroyed meanwhile.
Routine Apply(Handle<ZoneRoot> root, WorldIsland island, bool buildNav);

/// The same for another plan of links.
Routine Apply(Handle<ZoneRoot> root, WorldIsland island, std::vector<WorldLink> links, bool buildNav);

}  // namespace IslandShaper

}  // namespace pelmora
