#pragma once

#include "core/zones/world_layout.h"
#include "engine/maths/vectors.h"

/// The square of the world map: the whole world, north up, with its origin in the middle.
namespace pelmora::MapSquare {

inline constexpr float MapSide = 1040;                    ///< Canvas units, before any zoom.
inline constexpr float WorldSpan = WorldLayout::MapSpan;  ///< Metres.

/// In canvas units from the middle.
inline Vec2 OffsetOf(GroundPoint point) {
    return Vec2(point.x, point.z) / WorldSpan * MapSide;
}

inline GroundPoint PointAt(Vec2 offset) {
    return GroundPoint{offset.x, offset.y} / MapSide * WorldSpan;
}

/// In fractions of the square.
inline Vec2 AnchorOf(GroundPoint point) {
    return Vec2(point.x, point.z) / WorldSpan + 0.5f;
}

}  // namespace pelmora::MapSquare
