#include "content/world/world_scene.h"

#include "content/world/ambiences.h"
#include "content/world/gate_template.h"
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
    world.groundBlendMaterial = Material::Unlit("FonduSol");
    world.groundBlendMaterial->sortingOrder = -1;
    // A flat colour 48 m across: at full strength it would wipe out the paths and half of each camp.
    world.groundBlendMaterial->opacity = 0.35f;
    co_return;
}

}  // namespace pelmora
