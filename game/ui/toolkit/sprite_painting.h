#pragma once

#include "engine/render/sprite.h"

namespace pelmora {

/// A square sprite without mipmaps. `paint` gives the colour at the centre of each pixel, which it is told in
/// pixels from the bottom left.
template <class Paint>
Ref<Sprite> PaintSprite(std::string name, int side, const Paint& paint, SpriteBorder border = {}) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) pixels.push_back(Color32::From(paint(Vec2(x, y) + 0.5f)));
    }
    return Sprite::Create(
        Texture::Create(std::move(name), {side, side}, std::move(pixels), {.mipmaps = false}), border);
}

/// How much of a pixel a shape covers, from the signed distance in pixels of its centre to the shape's edge.
constexpr float Coverage(float distance) {
    return Clamp01(0.5f - distance);
}

}  // namespace pelmora
