#include "content/effects/air_materials.h"

#include <array>

#include "content/kit/painting.h"
#include "engine/maths/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/runtime/per_run.h"

namespace pelmora {
namespace {

/// Solid out to `core`, and gone at the sprite's edge, which noise frays by `fraying`.
Painting Cloud(int pixels, float core, float fraying) {
    return Painting::Sprite(pixels).Fill([=](Vec2 p, Color) {
        const float billow = Noise(p.x * 2.3f + 7, p.y * 2.3f);
        const float reach = Length(p) * (1 + fraying * billow);
        return Color::Grey(1 - 0.25f * fraying * billow, 1 - SmoothRamp(core, 1, reach));
    });
}

Painting Halo() {
    return Painting::Sprite(32).Fill(
        [](Vec2 p, Color) { return Color::Grey(1, Square(Clamp01(1.15f * (1 - Length(p))))); });
}

Painting Petal() {
    const Outline edge = {{0, -0.95f}, {0.45f, -0.45f}, {0.62f, 0.2f},  {0.35f, 0.9f},
                          {0, 0.62f},  {-0.35f, 0.9f},  {-0.62f, 0.2f}, {-0.45f, -0.45f}};
    return Painting::Sprite(32).Polygon(edge, {Colors::White});
}

Painting Star(int points, float width) {
    Painting star = Painting::Sprite(32);
    for (int point = 0; point < points; ++point) {
        const Vec2 tip = XZ(Curves::Around(360.0f * point / points, 0.8f));
        star.Stroke({Vec2(), tip}, width, {Colors::White});
    }
    return star.Disc({}, 0.35f, {Colors::White, 0.4f});
}

struct AirRecipe {
    const char* name;
    Blend blend;
    Painting (*paint)();
};

/// In the order of `Air`.
constexpr AirRecipe Recipes[] = {
    {"Flamme", Blend::Alpha, [] { return Cloud(32, 0.45f, 0.5f); }},
    {"Fumee", Blend::Alpha, [] { return Cloud(64, 0.35f, 0.55f); }},
    {"Voile", Blend::Alpha, [] { return Cloud(64, 0, 0.5f); }},
    {"Lueur", Blend::Additive, Halo},
    {"Grain", Blend::Alpha, [] { return Cloud(16, 0.55f, 0); }},
    {"Petale", Blend::Alpha, Petal},
    {"Flocon", Blend::Alpha, [] { return Star(6, 0.32f); }},
    {"Eclat", Blend::Alpha, [] { return Star(4, 0.2f); }},
};

struct AirMaterials {
    std::array<Ref<Material>, std::size(Recipes)> made;
};

}  // namespace

const Ref<Material>& AirMaterial(Air kind) {
    const auto index = static_cast<std::size_t>(kind);
    Ref<Material>& material = PerRun<AirMaterials>().made.at(index);
    if (!material) {
        const AirRecipe& recipe = Recipes[index];
        const Painting sprite = recipe.paint();
        material = Material::Unlit(recipe.name, Texture::Create(recipe.name, sprite.Size(), sprite.Pixels()),
                                   recipe.blend);
    }
    return material;
}

}  // namespace pelmora
