/*
 * Builds the world map by running the game once in a scratch engine and moving the chef from
 * island to island. Each stop waits until the island reports itself ready, photographs it from
 * above, and pastes the square into one bitmap at the island's place in the grid. The file is
 * written after the last island, so one that never loads throws and leaves the previous picture
 * alone.
 */
#include "tools/viewer/map_baking.h"

#include <fmt/core.h>

#include "content/world/world_map_photo.h"
#include "core/zones/world_layout.h"
#include "engine/image/png.h"
#include "engine/platform/assets.h"
#include "engine/render/capture.h"
#include "engine/render/texture.h"
#include "game/ui/maps/ground_photo.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"
#include "tools/studio/scratch_engine.h"
#include "tools/viewer/game_start.h"

namespace pelmora {

namespace {

constexpr int CellPixels = 352;  // The map square is about 1040 pixels on a phone.
constexpr float LoadingStep = 0.5f, LoadingLimit = 90;
constexpr float SettlingSeconds = 1.5f;  // for the fading props round the chef to come back
constexpr Vec2 CampOffset{0, -20};
constexpr float DropHeight = 0.1f;

/// The island, once it stands with its frontiers open and the chef in its camp.
Bitmap PhotographIsland(ScratchEngine& engine, ZoneId zone) {
    const GroundPoint origin = WorldLayout::Origin(zone);
    const Vec2 centre{origin.x, origin.z};
    WorldManager::Teleport(AtHeight(centre + CampOffset, DropHeight));
    // The instance is looked up again at each call, since the world may not exist yet; until it
    // does, the island counts as not ready.
    const auto ready = [zone] {
        const Handle<WorldManager> world = WorldManager::Instance();
        return world && world->IsReady(zone);
    };
    // Time passes only through Play, so the limit is in played seconds. Readiness is tested before
    // the limit: the last step starts at 90, and the throw comes at 90.5 if the island is still
    // not ready.
    for (float waited = 0; !ready(); waited += LoadingStep) {
        if (waited > LoadingLimit) throw std::runtime_error(fmt::format("{} never loaded", NameOf(zone)));
        engine.Play(LoadingStep);
    }
    engine.Play(SettlingSeconds);

    const Ref<Texture> target = Texture::CreateTarget("Île vue d'en haut", {CellPixels, CellPixels});
    GroundPhoto::Take(*target, centre, true, WorldLayout::CellSize);
    return Capture::Read(*target);
}

}  // namespace

void BakeWorldMap() {
    ScratchEngine engine(HeadlessScreenSize, {"-world-unlock"});
    engine.Start(ProgramStartingIn(std::string(WorldMode::SceneName)));
    engine.Play(LoadingStep);

    constexpr int Side = WorldLayout::Columns * CellPixels;
    Bitmap map({Side, Side});
    const float firstCell = -WorldLayout::MapSpan / 2;
    for (const ZoneId zone : WorldLayout::All) {
        const GroundPoint origin = WorldLayout::Origin(zone);
        // Origins are measured from the middle of the map, so firstCell shifts them to start at 0.
        // An origin in the middle of a cell gives a number such as 1.5, and the cast drops the
        // half to leave column 1.
        const Int2 cell{static_cast<int>((origin.x - firstCell) / WorldLayout::CellSize),
                        static_cast<int>((origin.z - firstCell) / WorldLayout::CellSize)};
        map.Paste(PhotographIsland(engine, zone), cell * CellPixels);
        fmt::print("{} photographed\n", NameOf(zone));
    }
    const std::size_t bytes = Png::Write(map, AssetPath(WorldMapAsset)).Take();
    fmt::print("{}: {} bytes\n", WorldMapAsset, bytes);
}

}  // namespace pelmora
