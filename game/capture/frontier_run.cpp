#include "game/capture/frontier_run.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

/// Leaves the chef alone in the zones, whole: no spawner comes back to life.
void Clean() {
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>(Inactive::Include))
        spawner->SetEnabled(false);
    for (const Handle<EnemyBrain>& monster : Scenes::FindAll<EnemyBrain>(Inactive::Include))
        monster->Object().Destroy();
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance()) chef->Health().ResetFull();
}

}  // namespace

Routine FrontierRun::Tour() {
    co_await WaitForWorld(tour->firstZones);
    co_await DismissTitle();
    if (tour->guard == Guard::HealEveryFrame) ProtectChef();
    OpenEveryFrontier();
    if (tour->loadAfterOpening) co_await WorldManager::Instance()->EnsureLoaded(*tour->loadAfterOpening);
    co_await Views();
}

Routine FrontierRun::Views() {
    const Vec3 origin = tour->origin ? ZoneSpace::GridOrigin(*tour->origin) : Vec3(0);
    for (const FrontierView& view : tour->views) {
        PlaceChef(origin + view.position + Vec3(0, tour->dropHeight, 0));
        // A chef that falls in lands in the zone that he is over, which must be there to catch him.
        if (tour->dropHeight > 0) co_await WorldManager::Instance()->EnsureLoaded(*tour->origin);
        if (view.neighbour) co_await WorldManager::Instance()->EnsureLoaded(*view.neighbour);
        if (tour->guard == Guard::CleanBeforeShots) Clean();
        if (view.yaw) TurnChef(*view.yaw);
        co_await Shot(view.name, view.neighbour ? tour->waitWithNeighbour : tour->waitAlone);
    }
}

}  // namespace pelmora
