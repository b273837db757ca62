#include <cstdio>

#include <gtest/gtest.h>

#include "content/program.h"
#include "core/save/save_service.h"
#include "core/zones/world_layout.h"
#include "engine/runtime/clock.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"
#include "tests/base/support/temporary_folder.h"
#include "tests/content/support/stick_player.h"

namespace pelmora {
namespace {

/// Healthier than this, the chef goes on fighting rather than resting at the camp.
constexpr float RestBelowShare = 0.6f;

ZoneId IslandOf(Vec3 point) {
    return WorldLayout::IslandAt(point.x, point.z).value_or(ZoneId::Potager);
}

/// The real world from a new save, played by the stick and taps alone. The game is closed and opened again
/// on the same files whenever the chef rests, with the clock moved on.
class PlayToTheEnd : public testing::Test {
protected:
    /// `beforeStart` may change the save, before the game reads it.
    void Launch(UnixSeconds now, const std::function<void()>& beforeStart = {}) {
        Quit();
        _now = now;
        // The title screen of a new save wants a graphics device, which costs much: the later launches do
        // without, and so draw nothing.
        _game.emplace(EngineConfig{.output = _launches == 0 ? Output::Offscreen : Output::None,
                                   .screenSize = Int2(270, 480),
                                   .folders = UserFolders::Under(_folder.Path()),
                                   .device = DeviceInfo()});
        _game->Time().frameSeconds = 1.0 / 30;
        _game->Time().SetUtc(now);
        if (beforeStart) beforeStart();
        _game->Start(GameProgram());
        ASSERT_TRUE(_game->PlayUntil([] {
            const Handle<WorldManager> world = WorldManager::Instance();
            return world && world->Ready() && world->IsReady(world->CurrentZone());
        }));
        _player.emplace(*_game);
        _entered = World().ZoneEntered.Connect([this](ZoneId zone) {
            if (_zonesEntered.empty() || _zonesEntered.back() != zone) _zonesEntered.push_back(zone);
        });
        _died = Chef().Health().Died.Connect([this] { ++_deaths; });
        ++_launches;
    }

    void Quit() {
        if (!_game) return;
        _player->LetGo();
        _jumps += _player->Jumps();
        _frames += Clock::Get().frame;
        _now = Time();
        _entered = {};
        _died = {};
        _player.reset();
        _game.reset();
    }

    UnixSeconds Time() { return _game ? _game->Time().UtcNow() : _now; }

    static WorldManager& World() { return *WorldManager::Instance(); }
    static GameSession& Session() { return *GameSession::Instance(); }
    static PlayerVitals& Chef() { return *PlayerVitals::Instance(); }

    static std::vector<Handle<Spawner>> SpawnersOn(ZoneId zone) {
        std::vector<Handle<Spawner>> found;
        for (const Handle<Spawner> spawner : Spawner::All()) {
            if (IslandOf(spawner->Position()) == zone) found.push_back(spawner);
        }
        return found;
    }

    static Handle<EnemyBrain> BossOf(ZoneId zone) {
        for (const Handle<EnemyBrain> monster : EnemyBrain::AliveEnemies()) {
            if (monster->IsBoss() && IslandOf(monster->Position()) == zone && !monster->IsDead())
                return monster;
        }
        return {};
    }

    /// The nearest monster on the island that the chef can beat, leaving out the boss.
    Handle<EnemyBrain> NextPrey(ZoneId zone) const {
        Handle<EnemyBrain> best;
        float bestDistance = 1e9f;
        for (const Handle<EnemyBrain> monster : EnemyBrain::AliveEnemies()) {
            if (monster->IsBoss() || monster->IsDead() || !monster->Ready()) continue;
            if (IslandOf(monster->Position()) != zone || std::ranges::count(_givenUp, monster) > 1) continue;
            if (!StickPlayer::CanBeat(*monster->definition)) continue;
            const float distance = GroundDistance(monster->Position(), Chef().Position());
            if (distance < bestDistance) {
                best = monster;
                bestDistance = distance;
            }
        }
        return best;
    }

    /// Eats what he can on the Potager, kits himself out with what it gives, and takes on the boss once he
    /// outlasts it. True once the boss is eaten; false when nothing is left that he can beat.
    bool FarmTowardsTheBoss() {
        for (int round = 0; round < 400; ++round) {
            _itemsWorn += _player->WearTheBest();
            _upgradesBought += _player->BuyUpgrades();
            Health& health = Chef().Health();
            if (health.Current() < health.Max() * RestBelowShare) {
                ++_campRests;
                if (!_player->HealAtCamp()) return false;
            }

            if (const Handle<EnemyBrain> boss = BossOf(ZoneId::Potager);
                boss && StickPlayer::CanBeat(*boss->definition)) {
                ++_bossAttempts;
                _player->Fight(*boss, 180);
                if (Session().Zones().IsBossDefeated(ZoneId::Potager)) return true;
                continue;
            }
            const Handle<EnemyBrain> prey = NextPrey(ZoneId::Potager);
            if (!prey) return false;
            if (_player->Fight(*prey))
                ++_kills;
            else if (!Chef().Health().IsDead() && !prey->IsDead())
                _givenUp.push_back(prey);
        }
        return false;
    }

    /// Until the spawners that still have charges are full again, or else until they have charges again.
    double SecondsToRest() const {
        double longest = 0;
        for (const Handle<Spawner> spawner : SpawnersOn(ZoneId::Potager)) {
            if (spawner->definition->rank == EnemyRank::Boss) continue;
            longest = std::max(longest, spawner->SecondsUntilNextSpawn().value_or(0));
        }
        return std::max(longest, 60.0) + 1;
    }

    /// Over the crossing from the island that he is on, into the zone's camp. The zone streams in as he
    /// nears the crossing.
    bool WalkInto(ZoneId zone) {
        const ZoneId from = World().CurrentZone();
        const auto links = WorldLayout::LinksOf(from);
        const auto link =
            std::ranges::find_if(links, [&](const WorldLink& each) { return each.Touches(zone); });
        if (link == links.end()) {
            ADD_FAILURE() << "No crossing from " << NameOf(from) << " to " << NameOf(zone);
            return false;
        }
        const GroundPoint anchor = link->AnchorOn(from) * 0.8f;
        const Vec3 crossing = ZoneSpace::GridOrigin(from) + Vec3(anchor.x, 0, anchor.z);
        EXPECT_TRUE(_player->WalkTo(crossing, 2, 120)) << "to the crossing into " << NameOf(zone);
        const bool loaded = _player->WaitUntil([&] { return World().IsReady(zone); }, 60);
        EXPECT_TRUE(loaded) << NameOf(zone);
        const Handle<SceneObject> camp = World().SpawnOf(zone);
        if (!loaded || !camp) return false;
        EXPECT_TRUE(_player->WalkTo(camp->Position(), 3, 180)) << "to the camp of " << NameOf(zone);
        return World().CurrentZone() == zone;
    }

    bool EatTheBossOf(ZoneId zone) {
        for (int attempt = 0; attempt < 4 && !Session().Zones().IsBossDefeated(zone); ++attempt) {
            const Handle<EnemyBrain> boss = BossOf(zone);
            if (!boss) break;
            _player->Fight(*boss, 180);
            _player->WaitUntil([] { return !Chef().Health().IsDead(); }, 10);
        }
        return Session().Zones().IsBossDefeated(zone);
    }

    std::int64_t FramesSoFar() const { return _frames + (_game ? Clock::Get().frame : 0); }

    /// What a stretch of play took, for the log.
    void Report(const char* stretch, UnixSeconds since, std::int64_t framesBefore) {
        std::printf(
            "%s: %.3f days of game time, %lld frames of 1/30 s, %d launches in all, %d monsters eaten, "
            "%d upgrades bought, %d items put on, %d rests at the camp, %d deaths\n",
            stretch, static_cast<double>(Time() - since) / SecondsPerDay,
            static_cast<long long>(FramesSoFar() - framesBefore), _launches, _kills, _upgradesBought,
            _itemsWorn, _campRests, _deaths);
    }

    TemporaryFolder _folder;
    std::optional<TestEngine> _game;
    std::optional<StickPlayer> _player;
    Connection _entered;
    Connection _died;
    std::vector<ZoneId> _zonesEntered;
    std::vector<Handle<EnemyBrain>> _givenUp;
    UnixSeconds _now = TestStartUtc;
    std::int64_t _frames = 0;
    int _launches = 0;
    int _kills = 0;
    int _upgradesBought = 0;
    int _bossAttempts = 0;
    int _itemsWorn = 0;
    int _jumps = 0;
    int _campRests = 0;
    int _deaths = 0;
};

/// The chef's gains, once, as the save holds them, so that every boss on the way falls at once.
void StageAStrongChef() {
    SaveService saves(GameSession::SavePath());
    SaveData save = saves.Load(TestStartUtc);
    save.Gains[static_cast<std::size_t>(StatType::Health)] = 5e7;
    save.Gains[static_cast<std::size_t>(StatType::Damage)] = 3e6;
    saves.Save(save);
}

TEST_F(PlayToTheEnd, FromANewSaveToTheGiantPumpkinThenThroughEveryIslandOnFoot) {
    Launch(TestStartUtc);
    _player->TapOn("Play");
    _player->WaitUntil([] { return !TitleScreen::AnyShowing(); }, 2);
    ASSERT_EQ(World().CurrentZone(), ZoneId::Potager);
    _zonesEntered.push_back(ZoneId::Potager);
    for (int rest = 0; rest < 300 && !FarmTowardsTheBoss(); ++rest) {
        Launch(Time() + static_cast<UnixSeconds>(SecondsToRest()));
        _givenUp.clear();
    }
    ASSERT_TRUE(Session().Zones().IsBossDefeated(ZoneId::Potager));
    EXPECT_EQ(_bossAttempts, 1) << "he took it on only once he could outlast it";
    EXPECT_GT(_upgradesBought, 0);
    EXPECT_TRUE(Session().Equipment().Owns("hachoir"));
    _itemsWorn += _player->WearTheBest();
    EXPECT_TRUE(WalkInto(ZoneId::Ville));
    Report("From a new save into the Ville", TestStartUtc, 0);

    const std::int64_t framesBefore = FramesSoFar();
    const UnixSeconds staged = Time() + 60;
    Launch(staged, StageAStrongChef);
    for (std::size_t i = 1; i < WorldLayout::UnlockOrder.size(); ++i) {
        const ZoneId zone = WorldLayout::UnlockOrder[i];
        ASSERT_TRUE(Session().Zones().IsUnlocked(zone)) << NameOf(zone);
        ASSERT_TRUE(WalkInto(zone)) << NameOf(zone);
        ASSERT_TRUE(EatTheBossOf(zone)) << NameOf(zone);
    }
    Report("With staged stats through the nine islands", staged, framesBefore);
    Quit();

    EXPECT_EQ(_jumps, 0) << "he was put somewhere rather than walking there";
    std::vector<ZoneId> firstVisits;
    for (const ZoneId zone : _zonesEntered) {
        if (std::ranges::count(firstVisits, zone) == 0) firstVisits.push_back(zone);
    }
    EXPECT_EQ(firstVisits, std::vector(WorldLayout::UnlockOrder.begin(), WorldLayout::UnlockOrder.end()));
}

}  // namespace
}  // namespace pelmora
