#include "content/world/sky.h"

#include <cmath>

#include "engine/maths/random.h"
#include "engine/maths/scalar.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace pelmora {

namespace {

// Wide enough for a disc and the edges of clouds; the sky is smooth between.
constexpr Int2 PanoramaSize{1024, 384};
constexpr float HorizonBlend = 60;  // degrees over which the horizon's colour climbs to the zenith's
constexpr float GroundBlend = 20;
constexpr float CloudLow = 2, CloudHigh = 42;

/// Towards the panorama's yaw and elevation.
Vec3 Direction(float yaw, float elevation) {
    const float y = Radians(yaw), e = Radians(elevation);
    return {std::sin(y) * std::cos(e), std::sin(e), std::cos(y) * std::cos(e)};
}

float AngleBetween(float yawA, float elevationA, float yawB, float elevationB) {
    const float cosine = glm::dot(Direction(yawA, elevationA), Direction(yawB, elevationB));
    return Degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

Color Gradient(const SkyLook& look, float elevation) {
    if (elevation < 0) return Lerp(look.horizon, look.below, SmoothRamp(0, -GroundBlend, elevation));
    return Lerp(look.zenith, look.horizon, Square(1 - InverseLerp(0, HorizonBlend, elevation)));
}

/// The colours laid over the gradient, and how much of the night they leave clear for the stars.
struct Cover {
    Color sky;
    float clear = 1;
};

Cover WithGlow(const SkyLook& look, Cover cover, float yaw, float elevation) {
    if (look.glow.a <= 0) return cover;
    const float away = AngleBetween(yaw, elevation, look.glowYaw, look.glowElevation);
    const float halo = Clamp01(look.glow.a * std::exp(-away / (look.glowWidth * 0.9f)));
    return {Lerp(cover.sky, look.glow.WithAlpha(1), halo), cover.clear * (1 - halo)};
}

/// Noise along the horizon that meets itself again at the panorama's edges: `around` from 0 to 1 is one turn
/// of `turn` units.
float NoiseAround(float around, float turn, float v, float salt) {
    const float radius = turn / TwoPi, angle = around * TwoPi;
    return Noise(Vec3(radius * std::cos(angle) + salt, v, radius * std::sin(angle) + 0.37f));
}

Cover WithClouds(const SkyLook& look, Cover cover, Vec2 uv, float elevation) {
    if (look.cloudCover <= 0 || elevation < CloudLow || elevation > CloudHigh) return cover;
    const float height = InverseLerp(CloudLow, CloudHigh, elevation);
    const float offset = static_cast<float>(look.seed) * 7.3f;
    // Stretched along the horizon and drawn together near it, as banks seen from far off.
    constexpr float Turn = 9;
    const float v = elevation / (2.5f + 6 * height);
    const float noise = 0.65f * NoiseAround(uv.x, Turn, v, offset) +
                        0.35f * NoiseAround(uv.x, Turn * 2.7f, v * 2.3f + 5, offset);
    const float threshold = 1 - look.cloudCover * 0.55f - 0.2f;
    const float density = SmoothRamp(threshold, threshold + 0.12f, noise) * SmoothRamp(1, 0.55f, height) *
                          SmoothRamp(CloudLow, CloudLow + 4, elevation);
    const float lit =
        SmoothRamp(threshold, threshold + 0.3f, 0.5f * noise + 0.5f * NoiseAround(uv.x, Turn, v * 1.7f, 3));
    const float opacity = density * 0.9f;
    return {Lerp(cover.sky, Lerp(look.cloudShade, look.clouds, lit).WithAlpha(1), opacity),
            cover.clear * (1 - opacity)};
}

}  // namespace

Panorama PaintPanorama(const SkyLook& look) {
    const auto paint = [&](Vec2 uv) {
        // The panorama's middle is north, its left edge south by way of the west.
        const float yaw = (uv.x - 0.5f) * 360, elevation = (uv.y - 0.5f) * 180;
        Cover cover{Gradient(look, elevation)};
        cover = WithGlow(look, cover, yaw, elevation);
        cover = WithClouds(look, cover, uv, elevation);
        return cover.sky.WithAlpha(cover.clear);
    };
    Panorama panorama{.size = PanoramaSize};
    panorama.pixels.reserve(static_cast<std::size_t>(PanoramaSize.x) * PanoramaSize.y);
    for (int y = 0; y < PanoramaSize.y; ++y) {
        for (int x = 0; x < PanoramaSize.x; ++x)
            panorama.pixels.push_back(Color32::From(paint((Vec2(x, y) + 0.5f) / Vec2(PanoramaSize))));
    }
    return panorama;
}

Ref<Material> SkyMaterial(std::string name, Panorama panorama, const SkyLook& look) {
    Ref<Texture> texture =
        Texture::Create(name, panorama.size, std::move(panorama.pixels), {.mipmaps = false});
    Ref<Material> sky = Material::Sky(std::move(name), std::move(texture));
    sky->stars = look.stars;
    // The disc is drawn by the sky itself, whose pixels the panorama's would show at any size of picture.
    if (look.discSize > 0)
        sky->disc = {.direction = Direction(look.glowYaw, look.glowElevation),
                     .radius = look.discSize,
                     .color = Lerp(look.glow, Colors::White, 0.7f).WithAlpha(1),
                     .edge = look.discEdge};
    return sky;
}

Ref<Material> PaintedSky(std::string name, const SkyLook& look) {
    return SkyMaterial(std::move(name), PaintPanorama(look), look);
}

}  // namespace pelmora
