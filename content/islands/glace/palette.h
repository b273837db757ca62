/*
 * Names Glace's colours once, as compile-time constants made from hex literals, so that one edit
 * here recolours each shape that uses the name, such as WaferCone's two browns or Crystal's pale
 * tip.
 */
#pragma once

#include "engine/maths/color.h"

namespace pelmora::Glace {

inline constexpr Color Snow = Color::Hex(0xF4FAFF), BlueSnow = Color::Hex(0xB4D0F4);
inline constexpr Color PaleIce = Color::Hex(0xB8F0FF), Ice = Color::Hex(0x5CC4F4),
                       DeepIce = Color::Hex(0x2870DC);
inline constexpr Color Raspberry = Color::Hex(0xFF6C9C), Mango = Color::Hex(0xFFC040),
                       Mint = Color::Hex(0x68E4B8);
inline constexpr Color Wafer = Color::Hex(0xE8AC5C), Toast = Color::Hex(0xB06C30);
inline constexpr Color Wool = Color::Hex(0xE83040), Coal = Color::Hex(0x282C48);

}  // namespace pelmora::Glace
