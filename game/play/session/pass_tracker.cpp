/*
 * Feeds the season pass from three sources: eaten enemies, opened chests and cleared zones. Start
 * connects the signals, and both handlers go through CurrentPass, which refreshes the season first
 * so that points land in the one now running. An eaten enemy also starts a routine that checks,
 * after a short delay, whether its zone is now empty.
 */
#include "game/play/session/pass_tracker.h"

#include <fmt/core.h>

#include "core/season/season_rules.h"
#include "core/zones/world_layout.h"
#include "engine/runtime/time.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/world/fixtures/hidden_chest.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

/// Game seconds for a spawner to take note of its eaten monster.
constexpr float BookingDelay = 0.3f;

/// The pass, in the season that is running now. Null without a session.
SeasonPass* CurrentPass() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return nullptr;
    session->Pass().Refresh(Time::UtcNow());
    return &session->Pass();
}

/// Whether the zone has spawners of normal monsters, and all of them are empty.
bool IsCleared(const ZoneRoot& root) {
    auto spawners = root.Object().GetAllInChildren<Spawner>(Inactive::Include);
    // Spawners of other ranks, or without a definition, are left out, so a living elite or boss
    // does not hold back the clear.
    std::erase_if(spawners, [](const Handle<Spawner>& spawner) {
        return !spawner->definition || spawner->definition->rank != EnemyRank::Normal;
    });
    // all_of is true for an empty list, so a zone without normal spawners has to be ruled out
    // separately.
    return !spawners.empty() && std::ranges::all_of(spawners, &Spawner::IsEmpty);
}

Routine AwardIfCleared(ZoneId zone) {
    co_await GameSeconds(BookingDelay);
    // Looked up after the wait, since the session, the world or the zone may have gone during it.
    const Handle<GameSession> session = GameSession::Instance();
    const Handle<WorldManager> world = WorldManager::Instance();
    if (!session || !world || !world->IsLoaded(zone) || !IsCleared(*world->GetRoot(zone))) co_return;
    // The day is part of the key, so clears of one zone on the same day share a key and the next
    // day brings a new one.
    const std::string today = Date::Of(Time::UtcNow()).CompactText();
    session->Pass().Award(fmt::format("clear:{}:{}", NameOf(zone), today), SeasonRules::DailyClearPoints);
}

}  // namespace

void PassTracker::Start() {
    Listen(EnemyBrain::AnySpices(), &PassTracker::OnEnemyEaten);
    Listen(HiddenChest::AnyOpened(), [](HiddenChest& /*chest*/, std::int64_t /*spices*/) {
        if (SeasonPass* pass = CurrentPass()) pass->AddPoints(SeasonRules::ChestPoints);
    });
}

void PassTracker::Update() {
    // Starts at 0, so the first Update refreshes at once; later ones keep the season current even
    // when nothing is eaten.
    if (Time::Unscaled() < _nextRefresh) return;
    _nextRefresh = Time::Unscaled() + RefreshEvery;
    CurrentPass();
}

void PassTracker::OnEnemyEaten(EnemyBrain& enemy, std::int64_t /*spices*/) {
    SeasonPass* pass = CurrentPass();
    if (!pass) return;
    // Given before the island is looked up, so a kill outside every island still earns its points.
    pass->AddPoints(SeasonRules::KillPoints(enemy.definition->Tier()));
    const std::optional<ZoneId> zone = WorldLayout::IslandAt(enemy.Position().x, enemy.Position().z);
    if (!zone) return;
    if (enemy.IsBoss()) pass->Award(fmt::format("boss:{}", NameOf(*zone)), SeasonRules::BossPoints);
    Run(AwardIfCleared(*zone));
}

}  // namespace pelmora
