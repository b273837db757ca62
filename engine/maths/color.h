#pragma once

#include <cstdint>

#include "engine/maths/scalar.h"

namespace pelmora {

/// A colour as people write it: sRGB, with alpha not premultiplied. Every engine call takes these and
/// converts them, except a mesh's vertex colours, which are already `Linear()`. Channels may exceed 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Brighter or darker, with the same alpha.
    constexpr Color Scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    Color Linear() const;  ///< From sRGB to linear light.
    Color Srgb() const;    ///< And back.

    // These treat alpha as one more channel.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A byte a channel: a pixel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// Each channel held to 0..1 and rounded.
    static constexpr Color32 From(Color color) {
        constexpr auto ToByte = [](float c) {
            return static_cast<std::uint8_t>(c > 0 ? std::min(c, 1.0f) * 255 + 0.5f : 0);
        };
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

}  // namespace pelmora
