#include "content/world/world_scene.h"

#include "content/kit/painting.h"
#include "content/world/ambiences.h"
#include "content/world/gate_template.h"
#include "engine/maths/random.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/world/world_manager.h"

namespace pelmora {
namespace {

/// Flagstones, which suit every island and lie the same way on all four sides.
Painting Flagstones() {
    constexpr int Rows = 4;
    return Painting(Int2(256), {Vec2(0), Vec2(Rows)}, Colors::White).Fill([](Vec2 point, Color) {
        const float row = std::floor(point.y);
        const float along = Repeat(point.x + 0.5f * row, Rows);
        const Vec2 fromMiddle = glm::abs(Vec2(along - std::floor(along), point.y - row) - 0.5f);
        const float toEdge = 0.17f - Length(glm::max(fromMiddle - 0.32f, Vec2(0)));
        const float stone =
            0.36f + 0.26f * Noise(3.7f * std::floor(along), 5.3f * row) + 0.05f * (point.y - row);
        return Color::Grey(Lerp(0.3f, stone, SmoothRamp(0, 0.05f, toEdge)));
    });
}

Ref<Material> DeckMaterial() {
    const Ref<Material> deck = Material::Lit("Passerelle", Color::Hex(0xD9BC8E), 0.15f);
    const Painting stones = Flagstones();
    deck->detailTexture =
        Texture::Create("Dalles", stones.Size(), stones.Pixels(), {.wrap = Wrap::Repeat, .srgb = false});
    deck->patternSize = 4.4f;
    return deck;
}

}  // namespace

Routine BuildWorldScene(Scene& scene) {
    WorldManager& world = scene.Create("Monde").Add<WorldManager>();
    world.ambiences = AllAmbiences();
    world.gateTemplate = CreateGateTemplate();
    world.bridgeMaterial = DeckMaterial();
    world.groundBlendMaterial = Material::Unlit("FonduSol");
    world.groundBlendMaterial->sortingOrder = -1;
    co_return;
}

}  // namespace pelmora
