/*
 * Plays through a scene by script and photographs it. A run first prepares its folder and save,
 * then shows the title, and then follows one route: the first mode whose switch is given, a zone
 * photo tour, or by default the walk through play and the screens, which ends in the gallery. The
 * reels switch off the following camera and the canvas and don't bring them back, so they come
 * last in a run. Steps build on one another, above all through what the chef owns.
 */
#include "game/capture/dev_capture.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/file_system.h"
#include "core/release/release_info.h"
#include "engine/canvas/canvas.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/capture/zone_photo_tours.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "game/ui/floating_joystick.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/title_screen.h"
#include "game/ui/screens/bag/inventory_screen.h"
#include "game/ui/screens/settings_screen.h"
#include "game/ui/screens/stats_screen.h"
#include "game/updates/update_checker.h"
#include "game/updates/update_prompt.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

constexpr RunFrame DirectorFrame{"DevCapture", "-capture", "", "", ShotNaming::Exact, ""};

constexpr Vec3 ReelSpot{0, 0, -24};
constexpr Vec3 TimersSpot{6, 0, -19};
constexpr Vec3 BossView{0, 0, 11};
constexpr float Lethal = 1e9f, ChefsDeath = 100000;
constexpr float WalkSeconds = 2.5f, WalkSpeed = 4;
constexpr Vec3 WalkHeading{-0.45f, 0, 1};

/// The switches that leave the update dialog out of the title's pictures.
constexpr std::string_view QuietTitle[] = {"-heroes", "-showcase", "-monde"};

// Looked up afresh at each use instead of being held across waits, so that a screen that has gone
// stops the run with a message and is not used after its end.
template <class Screen>
Screen& Find() {
    const Handle<Screen> screen = Scenes::FindFirst<Screen>();
    if (!screen) throw std::runtime_error("un écran manque à la scène");
    return *screen;
}

/// The chef set down without a ray, his controller off for the move, facing north unless he is to keep his
/// way.
void SetChef(Vec3 position, bool controllerOn = true, bool keepsHisWay = false) {
    // With controllerOn false the controller also stays off after the move, which leaves the chef
    // standing where a reel has put him; the caller must switch it on again if he is to walk.
    PlayerVitals& chef = PhotoStage::Chef();
    chef.Controller().SetEnabled(false);
    chef.Object().SetPose(position, keepsHisWay ? chef.Rotation() : Quat());
    chef.Controller().SetEnabled(controllerOn);
}

void KillEvery(std::string_view displayName) {
    // A copy: a kill takes the monster out of the live list while we walk it.
    for (const Handle<EnemyBrain>& monster : std::vector(EnemyBrain::AliveEnemies())) {
        // Monsters without a definition have no name to compare, and are passed over.
        if (!monster || !monster->definition || monster->definition->displayName != displayName) continue;
        if (const Handle<Health> health = monster->Object().Get<Health>()) health->TakeDamage(Lethal);
    }
}

// Without a session it throws, so callers can grant and equip in one line with no test of their
// own.
Equipment& Gear() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session");
    return session->Equipment();
}

}  // namespace

// Handles the two switches separately, so a run may prepare two folders, one or none. The refusal
// stands before the other two steps, so that nothing is created and no save is made fresh in a
// folder that belongs to players.
void DevCapture::PrepareTheFolder() {
    for (const std::string_view folderSwitch :
         {DirectorFrame.folderSwitch, std::string_view("-villeshots")}) {
        const std::optional<std::string> folder = ExactSwitchValue(folderSwitch);
        if (!folder) continue;
        RefusePlayersFolder(DirectorFrame, *folder);
        CreateFolder(DirectorFrame, *folder);
        FreshSave(DirectorFrame, *folder);
    }
}

void DevCapture::OnCreate() {
    const std::optional<std::string> folder = ExactSwitchValue(DirectorFrame.folderSwitch);
    // A copy that streams into the world is not the scene that the run was asked of.
    if (!folder || WorldMode::IsDuplicate(*this)) return Destroy();
    // Reached only with a folder and in a scene that is not a streamed copy; otherwise the
    // component has already destroyed itself.
    Configure(DirectorFrame, {.folder = *folder});
}

Routine DevCapture::Tour() {
    co_await NextFrame();
    co_await TitleAndUpdate();

    using Reel = Routine (DevCapture::*)();
    // The order is the priority: a run given both "-showcase" and "-gallery" plays the showcase
    // alone.
    constexpr std::pair<std::string_view, Reel> Modes[] = {
        {"-showcase", &DevCapture::Showcase},       {"-monde", &DevCapture::World},
        {"-chefarbres", &DevCapture::ChefAndTrees}, {"-heroes", &DevCapture::Heroes},
        {"-anim", &DevCapture::AnimationReel},      {"-gallery", &DevCapture::Gallery},
        {"-sound", &DevCapture::SoundReel},
    };
    // The place of the zone tours is the index 2 below, so a mode inserted before "-chefarbres"
    // would move them relative to their neighbours.
    for (std::size_t i = 0; i < std::size(Modes); ++i) {
        // The zone photo tours come after the showcase and the world views, and before the rest.
        if (i == 2) {
            if (const ZonePhotoTours::Tour* tour = ZonePhotoTours::Asked()) {
                co_await GameSeconds(0.5f);
                co_await ZonePhotoTours::Run(*tour, Folder(), _skyDay, _skyDusk, _probe);
                co_return;
            }
        }
        if (!HasExactSwitch(Modes[i].first)) continue;
        co_await GameSeconds(0.5f);
        // The routine is awaited to its end, and the return after it keeps the tour from going on
        // to another mode or to the screens.
        co_await (this->*Modes[i].second)();
        co_return;
    }
    // Reached when neither a mode nor a zone tour was asked for.
    co_await ScreenRun();
}

// A scene without a title has nothing to dismiss, so the tour goes straight on.
Routine DevCapture::TitleAndUpdate() {
    const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>();
    if (!title) co_return;
    co_await Snap("0-title.png", 0.8f, true);
    const Handle<UpdateChecker> checker = Scenes::FindFirst<UpdateChecker>();
    const bool quiet = std::ranges::any_of(QuietTitle, HasExactSwitch);
    if (checker && !quiet) {
        // A made-up release, so the dialog can be photographed without a real update. Its accept
        // action does nothing.
        const ReleaseInfo release{.VersionName = "0.99", .Notes = "Nouveau sac\nDouze objets"};
        checker->Prompt().Show(release, [] {});
        co_await Snap("0b-mise-a-jour.png", 0.3f, true);
        // Taking a picture lets frames pass, and the checker may be gone afterwards, so the handle
        // is tested again before each use.
        if (checker) checker->Prompt().SetProgress(0.4f);
        co_await Snap("0c-mise-a-jour-progression.png", 0.3f, true);
        if (checker) checker->Prompt().Hide();
    }
    // Done even when the dialog was left out, as the views that follow need the title out of the
    // way.
    if (title) title->Dismiss();
    co_await RealSeconds(0.4f);
}

Routine DevCapture::ScreenRun() {
    co_await Snap("1-start.png", 0.6f, false);
    co_await Snap("2-banner-gone.png", 3.2f, false);

    FloatingJoystick& stick = Find<FloatingJoystick>();
    // The gesture is given in shares of the screen, so it fits any size. At 1080 by 1920 the
    // finger lands at (270, 1344) and moves by (108, 57.6).
    const Vec2 screen(Screen::Size());
    UiPointer finger{.id = 0, .position = screen * Vec2(0.25f, 0.7f)};
    stick.OnPointerDown(finger);
    finger.delta = screen * Vec2(0.1f, 0.03f);
    // Position and delta are brought into line before the drag is reported, so the stick sees one
    // consistent move.
    finger.position += finger.delta;
    finger.dragged = true;
    stick.OnDrag(finger);
    // Taken with the finger still down, as the stick is in use only between the press and the
    // release.
    co_await Snap("2c-joystick-flottant.png", 0.3f, false);

    // The same pointer that pressed, with its id of 0, also lets go; without this the stick would
    // stay held during the steps that follow.
    Find<FloatingJoystick>().OnPointerUp(finger);
    co_await GameSeconds(0.3f);
    // Done before the chef goes to the spawners, so that they have monsters to replace when their
    // timers are photographed.
    KillEvery("Chou");
    // Kept because the next pictures take the chef away; the walk to the fight starts from here
    // again.
    const Vec3 start = PhotoStage::Chef().Position();
    PhotoStage::Teleport(TimersSpot);
    co_await Snap("2b-spawner-timers.png", 2.5f, false);

    Find<WorldMap>().Show();
    co_await Snap("5h-carte.png", 0.6f, true);
    Find<WorldMap>().Hide();
    co_await RealSeconds(0.3f);
    PhotoStage::Teleport(start);
    // At 4 metres a second for 2.5 seconds the chef covers about 10 metres, plus at most the last
    // frame's share.
    for (float walked = 0; walked < WalkSeconds; walked += Time::Delta()) {
        // The heading is about 1.1 long, so without normalising he would walk at nearly 4.4.
        // Moving through the controller lets the scenery stop him, unlike the jumps elsewhere.
        PhotoStage::Chef().Controller().Move(Normalized(WalkHeading) * WalkSpeed * Time::Delta());
        co_await NextFrame();
    }
    co_await Snap("3-fight.png", 1.2f, false);
    co_await Snap("4-fight-later.png", 1.2f, false);
    co_await Snap("4b-fight-more.png", 0.25f, false);
    // Keeps his facing from the walk, where the default would turn him north.
    SetChef(BossView, true, true);
    co_await Snap("5-boss.png", 2.5f, false);

    Find<StatsScreen>().Show();
    co_await Snap("5b-stats.png", 0.5f, true);
    // Closed before the next screen opens, so that two screens never share a picture.
    Find<StatsScreen>().Hide();
    Find<SettingsScreen>().Show();
    co_await Snap("8-reglages.png", 0.5f, true);
    Find<SettingsScreen>().Hide();
    co_await RealSeconds(0.3f);
    // Three grants in one frame, then pictures after waits of 0.2, 0.8 and 1.15 seconds. They fall
    // about 0.2, 1 and 2.15 seconds after the grants and follow the notice as it comes, stays and
    // leaves.
    for (const char* id : {"couteau_chef", "toque", "tablier"}) Gear().Grant(id, 1);
    co_await Snap("5c-loot-in.png", 0.2f, false);
    co_await Snap("5c-loot.png", 0.8f, false);
    co_await Snap("5c-loot-out.png", 1.15f, false);
    // Lets the first notices pass, so the second toque, a duplicate by now, is pictured by itself.
    co_await GameSeconds(5.5f);
    Gear().Grant("toque", 1);
    co_await Snap("5c-loot-doublon.png", 0.3f, false);

    co_await GameSeconds(0.6f);
    Find<InventoryScreen>().Show();
    co_await Snap("5d-sac.png", 0.5f, true);
    Find<InventoryScreen>().Select("couteau_chef");
    co_await Snap("5e-fiche.png", 0.4f, true);
    Find<InventoryScreen>().Select("couteau_cuisine");
    co_await Snap("5e2-fiche-comparaison.png", 0.3f, true);
    // This run has not granted the hachoir yet: the gallery does so later. These pictures must
    // stay ahead of it, or the sheet would no longer show an unknown item.
    Find<InventoryScreen>().Select("hachoir");
    co_await Snap("5f-fiche-inconnu.png", 0.3f, true);
    Find<InventoryScreen>().Hide();
    // Left until the other play pictures are done, as they need the chef alive.
    PhotoStage::Chef().ReceiveHit(ChefsDeath);
    co_await Snap("6-death.png", 0.8f, false);
    co_await Gallery();
}

/// The reels move the camera themselves, over the scene alone.
void DevCapture::StageReel() {
    Find<CameraFollow>().SetEnabled(false);
    // The canvas is optional, but a scene without a following camera stops the reel on the line
    // above.
    if (const Handle<Canvas> canvas = Scenes::FindFirst<Canvas>()) canvas->SetEnabled(false);
}

Routine DevCapture::Gallery() {
    StageReel();
    std::vector<Ref<const EnemyDefinition>> kinds;
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>()) {
        // Several spawners may share one definition; it is kept once, so each kind gets one
        // portrait.
        if (spawner->definition && std::ranges::count(kinds, spawner->definition) == 0)
            kinds.push_back(spawner->definition);
    }
    // The weakest kinds are photographed first.
    std::ranges::sort(kinds, {}, &EnemyDefinition::maxHealth);

    SetChef(ReelSpot, false);
    // The first pass shows the chef as he comes and the second with the new gear. The order can't
    // be swapped, since nothing takes the gear off again.
    for (int pass = 0; pass < 2; ++pass) {
        const bool equipped = pass == 1;
        if (equipped) {
            for (const char* id : {"hachoir", "toque_doree", "veste_chef"}) {
                // Granted before it is equipped, as he may not own it yet.
                Gear().Grant(id, 1);
                Gear().Equip(id);
            }
        }
        const std::string look = equipped ? "equipe" : "base";
        const Vec3 chef = PhotoStage::Chef().Position();
        // Almost straight from above; the second picture of the pass is taken from lower and
        // farther back.
        PhotoStage::Aim(PhotoStage::CameraObject(), chef + Vec3(0, 10, -3), chef + Vec3(0, 0, -1.3f));
        co_await Snap(fmt::format("7-chef-{}.png", look), 0.6f, false);
        PhotoStage::Aim(PhotoStage::CameraObject(), chef + Vec3(0, 8, -9), chef + Vec3(0, 0, -1.3f));
        co_await Snap(fmt::format("7-chef-{}-34.png", look), 0.1f, false);
    }
    // Undoes the false given to SetChef before the two passes.
    PhotoStage::Chef().Controller().SetEnabled(true);

    constexpr Vec3 DecorPoints[] = {{0, 0, -20}, {17, 0, -20}, {-18, 0, -10},
                                    {-10, 0, 8}, {0, 0, 18},   {8, 0, 25}};
    for (std::size_t i = 0; i < std::size(DecorPoints); ++i) {
        PhotoStage::Aim(PhotoStage::CameraObject(), DecorPoints[i] + Vec3(0, 22, -13.5f), DecorPoints[i]);
        co_await Snap(fmt::format("9-decor-{}.png", i), 0.4f, false);
    }

    constexpr Vec3 Portrait{-18, 0, -22};
    for (const Ref<const EnemyDefinition>& kind : kinds) {
        SceneObject& model = kind->templateObject->Clone(Portrait, Quat());
        // The handle shows after the photo whether the model still exists, where the plain
        // reference could not.
        const Handle<SceneObject> held = &model;
        const Handle<EnemyBrain> brain = model.Get<EnemyBrain>();
        const Handle<NavigationAgent> agent = model.Get<NavigationAgent>();
        if (!brain || !agent)
            throw std::runtime_error(fmt::format("{} n'est pas un monstre complet", kind->name));
        // Brain and agent are both switched off, so that the monster neither goes for the chef nor
        // walks out of the frame.
        brain->SetEnabled(false);
        const float height = agent->height;
        agent->SetEnabled(false);
        // Fits the frame to the monster: one 1 metre tall is seen from 2.7 metres, one 3 metres
        // tall from 6.5. The camera stands above its aim by 0.45 of this distance, so the downward
        // angle is the same for all, about 24 degrees.
        const float distance = 1.9f * height + 0.8f;
        PhotoStage::Aim(PhotoStage::CameraObject(),
                        Portrait + Vec3(0, 0.55f * height + 0.45f * distance, distance),
                        Portrait + Vec3(0, 0.55f * height, 0));
        co_await Snap(fmt::format("8-{}.png", kind->name), 0.5f, false);
        // Cleared away before the next kind is cloned onto the same spot.
        if (held) held->Destroy();
    }
}

Routine DevCapture::Heroes() {
    StageReel();
    SetChef(ReelSpot, false);
    co_await Pose("00", ReelSpot);
    // Moved aside after his own picture, because the designs are posed one by one on the spot that
    // he leaves.
    PhotoStage::Chef().Object().SetPosition(ReelSpot + Vec3(12, 0, 0));
    for (std::size_t i = 0; i < heroDesigns.size(); ++i) {
        if (!heroDesigns[i]) continue;
        SceneObject& hero = heroDesigns[i]->Clone(ReelSpot, Quat());
        const Handle<SceneObject> held = &hero;
        // Numbers start at 01, as 00 is the chef himself. An empty slot is skipped but keeps its
        // number: with the second one empty, the files go from hero-01 to hero-03.
        co_await Pose(fmt::format("{:02}", i + 1), ReelSpot);
        if (held) held->Destroy();
    }
}

Routine DevCapture::Pose(std::string_view name, Vec3 spot) {
    // The routine waits between its two pictures, so it keeps its own copy of the name and doesn't
    // rely on the caller's text.
    const std::string id(name);
    PhotoStage::Aim(PhotoStage::CameraObject(), spot + Vec3(0, 1.7f, 4.3f), spot + Vec3(0, 1.2f, 0));
    co_await Snap(fmt::format("hero-{}.png", id), 0.35f, false);
    PhotoStage::Aim(PhotoStage::CameraObject(), spot + Vec3(2.9f, 1.9f, 3.2f), spot + Vec3(0, 1.2f, 0));
    co_await Snap(fmt::format("hero-{}-34.png", id), 0.1f, false);
}

Routine DevCapture::AnimationReel() {
    StageReel();
    // The controller stays on here, unlike in the other reels, because the chef is moved through
    // it below.
    SetChef(ReelSpot);
    const Ref<const EnemyDefinition> tomato = PhotoStage::Def("Tomate");
    // Placed 3.6 metres ahead of the chef and turned towards him. Its brain stays on, so what the
    // reel shows is its real behaviour.
    SceneObject& monster =
        tomato->templateObject->Clone(PhotoStage::Chef().Position() + Vec3(0.6f, 0, 3.6f), Yaw(180));
    if (const Handle<EnemyBrain> brain = monster.Get<EnemyBrain>()) brain->definition = tomato;

    // One picture for each step of 0.1 seconds. The chef backs off during the first ten, 0.3
    // metres at a time, so 3 metres in all if nothing stops him.
    constexpr float Step = 0.1f, StepBackUntil = 1, End = 4.5f;
    constexpr Vec3 StepBack{0, 0, -3 * Step};
    int frame = 0;
    // The single-precision sum reaches the end only after the 46th step.
    for (float t = 0; t < End; t += Step) {
        if (t < StepBackUntil) PhotoStage::Chef().Controller().Move(StepBack);
        // Read after the move, so that the camera keeps the same offset from him in every picture.
        const Vec3 chef = PhotoStage::Chef().Position();
        PhotoStage::Aim(PhotoStage::CameraObject(), chef + Vec3(2.1f, 2.7f, -2.1f),
                        chef + Vec3(0, 0.5f, 0.95f));
        // The step is also the wait before the picture, which keeps t close to the time that
        // passes in the game.
        co_await Snap(fmt::format("anim-{:02}.png", frame++), Step, false);
    }
}

}  // namespace pelmora
