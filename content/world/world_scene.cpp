#include "content/world/world_scene.h"

#include "content/world/ambiences.h"
#include "content/world/gate_template.h"
#include "content/world/ground.h"
#include "engine/render/material.h"
#include "engine/scene/scene.h"
#include "game/world/world_manager.h"

namespace pelmora {

Routine BuildWorldScene(Scene& scene) {
    WorldManager& world = scene.Create("Monde").Add<WorldManager>();
    world.ambiences = AllAmbiences();
    world.gateTemplate = CreateGateTemplate();
    world.bridgeMaterial = Material::Lit("Passerelle", Color::Hex(0xB98A55), 0.15f);
    // Clear, because a deck lies over half of a camp or an arena, on ground that is painted to the edge.
    world.deckMaterial = Material::Unlit("Tablier");
    world.deckMaterial->opacity = 0;
    world.groundBlendMaterial = GroundMeetingMaterial();
    co_return;
}

}  // namespace pelmora
