/*
 * Reduces the sky's panorama to three mean colours, taken at three heights, when a probe is
 * enabled or asked to look again, and lists the probe in the scene while it is enabled.
 */
#include "engine/render/reflection_probe.h"

#include "engine/render/material.h"
#include "engine/render/render_scene.h"
#include "engine/render/texture.h"

namespace pelmora {

namespace {

/// The mean colour round a panorama at one height, 0..1.
Color RingColor(const Texture& panorama, float height) {
    constexpr int Samples = 32;
    const Int2 size = panorama.Size();
    // `height` must stay below 1, where the row would start past the last one. At 0.53 of 512 rows
    // it is row 271.
    const auto row = panorama.Pixels().subspan(static_cast<std::size_t>(height * size.y) * size.x);
    Color sum = Colors::Clear;
    for (int sample = 0; sample < Samples; ++sample)
        sum = sum + row[sample * size.x / Samples].ToColor().Linear();
    return (sum * (1.0f / Samples)).Srgb();
}

}  // namespace

void ReflectionProbe::Render() {
    const Ref<Material>& sky = Environment().sky;
    // Cleared first, so a sky that can't be used leaves no old view behind.
    _seen.reset();
    if (!sky || !sky->mainTexture || sky->mainTexture->IsTarget()) return;
    const auto ring = [&](float height) { return RingColor(*sky->mainTexture, height) * sky->color; };
    _seen = SkyBands{.sky = ring(0.8f), .equator = ring(0.53f), .ground = ring(0.25f)};
}

void ReflectionProbe::OnEnable() {
    RenderScene::Get().probes.push_back(this);
    Render();
}

void ReflectionProbe::OnDisable() {
    std::erase(RenderScene::Get().probes, this);
}

}  // namespace pelmora
