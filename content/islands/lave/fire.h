#pragma once

#include "content/kit/shape.h"

/// Colours and pieces that Lave's props and its monsters share.
namespace pelmora::Lave {

inline constexpr Color Iron = Color::Hex(0x485468), Steel = Color::Hex(0xC0D4E4),
                       Copper = Color::Hex(0xE89450);
inline constexpr Color Ember = Color::Hex(0xFF5814), Gold = Color::Hex(0xFFC838), Soot = Color::Hex(0x24202C);
inline constexpr Color Chili = Color::Hex(0xF02818), Green = Color::Hex(0x48C048),
                       Wood = Color::Hex(0xA87448);

/// Tongues of flame that stand on the origin.
Shape Flames(float height);

/// A chili pepper that stands on its tip.
Shape Pepper(float length);

/// A pot of radius 1 and height 1.3, full of simmering beans.
Shape Stewpot(Color metal, int sides);

/// Round bars that lie at y = 0, over glowing coals.
Shape Grate(float radius);

}  // namespace pelmora::Lave
