#include "game/play/session/pass_tracker.h"

#include <fmt/core.h>

#include "core/season/season_rules.h"
#include "core/zones/world_layout.h"
#include "engine/runtime/time.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

/// The pass, in the season that is running now. Null without a session.
SeasonPass* CurrentPass() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) return nullptr;
    session->Pass().Refresh(Time::UtcNow());
    return &session->Pass();
}

}  // namespace

void PassTracker::Start() {
    Listen(EnemyBrain::AnySpices(), &PassTracker::OnEnemyEaten);
}

void PassTracker::Update() {
    if (Time::Unscaled() < _nextRefresh) return;
    _nextRefresh = Time::Unscaled() + RefreshEvery;
    CurrentPass();
}

void PassTracker::OnEnemyEaten(EnemyBrain& enemy, std::int64_t /*spices*/) {
    SeasonPass* pass = CurrentPass();
    if (!pass) return;
    pass->AddPoints(SeasonRules::KillPoints(enemy.definition->Tier()));
    const std::optional<ZoneId> zone = WorldLayout::IslandAt(enemy.Position().x, enemy.Position().z);
    if (!zone) return;
    if (enemy.IsBoss()) pass->Award(fmt::format("boss:{}", NameOf(*zone)), SeasonRules::BossPoints);
}

}  // namespace pelmora
