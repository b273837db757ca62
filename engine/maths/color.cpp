/*
 * Converts colours between sRGB and linear light, channel by channel: a straight line near black,
 * a power curve above it. Alpha passes through unchanged.
 */
#include "engine/maths/color.h"

namespace pelmora {

namespace {

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float ToSrgb(float channel) {
    return channel <= 0.0031308f ? channel * 12.92f : 1.055f * std::pow(channel, 1 / 2.4f) - 0.055f;
}

}  // namespace

Color Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}

Color Color::Srgb() const {
    return {ToSrgb(r), ToSrgb(g), ToSrgb(b), a};
}

}  // namespace pelmora
