#include "game/capture/world_capture.h"

#include <span>

#include <fmt/core.h>

#include "core/zones/world_layout.h"
#include "core/zones/zone_progress.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/photo_stage.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/session/game_session.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/frontiers/boss_gate.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

using enum ZoneId;

constexpr RunFrame CaptureFrame{"WorldCapture",    "-world-capture", "", "",
                                ShotNaming::Exact, "[WorldCapture] "};

constexpr float StoryWalkSpeed = 6.5f, FrontierWalkSpeed = 4, PromenadeSpeed = 7;
constexpr float KeepAlivePeriod = 0.3f;  // game seconds
constexpr float Lift = 0.1f;

/// A frontier is walked from 12 m short of its seam to 2 m short, facing the zone beyond: far enough from it
/// at the start for the minimap to take its photograph again once both islands are in, as it does only away
/// from the borders.
constexpr float FrontierStart = 20, FrontierEnd = 30;

const std::vector<Vec3> PromenadeA = {{0, 0, 0},    {30, 0, 0},   {64, 0, 0},
                                      {64, 0, -30}, {64, 0, -64}, {64, 0, -85}};
const std::vector<Vec3> PromenadeB = {{0, 0, 0},   {0, 0, 30},  {0, 0, 64},
                                      {30, 0, 64}, {64, 0, 64}, {85, 0, 64}};
const std::vector<Vec3> PromenadeC = {{0, 0, 0},    {-30, 0, 0},  {-64, 0, 0},
                                      {-64, 0, 30}, {-64, 0, 64}, {-64, 0, 85}};

ZoneProgress& Progress() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session");
    return session->Zones();
}

WorldMap& Map() {
    const Handle<WorldMap> map = Scenes::FindFirst<WorldMap>();
    if (!map) throw std::runtime_error("pas de carte du monde");
    return *map;
}

/// The chef is whole again every 0.3 s, and takes no harm in between.
Routine KeepAlive() {
    PlayerVitals::Invulnerable() = true;
    while (true) {
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        if (chef && !chef->Health().IsDead()) chef->Health().ResetFull();
        co_await GameSeconds(KeepAlivePeriod);
    }
}

Routine Loaded(ZoneId zone) {
    co_await WorldManager::Instance()->EnsureLoaded(zone);
}

/// A boss of the unlock chain, and the zone that its defeat opens.
struct Unlocking {
    ZoneId boss, opens;
};

constexpr Unlocking FirstUnlocks[] = {{Potager, Ville}, {Ville, Asie}, {Asie, Foret}};

/// The chef waits for the boss this far from it, out of its reach.
constexpr float BossDistance = 9;
constexpr double BossWait = 20, RevealWait = 15;  // real seconds
constexpr float FightSeconds = 10;
/// Real seconds from the first moment of an opening to its picture: the padlock has fallen, the leaves swing.
constexpr float OpeningShown = 0.9f;
/// The padlock hangs about this high on the gate.
constexpr Vec3 GateMiddle{0, 1.5f, 0};

bool InPicture(Vec3 point) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec2 size(camera->PixelSize());
    return screen.z > 0 && screen.x > 0 && screen.y > 0 && screen.x < size.x && screen.y < size.y;
}

Handle<EnemyBrain> BossOf(ZoneId zone) {
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) {
        if (monster->IsBoss() && ZoneSpace::ZoneOf(*monster) == zone) return monster;
    }
    return nullptr;
}

/// Far out at sea, out of every picture.
constexpr Vec3 OutOfSight{0, 0, -400};

/// The bosses of these islands wait out of sight, so that none stands over the chef in a picture of the
/// seam between them.
std::vector<SteppedAside> BossesAway(std::initializer_list<ZoneId> zones) {
    std::vector<SteppedAside> away;
    for (const ZoneId zone : zones) {
        if (const Handle<EnemyBrain> boss = BossOf(zone)) {
            away.push_back(PhotoStage::StepAside(boss));
            boss->Object().SetPosition(OutOfSight);
        }
    }
    return away;
}

Handle<BossGate> GateBetween(ZoneId a, ZoneId b) {
    for (const Handle<BossGate>& gate : Scenes::FindAll<BossGate>()) {
        if (std::minmax(gate->a, gate->b) == std::minmax(a, b)) return gate;
    }
    return nullptr;
}

}  // namespace

std::optional<CaptureRun::RunFolder> WorldCapture::Requested() {
    return Prepare(CaptureFrame);
}

void WorldCapture::Begin(SceneObject& worldManager, const RunFolder& folder) {
    Add<WorldCapture>(worldManager, CaptureFrame, folder).CaptureRun::Begin();
}

Routine WorldCapture::Tour() {
    if (WorldMode::HasArg("-world-final")) {
        co_await Final();
    } else if (WorldMode::HasArg("-world-reveal")) {
        co_await Reveals();
    } else {
        co_await Story();
    }
}

Routine WorldCapture::Story() {
    const std::vector<ZoneId> first{Potager};
    co_await WaitForWorld(first);
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) {
        co_await Shot("00-ecran-titre.png", 0.4f);
        co_await DismissTitle();
    }
    // The walks pass through the arenas: the chef must come out of each where he went in.
    PlayerVitals::Invulnerable() = true;
    co_await Shot("01-chef-camp-potager.png", 1);
    Map().Show();
    co_await Shot("02-carte-du-monde.png", 1.5f);
    Map().ShowBubble(Lave);
    co_await Shot("02b-carte-bulle-fermee.png", 0.5f);
    Map().Hide();
    co_await RealSeconds(0.5f);

    PlaceChef({27.5f, 0, 0.5f});
    co_await Shot("04-porte-verrouillee.png", 1.5f);
    // The Potager's boss opens the way to Ville; the desert's gate waits for the Cimetiere's.
    Progress().RecordBoss(Potager);
    Progress().RecordBoss(Cimetiere);
    co_await RealSeconds(0.55f);
    co_await Shot("04b-porte-en-ouverture.png", 0.2f);
    co_await Shot("05-porte-ouverte.png", 2.5f);

    co_await Loaded(Sable);
    co_await Walk({29, 0, 0.5f}, StoryWalkSpeed);
    co_await Shot("06-ambiance-potager-bord.png", 0.5f);
    co_await Walk({33, 0, 0.5f}, StoryWalkSpeed);
    co_await Shot("03-raccord-potager-desert.png", 0.2f);
    co_await Walk({46, 0, 0.5f}, StoryWalkSpeed);
    co_await Shot("07-ambiance-desert.png", 0.5f);

    Progress().SetForceOpenAll(true);
    co_await RealSeconds(0.3f);
    PlaceChef({64, 0, -20});
    co_await Loaded(Lave);
    co_await Walk({64, 0, -38}, StoryWalkSpeed);
    co_await Shot("08-frontiere-desert-lave.png", 0.4f);
    co_await Walk({64, 0, -52}, StoryWalkSpeed);
    co_await Shot("09-ambiance-lave.png", 0.8f);

    PlaceChef({0, 0, 20});
    co_await Loaded(Bonbons);
    co_await Walk({0, 0, 33}, StoryWalkSpeed);
    co_await Shot("10-frontiere-potager-bonbons.png", 0.3f);
    co_await Walk({0, 0, 50}, StoryWalkSpeed);
    co_await Shot("11-ambiance-bonbons.png", 0.8f);

    PlaceChef({-40, 0, 0});
    co_await Loaded(Foret);
    co_await Shot("12-ambiance-foret.png", 1);

    Progress().SetForceOpenAll(false);
    Progress().RecordBoss(Sable);
    Progress().RecordBoss(Bonbons);
    PlaceChef({64, 0, 10});
    co_await RealSeconds(0.5f);
    Map().Show();
    Map().ShowBubble(Cimetiere);
    co_await Shot("13-carte-progression.png", 1.5f);
    Map().Hide();
    co_await RealSeconds(0.4f);
}

Routine WorldCapture::Final() {
    const std::vector<ZoneId> first{Potager};
    co_await WaitForWorld(first);
    co_await DismissTitle();
    Run(KeepAlive());
    co_await Shot("01-chef-centre-potager.png", 1.5f);
    Progress().SetForceOpenAll(true);
    co_await RealSeconds(0.5f);

    int number = 1;
    for (const ZoneFrontier& frontier : WorldLayout::Frontiers()) {
        const Vec3 origin = ZoneSpace::GridOrigin(frontier.a);
        const Vec3 outward = ZoneConformer::SideVector(frontier.sideOfA);
        PlaceChef(origin + FrontierStart * outward + Vec3(0, Lift, 0));
        co_await Loaded(frontier.a);
        co_await Loaded(frontier.b);
        co_await RealSeconds(1.5f);
        const std::vector<SteppedAside> away = BossesAway({frontier.a, frontier.b});
        co_await Walk(origin + FrontierEnd * outward, FrontierWalkSpeed);
        const std::string name =
            fmt::format("raccord-{:02}-{}-{}.png", number++, NameOf(frontier.a), NameOf(frontier.b));
        co_await Shot(name, 1.2f);
        for (const SteppedAside& aside : away) PhotoStage::StepBack(aside);
    }

    PlaceChef({0, Lift, -20});
    co_await RealSeconds(1);
    Map().Show();
    co_await Shot("carte-du-monde.png", 1.5f);
    Map().Hide();
    co_await RealSeconds(0.5f);

    co_await Promenade("promenade-a", PromenadeA);
    co_await Promenade("promenade-b", PromenadeB);
    co_await Promenade("promenade-c", PromenadeC);
}

Routine WorldCapture::Reveals() {
    const std::vector<ZoneId> first{Potager};
    co_await WaitForWorld(first);
    co_await DismissTitle();
    Run(KeepAlive());
    int number = 1;
    for (const Unlocking step : FirstUnlocks) {
        co_await Loaded(step.boss);
        const Vec3 arena = ZoneSpace::GridOrigin(step.boss);
        PlaceChef(arena + Vec3(0, Lift, 0));
        co_await RealSeconds(1);
        const Handle<BossGate> gate = GateBetween(step.boss, step.opens);
        if (!gate) throw std::runtime_error(fmt::format("pas de porte vers {}", NameOf(step.opens)));

        Handle<EnemyBrain> boss;
        for (const double start = Time::Real(); !(boss = BossOf(step.boss)); co_await NextFrame()) {
            if (Time::Real() - start > BossWait) throw std::runtime_error("pas de boss à manger");
        }
        PlaceChef(boss->Position() + Vec3(0, Lift, -BossDistance));
        // As long as a fight: what is out of sight meanwhile goes.
        co_await RealSeconds(FightSeconds);
        Say(fmt::format("{} au moment du festin : {}", NameOf(step.opens),
                        WorldManager::Instance()->IsLoaded(step.opens) ? "chargée" : "absente"));
        const std::string zones = fmt::format("{}-{}", NameOf(step.boss), NameOf(step.opens));
        co_await Shot(fmt::format("revelation-{}-1-boss-{}.png", number, zones), 0.2f);
        boss->Hit(1e9f, {});

        // The camera comes to the gate, which opens under its eyes: the first moment of the opening still
        // shows the padlock in place.
        const double eaten = Time::Real();
        while (!gate->IsOpen()) {
            if (Time::Real() - eaten > RevealWait) throw std::runtime_error("la porte ne s'ouvre pas");
            co_await NextFrame();
        }
        const bool ready = WorldManager::Instance()->IsReady(step.opens);
        Say(fmt::format("la porte {} s'ouvre devant la caméra en {:.1f} s ; {} {}", zones,
                        Time::Real() - eaten, NameOf(step.opens), ready ? "est prête" : "n'est pas prête"));
        if (!ready) Fail(fmt::format("la caméra montre la mer à la place de {}", NameOf(step.opens)));
        if (!InPicture(gate->Position() + GateMiddle))
            Fail(fmt::format("la porte {} est hors de l'image", zones));
        co_await Shot(fmt::format("revelation-{}-2-arrivee-{}.png", number, zones), 0);
        co_await Shot(fmt::format("revelation-{}-3-ouverture-{}.png", number, zones), OpeningShown);
        co_await RealSeconds(3);
        ++number;
    }
}

Routine WorldCapture::Promenade(std::string_view name, std::vector<Vec3> route) {
    const std::string prefix(name);
    PlaceChef(route.front() + Vec3(0, Lift, 0));
    co_await RealSeconds(1);
    int stop = 1;
    for (const Vec3 point : route) {
        if (const std::optional<ZoneId> zone = WorldLayout::ZoneAt(point.x, point.z)) co_await Loaded(*zone);
        co_await Walk(point, PromenadeSpeed);
        const std::string picture = fmt::format("{}-{:02}.png", prefix, stop++);
        co_await Shot(picture, 0.6f);
    }
}

}  // namespace pelmora
