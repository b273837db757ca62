#pragma once

#include "content/program.h"
#include "game/world/launch/map_launcher.h"
#include "tests/game/support/plain_world.h"

namespace pelmora {

/// The game as it ships, but for the eight other islands, which are plain and so cost little to load.
inline Program PotagerProgram() {
    Program program = GameProgram();
    for (const MapEntry& map : MapLauncher::All()) {
        if (map.Zone == ZoneId::Potager) continue;
        std::erase_if(program.scenes, [&](const SceneDefinition& scene) { return scene.name == map.Scene; });
        program.scenes.push_back({map.Scene, PlainZone::Build});
    }
    return program;
}

}  // namespace pelmora
