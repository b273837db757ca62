/*
 * Defines nine compile-time colours that the props are painted with, held as Color values so that
 * they can be blended or shaded as well as used directly.
 */
#pragma once

#include "engine/maths/color.h"

namespace pelmora::Sable {

inline constexpr Color Limestone = Color::Hex(0xF4E0B8), Ochre = Color::Hex(0xDC9C60),
                       Clay = Color::Hex(0xB85C38);
inline constexpr Color Lapis = Color::Hex(0x2854C0), Turquoise = Color::Hex(0x28B8C0),
                       Gold = Color::Hex(0xFFC430);
inline constexpr Color Madder = Color::Hex(0xC83040), Linen = Color::Hex(0xFFF6E4),
                       Umber = Color::Hex(0x50302C);

}  // namespace pelmora::Sable
