#pragma once

#include "core/zones/zone_id.h"
#include "engine/maths/bounds.h"

namespace pelmora {

class Renderer;
class ZoneRoot;

/// Tall decor near the edge of a cell would stand between the camera and a chef on the next island, so it is
/// shown only in the zone where he plays.
namespace EdgeDecor {

inline constexpr float TallDecor = 3;  ///< The least height of what is hidden.
inline constexpr float EdgeBand = 22;  ///< How far in from the edge it is looked for.

/// Whether what has these bounds, in its zone's own metres, is tall edge decor.
bool IsTallAndNearEdge(const Bounds& bounds);

/// Shows the zone's tall edge decor if it is the current zone and is open, and hides it otherwise.
void Refresh(ZoneRoot& root, ZoneId currentZone);

/// Switches a renderer of the zone on, or off if anything holds it off.
void ShowUnlessHeldOff(const ZoneRoot& root, Renderer& renderer);

}  // namespace EdgeDecor
}  // namespace pelmora
