/*
 * Paints the sprites that drift in the air and turns them into unlit materials, one for each kind.
 * AirMaterial uses the kind as an index into both the recipes and a per-run store, and paints a
 * sprite the first time its kind is asked for. Enum and table must therefore keep the same order.
 */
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
        // Noise stretches the distance from the middle: with a fraying of 0.5, a billow of 1 makes
        // the sprite vanish at 1 / 1.5 = 0.67. A fraying of 0 leaves a plain round dot.
        const float reach = Length(p) * (1 + fraying * billow);
        return Color::Grey(1 - 0.25f * fraying * billow, 1 - SmoothRamp(core, 1, reach));
    });
}

Painting Billows() {
    // Keeps the cloud's alpha and drops its greys. The noise runs faster in y than in x, so the
    // billows come out wider than tall.
    return Cloud(96, 0.1f, 0.5f).Fill([](Vec2 p, Color cloud) {
        return Color::Grey(1, cloud.a * SmoothRamp(0.15f, 0.75f, Noise(p.x * 2.4f + 3, p.y * 3.6f)));
    });
}

Painting Halo() {
    // Full strength out to about 0.13, a third at 0.5, and zero at the edge, so no rim shows.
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
    // A plain function pointer, which lets the table be constexpr; a lambda given here cannot
    // capture.
    Painting (*paint)();
    float brightness = 1;  ///< Above 1 for what must stand out from a sunlit ground of its own colour.
    float opacity = 1;
};

/// In the order of `Air`.
constexpr AirRecipe Recipes[] = {
    {"Flamme", Blend::Alpha, [] { return Cloud(32, 0.45f, 0.5f); }},
    {"Fumee", Blend::Alpha, [] { return Cloud(64, 0.35f, 0.55f); }},
    {"Vapeur", Blend::Alpha, [] { return Cloud(64, 0.2f, 0.55f); }, 1.1f, 2},
    {"Voile", Blend::Alpha, [] { return Cloud(64, 0.15f, 0.6f); }, 1.15f},
    {"Poussiere", Blend::Alpha, Billows, 1.35f, 1.6f},
    {"Lueur", Blend::Additive, Halo, 1.3f},
    {"Grain", Blend::Alpha, [] { return Cloud(16, 0.7f, 0); }, 1.3f},
    {"Petale", Blend::Alpha, Petal, 1.15f},
    {"Flocon", Blend::Alpha, [] { return Star(6, 0.5f); }, 1.5f},
    {"Eclat", Blend::Alpha, [] { return Star(4, 0.36f); }, 1.9f},
};

struct AirMaterials {
    // Sized from the table, so a new recipe gets its slot by itself.
    std::array<Ref<Material>, std::size(Recipes)> made;
};

}  // namespace

const Ref<Material>& AirMaterial(Air kind) {
    const auto index = static_cast<std::size_t>(kind);
    // A kind past the end throws here, before the table is read. The reference leads to the shared
    // slot, so a change to the material shows wherever it is used.
    Ref<Material>& material = PerRun<AirMaterials>().made.at(index);
    if (!material) {
        const AirRecipe& recipe = Recipes[index];
        const Painting sprite = recipe.paint();
        material = Material::Unlit(recipe.name, Texture::Create(recipe.name, sprite.Size(), sprite.Pixels()),
                                   recipe.blend);
        material->color = Color::Grey(recipe.brightness);
        material->opacity = recipe.opacity;
    }
    return material;
}

}  // namespace pelmora
