/*
 * Paints a square tile, 128 texels a side, that repeats without a seam: summed sine waves give the
 * ripples' slope and height, and distances to random points, bent by that slope, give the cracks.
 */
#include "engine/render/forward/flow_pattern.h"

#include "engine/maths/random.h"

namespace pelmora {

namespace {

constexpr int Side = 128;
constexpr int PlateCount = 22;

/// Whole numbers of waves across the tile, so that it repeats.
constexpr Vec2 Waves[] = {{1, 2}, {-2, 1}, {3, 1}, {-1, 4}, {4, -3}, {5, 2}, {-3, -6}, {7, -2}, {2, 8}};

/// The slope in x and y, and the height.
Vec3 Ripples(Vec2 uv) {
    Vec3 sum;
    float phase = 0;
    for (const Vec2 wave : Waves) {
        const float angle = TwoPi * Dot(wave, uv) + (phase += 2.4f);
        sum += Vec3(Normalized(wave) * std::cos(angle) * 0.1f, std::sin(angle) * 0.3f / Length(wave));
    }
    return sum;
}

// The gap between the nearest and second nearest plate, so 0 on their border. Adding a half before
// `fract` and taking it off after measures the short way round the tile: 0.9 becomes -0.1.
float CrackDistance(Vec2 uv, std::span<const Vec2> plates) {
    float nearest = 1;
    float second = 1;
    for (const Vec2 plate : plates) {
        const float distance = Length(glm::fract(uv - plate + 0.5f) - 0.5f);
        // Needs the old `nearest`: from 0.2 and 0.5, a distance of 0.1 makes `second` 0.2.
        second = std::min(second, std::max(nearest, distance));
        nearest = std::min(nearest, distance);
    }
    return second - nearest;
}

}  // namespace

Ref<Texture> MakeFlowPattern() {
    RandomStream random(7);
    std::vector<Vec2> plates;
    plates.reserve(PlateCount);
    for (int index = 0; index < PlateCount; ++index) plates.push_back({random.Value(), random.Value()});
    const auto paint = [&](Vec2 uv) {
        const Vec3 ripples = Ripples(uv);
        const float crack = CrackDistance(uv + Vec2(ripples) * 0.04f, plates) * 6;
        return Color{ripples.x + 0.5f, ripples.y + 0.5f, ripples.z + 0.5f, crack};
    };
    return Texture::Paint("Flow", Int2(Side), paint, {.wrap = Wrap::Repeat, .srgb = false});
}

}  // namespace pelmora
