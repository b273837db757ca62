#pragma once

#include "content/kit/shape.h"

/// The colours and pieces that Bonbons' props and its monsters share.
namespace pelmora::Bonbons {

inline constexpr Color Cream = Color::Hex(0xFFFAF0), Biscuit = Color::Hex(0xEEC078),
                       Ginger = Color::Hex(0xB87034), Cocoa = Color::Hex(0x60321C),
                       Caramel = Color::Hex(0xE8901C);
inline constexpr Color Berry = Color::Hex(0xF02C54), Rose = Color::Hex(0xFF84B8), Mint = Color::Hex(0x58E0B0),
                       Lemon = Color::Hex(0xFFD840), Sky = Color::Hex(0x50BCF8),
                       Violet = Color::Hex(0x9868F0);

/// Goes round the five bright colours.
Color Flavour(int index);

/// A white stick with rings of colour, which follows its path as it stands.
Shape StripedStick(const Polyline& path, float radius, Color stripe);

/// Piped cream, which stands on the origin.
Shape Whip(float radius, float height, Color color);

/// A pleated paper case, which stands on the origin.
Shape PaperCase(float radius, float height, Color color);

Shape Cherry(float radius);

/// Grains of every flavour on what lies above a height.
Shape Sprinkles(const Shape& on, float above, int count, float length);

}  // namespace pelmora::Bonbons
