#include "content/program.h"

#include "content/world/blob_shadow.h"
#include "content/world/world_scene.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

Routine BuildEmptyScene(Scene& /*scene*/) {
    co_return;
}

}  // namespace

Program GameProgram() {
    return {.scenes = {{"Zone1", BuildEmptyScene}, {std::string(WorldMode::SceneName), BuildWorldScene}},
            .beforeFirstScene = {RegisterBlobShadow, WorldMode::Boot, MapLauncher::Boot},
            .switches = {
                {"-map", "ZONE", "plays one zone alone"},
                {"-world-start", "ZONE", "starts the world in that zone"},
                {"-world-unlock", "", "opens every zone and frontier"},
                {"-world-strict", "", "leaves the zones as they are, not fitted to their cells"},
                {"-world-radius-stream", "", "streams the zones by distance alone"},
                {"-worldmode", "Streaming|Resident", "loads the zones around the chef, or keeps all nine"}}};
}

}  // namespace pelmora
