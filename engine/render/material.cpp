/*
 * Builds ready-made materials for each kind of shading. The factories all start from `Lit` and
 * then change the fields that differ, so a new default reaches every kind that does not override
 * it.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

Ref<Material> Material::Lit(std::string name, Color color, float smoothness) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    material->smoothness = smoothness;
    return material;
}

Ref<Material> Material::Unlit(std::string name, Ref<Texture> texture, Blend blend) {
    Ref<Material> material = Lit(std::move(name));
    material->shading = Shading::Unlit;
    material->blend = blend;
    material->twoSided = true;
    material->mainTexture = std::move(texture);
    return material;
}

Ref<Material> Material::Water(std::string name, Color color, Vec2 flow) {
    Ref<Material> material = Lit(std::move(name), color, 0.85f);
    material->shading = Shading::Water;
    material->rim = 0;
    material->patternSize = 7;
    material->flow = flow;
    return material;
}

Ref<Material> Material::Lava(std::string name, Color crust, Color glow, Vec2 flow) {
    Ref<Material> material = Lit(std::move(name), crust, 0.1f);
    material->shading = Shading::Lava;
    material->emission = glow;
    material->rim = 0;
    material->patternSize = 9;
    material->flow = flow;
    return material;
}

Ref<Material> Material::Sky(std::string name, Ref<Texture> panorama) {
    Ref<Material> material = Lit(std::move(name));
    material->shading = Shading::Sky;
    material->mainTexture = std::move(panorama);
    return material;
}

Ref<Material> Material::GradientSky(std::string name, Color zenith, Color horizon, Color ground) {
    // `uv.y` from 0 to 1 becomes an elevation from -90 to 90 degrees. At 30 degrees the ramp gives
    // 0.5, squared to 0.25: a quarter horizon, the rest zenith.
    const auto paint = [&](Vec2 uv) {
        const float elevation = (uv.y - 0.5f) * 180;
        if (elevation < 0) return Lerp(horizon, ground, SmoothRamp(0, -20, elevation));
        return Lerp(zenith, horizon, Square(1 - InverseLerp(0, 60, elevation)));
    };
    // One pixel wide, as the colour depends on elevation alone. `name` is used here before the
    // next line moves it away.
    Ref<Texture> panorama = Texture::Paint(name, {1, 256}, paint, {.mipmaps = false});
    return Sky(std::move(name), std::move(panorama));
}

const Ref<Material>& Material::Default() {
    // The local struct gives `PerRun` a type of its own to hold.
    struct Shared {
        Ref<Material> material = Lit("Default", Color::Grey(0.8f));
    };
    return PerRun<Shared>().material;
}

Ref<Material> Material::Copy(std::string copyName) const {
    // Textures are shared with the original; the clearings are duplicated.
    auto copy = std::make_shared<Material>(*this);
    copy->name = std::move(copyName);
    return copy;
}

}  // namespace pelmora
