#include "game/world/frontiers/world_events.h"

#include "core/zones/zone_progress.h"
#include "engine/runtime/log.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/world/frontiers/frontier_control.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora::WorldEvents {

void BossEaten(const Spawner& spawner) {
    const std::optional<ZoneId> zone = ZoneSpace::ZoneOf(spawner);
    const Handle<GameSession> session = GameSession::Instance();
    if (!zone || !session) return;

    const Handle<WorldManager> world = WorldManager::Instance();
    if (world) world->Frontiers().BeginReveal();
    // Guarded, so that the gates collected so far open even if a listener to the progress fails.
    Log::Guarded("Monde", [&] {
        if (session->Zones().RecordBoss(*zone)) Log::Info("[Monde] boss de {} battu", NameOf(*zone));
    });
    if (world) world->Frontiers().EndReveal();
}

}  // namespace pelmora::WorldEvents
