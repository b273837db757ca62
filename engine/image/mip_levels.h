#pragma once

#include <span>

#include "engine/image/bitmap.h"

namespace pelmora {

/// The next level of a picture's chain of smaller copies: half its size in each direction, rounded down and
/// at least one pixel. Each new pixel is the bilinear sample at its centre, clamped at the edges, as the
/// graphics device would make it: the mean of the four pixels under it when the side halves exactly, the
/// middle one of three. With `srgb` the colour is averaged as light and alpha as it stands; otherwise every
/// channel as it stands.
Bitmap HalvedLevel(std::span<const Color32> pixels, Int2 size, bool srgb);

}  // namespace pelmora
