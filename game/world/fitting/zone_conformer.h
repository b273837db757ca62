#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/zones/world_layout.h"
#include "engine/maths/bounds.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace pelmora {

class Material;
class ZoneRoot;

/// Makes a zone that was authored alone keep to its cell of the world. The routines spread their work over
/// frames, and end quietly if the root is destroyed meanwhile.
namespace ZoneConformer {

inline constexpr float OpeningHalf = 7;     ///< Half the width of a side's opening.
inline constexpr float CorridorDepth = 12;  ///< How far into the cell an opening is kept clear.
inline constexpr float Cell = 32;           ///< Half the side of a cell.

/// Hides or cuts what lies past the cell, then clears a corridor and lays a deck on each open side. It counts
/// what it does in the root's `conform`. Nothing of it is ever undone.
Routine Apply(Handle<ZoneRoot> root, std::vector<Side> openSides, Ref<Material> bridgeMaterial,
              bool buildNav);

/// Builds the zone's navigation from its colliders as they are now, over its island unless `customBounds`
/// says otherwise. The earlier data serves until the new is ready. Does nothing without a
/// `NavigationSurface`.
Routine RebuildNavMesh(Handle<ZoneRoot> root, std::optional<Bounds> customBounds = std::nullopt);

/// Whether `Apply` switches off a renderer of these bounds, in the zone's own metres, as standing in the
/// corridor of an open side. Ground is never taken out, whatever its bounds.
bool ClearsFromCorridor(const Bounds& local, std::span<const Side> openSides);

/// The unit vector out of the cell through a side.
Vec3 SideVector(Side side);

/// The unit vector along a side: east or north.
Vec3 AlongSide(Side side);

/// Ground is known by its name, and is never taken out of a passage.
bool IsGroundName(std::string_view name);

}  // namespace ZoneConformer

}  // namespace pelmora
