/*
 * Paints four sprites for the play effects, wraps them in brightened unlit materials, and hands
 * them to an Effects component. The materials are made together, once per run, and shared by
 * whatever objects AddEffects is called on.
 */
#include "content/effects/effect_materials.h"

#include "content/kit/painting.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene_object.h"
#include "game/play/effects.h"

namespace pelmora {
namespace {

// The sprites are painted in greys, which each particle's colour tints.

Painting Drop() {
    return Painting::Sprite(48)
        .Disc({}, 0.92f, {Color::Grey(0.72f)})
        .Disc({-0.08f, 0.12f}, 0.68f, {Color::Grey(0.94f), 0.25f})
        .Disc({-0.32f, 0.38f}, 0.2f, {Colors::White, 0.1f});
}

Painting Spark() {
    // Negative inside the star and zero on its edge. The edge passes through (1, 0) and (0.25,
    // 0.25), since 0.5 + 0.5 - 1 = 0, and this gives the hollow sides and sharp tips.
    const auto fourPoints = [](Vec2 p) {
        return 0.3f * (std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y)) - 1);
    };
    return Painting::Sprite(64)
        .Disc({}, 0.4f, {Color::Grey(1, 0.45f), 0.7f})
        .Mark({Vec2(-1), Vec2(1)}, fourPoints, {Colors::White});
}

/// A crescent, crisp on its outer edge and fading behind it.
Painting BladeArc() {
    return Painting::Sprite(128).Fill([](Vec2 p, Color) {
        // Depth within a circle of radius 1 about (0, -0.4), negative outside. Straight up, the
        // rim is at y 0.6 and the blade is 0.55 thick; it thins to nothing 1.35 radians to either
        // side.
        const float inside = 1 - Distance(p, {0, -0.4f});
        const float thickness = 0.55f * std::max(0.0f, 1 - Square(std::atan2(p.x, p.y + 0.4f) / 1.35f));
        // Past the tips the thickness is 0 and the ramp would have no width, so the trail is set
        // to 0 without it.
        const float trail = thickness > 0 ? 1 - SmoothRamp(0.45f * thickness, thickness, inside) : 0;
        return Color::Grey(1, SmoothRamp(0, 0.025f, inside) * trail);
    });
}

Painting Puff() {
    constexpr int Lobes = 5;
    Painting puff = Painting::Sprite(64);
    for (int lobe = 0; lobe < Lobes; ++lobe) {
        // Five lobes, 72 degrees apart. They reach 0.44 + 0.42 = 0.86, inside the sprite's edge,
        // and the upper ones are paler than the lower.
        const Vec2 center = XZ(Curves::Around(20 + 360.0f * lobe / Lobes, 0.44f));
        puff.Disc(center, 0.42f, {Color::Grey(0.92f + 0.15f * center.y), 0.16f});
    }
    return puff.Disc({0, 0.1f}, 0.5f, {Colors::White, 0.3f});
}

/// It takes a `brightness` above 1 to stand out from sunlit ground.
Ref<Material> Billboard(const char* name, const Painting& sprite, float brightness) {
    Ref<Material> material = Material::Unlit(name, Texture::Create(name, sprite.Size(), sprite.Pixels()));
    material->color = Color::Grey(brightness);
    return material;
}

// The initialisers do the painting, so making this struct paints the four sprites at once.
struct EffectMaterials {
    Ref<Material> juice = Billboard("Goutte", Drop(), 1.15f);
    Ref<Material> sparkle = Billboard("Etincelle", Spark(), 1.55f);
    Ref<Material> slash = Billboard("Entaille", BladeArc(), 1.5f);
    Ref<Material> dust = Billboard("Poussiere", Puff(), 1.4f);
};

}  // namespace

Effects& AddEffects(SceneObject& object) {
    const EffectMaterials& materials = PerRun<EffectMaterials>();
    Effects& effects = object.Add<Effects>();
    effects.juiceMaterial = materials.juice;
    effects.sparkleMaterial = materials.sparkle;
    effects.slashMaterial = materials.slash;
    effects.dustMaterial = materials.dust;
    return effects;
}

}  // namespace pelmora
