/*
 * Blends hashed lattice values into smooth noise, sums three scales of it, and blends shifted
 * copies of the sum so that opposite edges meet.
 */
#include "game/ui/maps/map_noise.h"

#include <cstdint>

#include "engine/maths/scalar.h"

namespace pelmora::MapNoise {

float Hash(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h ^= static_cast<std::uint32_t>(static_cast<std::int32_t>(h) >> 13);
    h *= 1274126177u;
    return static_cast<float>((h >> 16) ^ (h & 0xFFFF)) / 65535;
}

float Noise(float x, float y) {
    const int left = static_cast<int>(std::floor(x));
    const int bottom = static_cast<int>(std::floor(y));
    const float across = SmoothStep(x - left);
    const auto row = [&](int at) { return Lerp(Hash(left, at), Hash(left + 1, at), across); };
    return Lerp(row(bottom), row(bottom + 1), SmoothStep(y - bottom));
}

float Fbm(float x, float y) {
    // The weights add up to 1, which keeps the result from 0 to 1.
    return 0.55f * Noise(x, y) + 0.3f * Noise(2.1f * x + 7.3f, 2.1f * y + 1.7f) +
           0.15f * Noise(4.3f * x + 3.1f, 4.3f * y + 9.2f);
}

float Loop(float u, float v, float frequency) {
    // At u = 0 and at u = 1 the blend gives the same Fbm(0, y), so the edges match; v works alike.
    const auto row = [&](float y) { return Lerp(Fbm(u * frequency, y), Fbm((u - 1) * frequency, y), u); };
    return Lerp(row(v * frequency), row((v - 1) * frequency), v) - 0.4f;
}

}  // namespace pelmora::MapNoise
