#pragma once

#include "engine/maths/vectors.h"

namespace pelmora {

class Texture;

/// Still pictures of the ground from straight above, north up.
namespace GroundPhoto {

inline constexpr float WorldSize = 60;  ///< Metres across.

/// Draws the ground round `center` (x and z), `size` metres across, into a target, without the monsters, the
/// chef, the frontiers' veils or the sea. With no graphics device the target stays as it is.
void Take(const Texture& target, Vec2 center, bool shadows, float size = WorldSize);

}  // namespace GroundPhoto

}  // namespace pelmora
