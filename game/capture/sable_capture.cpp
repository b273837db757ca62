/*
 * Takes either five or six screens of the desert as it is played, or a set of numbered photos,
 * depending on "-sablephotos". Tour gets past the title and then goes to GameScreens or to Views;
 * "-only" narrows the photos alone. The photos share one PhotoStage, the chef, the main camera and
 * the global light, fog, shadow and focus settings, so each view sets its own light and undoes its
 * special settings. Their order matters: the fight comes before the follow camera is switched off,
 * and the views of live monsters come before the desert is emptied for the posed models.
 */
#include "game/capture/sable_capture.h"

#include <span>

#include "engine/maths/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/ui/maps/world_map.h"
#include "game/ui/overlays/title_screen.h"

namespace pelmora {

namespace {

constexpr RunFrame SableFrame{"MapSableCapture", "-capture", "", "", ShotNaming::Exact, ""};
constexpr StageLook SableLook{.logPrefix = "Photo ", .healsChef = true};

/// A view's light: sun, colour, intensity, fill and rim, the fog's colour, the ambient light's strength and
/// whether the sky is the evening's.
struct DesertLight {
    Vec3 sun;
    Color sunColor;
    float intensity, fill, rim;
    Color fog;
    float ambient;
    bool dusk = false;
};

constexpr DesertLight Default{{62, -35, 0}, {1, 0.89f, 0.68f}, 1.3f, 0.6f, 0.6f, {0.98f, 0.78f, 0.52f}, 1};
constexpr DesertLight Grazing{{14, -52, 0}, {1, 0.74f, 0.46f}, 2.1f, 0.35f, 0.9f, {0.98f, 0.74f, 0.5f}, 0.9f};
constexpr DesertLight Evening{{20, 210, 0}, {1, 0.74f, 0.42f}, 2.1f, 0.7f, 1.5f, {1, 0.74f, 0.46f}, 1, true};
constexpr DesertLight RosterLight{{48, -30, 0}, {1, 0.9f, 0.72f}, 1.3f, 0.6f, 0.7f, {0.98f, 0.78f, 0.52f}, 1};

constexpr Vec3 FightCenter{-0.6f, 0, -3.6f};
constexpr Vec3 Stage{0, 0, -20};
constexpr Vec3 BossStage{0, 0, 21};
constexpr Vec3 OutOfShot{-40, 0, -22};
// The length of this vector is 4, a speed of 4 m/s. Over WalkSeconds it covers about 10 m: from
// (0.3, -4) on the ground plane, an unhindered walk ends near (-2.57, 5.58).
constexpr Vec3 WalkPerSecond{-1.1493915f, 0, 3.831305f};
constexpr float WalkSeconds = 2.5f;
constexpr float BossScale = 0.55f;

/// Monsters that meet the chef at the end of his walk, so that the screen after it shows a fight.
constexpr Summoning Ambush[] = {
    {"Datte", 35, 2.4f}, {"Citron Vert", 115, 2.6f}, {"Figue de Barbarie", 295, 2.5f}};

constexpr Summoning Fight[] = {{"Citron Vert", 18, 4},     {"Datte", 205, 3.8f},
                               {"Datte", 120, 4.6f},       {"Grenade", 300, 4.4f},
                               {"Citron Vert", 350, 6.4f}, {"Figue de Barbarie", 250, 5.6f}};

struct Figure {
    std::string_view name;
    Vec3 offset;  ///< From the stage point.
    float yaw;
    float scale = 1;
};

// The cameras look along +z, so yaws near 180 turn the figures to face them. Larger z offsets
// stand further back, with the boss last and scaled down.
constexpr Figure Roster[] = {
    {"Figue de Barbarie", {-2.1f, 0, 0}, 190},
    {"Datte", {0, 0, -0.3f}, 186},
    {"Citron Vert", {2.1f, 0, 0}, 176},
    {"Grenade", {-1.7f, 0, 3.4f}, 188},
    {"Noix de Coco Bandit", {1.8f, 0, 3.6f}, 174},
    {"Scarabée Pastèque", {-2.3f, 0, 7.2f}, 186},
    {"Piment Djinn", {2.3f, 0, 7.4f}, 176},
    {"Ananas Pharaon", {0, 0, 12.5f}, 180, BossScale},
};
constexpr Figure MiniBosses[] = {{"Scarabée Pastèque", {-1.9f, 0, 0}, 196},
                                 {"Piment Djinn", {1.9f, 0, 0.3f}, 166}};
constexpr Figure TheBoss[] = {{"Ananas Pharaon", {0, 0, 1.5f}, 180}};

/// The roster and the mini-bosses, posed on the stage and seen from beyond it.
struct StagedRow {
    std::string_view id;
    std::string_view file;
    std::span<const Figure> figures;
    Focus focus;
    Vec3 from, at;  ///< From the stage point.
    float fov;
};

const StagedRow StagedRows[] = {
    {"10", "10-roster-des-monstres.png", Roster, {12, 1, 40}, {0, 5.2f, -8.6f}, {0, 1.3f, 5.2f}, 56},
    {"11", "11-mini-boss.png", MiniBosses, {7.2f, 1.3f, 50}, {0.2f, 5.2f, -12}, {0, 1, 0}, 46},
};

/// A view of the tour from a fixed camera, after its staging.
struct DesertView {
    std::string_view id;
    std::string_view file;
    const DesertLight* light;
    Vec3 chef;
    // The centre and the radius of the circle to empty. Without a value the monsters stay.
    std::optional<std::pair<Vec3, float>> clear;  ///< Monsters round a point, bosses spared.
    std::optional<float> yaw;
    CameraShot camera;
};

const DesertView Landmarks[] = {
    {"03",
     "03-village-et-ruines.png",
     &Default,
     {-12, 0, -14},
     {{{-20, 0, -18}, 30}},
     {},
     {{-10.5f, 8.5f, -9.5f}, {-22.5f, 1.4f, -21.5f}, 58}},
    {"04",
     "04-oasis-et-palmiers.png",
     &Default,
     {6, 0, -8},
     {{{16, 0, -16}, 24}},
     {},
     {{8.5f, 6.2f, -10.5f}, {20.5f, 1.8f, -20.5f}, 60}},
    {"05",
     "05-oued-pont-et-canyon.png",
     &Default,
     {0.5f, 0, 2},
     {{{0, 0, 10}, 24}},
     {},
     {{-9.5f, 3.4f, 2.5f}, {3, 2.2f, 11.5f}, 60}},
};
const DesertView Camp{"07",
                      "07-camp-du-chef.png",
                      &Default,
                      {-5.1f, 0, -20.1f},
                      {{{0, 0, -20}, 20}},
                      130,
                      {{-10.5f, 3.6f, -15.2f}, {-2.2f, 0.9f, -24}, 58}};

/// An empty value of "-only" selects nothing.
bool Wanted(std::string_view id) {
    return OnlyNames(id).value_or(true);
}

// The fog and the camera's background get the same colour, so distant ground fades into it without
// an edge. Fog distances are not touched here: a view that changes them has to put them back
// itself.
void SetLights(PhotoStage& stage, const DesertLight& light) {
    PhotoStage::SetNamedLights(light.sun, light.sunColor, light.intensity, light.fill, light.rim);
    Environment().ambientIntensity = light.ambient;
    Environment().fog.color = light.fog;
    if (const Handle<Camera> camera = Camera::Main()) camera->background = light.fog;
    stage.ShowSky(light.dusk);
}

// Adds to the list without emptying it, so the caller must call Forget before posing the next
// group. A scale of 1 leaves the model's own scale alone.
void Pose(std::vector<Handle<SceneObject>>& made, std::span<const Figure> figures, Vec3 stage) {
    for (const Figure& figure : figures) {
        SceneObject& model = PhotoStage::Make(made, figure.name, stage + figure.offset, figure.yaw);
        if (figure.scale != 1) model.SetLocalScale(Vec3(figure.scale));
    }
}

}  // namespace

// With an empty tour switch, "-capture" alone wakes this run; "-sablephotos" only chooses between
// its two tours.
MapSableCapture::MapSableCapture() : SceneCapture(SableFrame, "") {}

Routine MapSableCapture::Shot(std::string_view file, float wait, bool realTime) {
    co_await Snap(file, wait, realTime);
    // Snap returns at the end of the captured frame. One more frame keeps the caller's next step,
    // such as hiding the map, out of it.
    co_await NextFrame();
}

Routine MapSableCapture::Tour() {
    const bool photos = HasExactSwitch("-sablephotos");
    co_await NextFrame();
    if (const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>()) {
        if (!photos) co_await Shot("0-titre.png", 0.8f, true);
        // Tested again because the title may have gone during the waits of the shot.
        if (title) title->Dismiss();
        co_await RealSeconds(0.4f);
    }
    co_await GameSeconds(0.5f);
    if (!photos) {
        co_await GameScreens();
        co_return;
    }
    ProtectChef();
    PhotoStage::HideTheInterface();
    co_await Views();
}

/// The game as the player sees it, interface and all.
Routine MapSableCapture::GameScreens() {
    co_await Shot("1-banniere.png", 0.8f, false);
    co_await Shot("2-jeu.png", 3.4f, false);
    PhotoStage::Teleport({0.3f, 0, -4});
    for (float walked = 0; walked < WalkSeconds; walked += Time::Delta()) {
        PhotoStage::Chef().Controller().Move(WalkPerSecond * Time::Delta());
        co_await NextFrame();
    }
    // A new chef would not live through one bite of the desert's monsters, and the screens go on with him.
    ProtectChef();
    // Read after the walk, not worked out from it: the controller collides, so he may have stopped
    // short, and the ambush must surround the place where he really is.
    const Vec3 reached = PhotoStage::Chef().Object().Position();
    for (const Summoning& monster : std::span(Ambush))
        PhotoStage::Summon(monster.name, reached, monster.angle, monster.distance);
    co_await Shot("3-combat.png", 1.5f, false);
    PhotoStage::Teleport({0.5f, 0, 8.6f});
    co_await Shot("4-vers-l-arene.png", 2.5f, false);
    if (const Handle<WorldMap> map = Scenes::FindFirst<WorldMap>()) {
        map->Show();
        co_await Shot("5-carte.png", 0.8f, true);
        if (map) map->Hide();
    }
}

Routine MapSableCapture::Views() {
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>();
    // Taken before any view changes the settings, so that Restore has the scene's own values to go
    // back to.
    KeptRenderSettings kept = KeptRenderSettings::Now();
    PhotoStage stage(SableLook, Folder(), _skyDay, _skyDusk, _probe);
    std::vector<Handle<SceneObject>> row;
    // This lambda is a coroutine that captures by reference. It must stay a local of Views and be
    // awaited where it is called, because its body reads the closure and the locals again after
    // each wait.
    const auto take = [&](const DesertView& view) -> Routine {
        SetLights(stage, *view.light);
        PhotoStage::Teleport(view.chef);
        // Bosses are spared because view 06 still needs one. The circle of view 05, 24 m round (0,
        // 0, 10), reaches past the arena's centre at z = 21.
        if (view.clear) PhotoStage::Clear(view.clear->first, view.clear->second, true);
        if (view.yaw) PhotoStage::Chef().Object().SetRotation(Euler(0, *view.yaw, 0));
        std::string file(view.file);
        std::function<void()> aim = PhotoStage::Aiming(view.camera);
        co_await stage.Photo(std::move(file), 1, std::move(aim), view.camera.fov);
    };

    if (Wanted("01")) {
        SetLights(stage, Default);
        co_await PhotoStage::StageFight({.center = FightCenter,
                                         .clearRadius = 22,
                                         .sparesBosses = true,
                                         .summons = Fight,
                                         .chefYaw = 18,
                                         .followOffset = {0, 19, -11.5f},
                                         .settleSeconds = 1.2f});
        co_await stage.Photo("01-combat.png", 0.55f, nullptr, 48);
    }
    // View 01 is framed by the follow camera and passes no aim. The later views place the camera
    // themselves, and the follow camera would pull it away, so it is switched off even when
    // "-only" skips view 01.
    if (follow) follow->SetEnabled(false);

    if (Wanted("02")) {
        SetLights(stage, Default);
        PhotoStage::Teleport({0, 0, -26});
        // The camera stands about 83 m from the point it looks at, so the fog starts beyond that,
        // at 120, and shadows are drawn out to 280. Restore must wait until the photo is taken.
        Environment().fog.start = 120;
        Environment().fog.end = 480;
        Quality().shadowDistance = 280;
        co_await stage.Photo("02-plan-d-ensemble.png", 1.2f,
                             PhotoStage::Aiming({{0, 66, -44}, {0, 0, 6}, 56}), 56);
        kept.Restore();
    }
    for (const DesertView& view : std::span(Landmarks)) {
        if (Wanted(view.id)) co_await take(view);
    }
    if (Wanted("06")) {
        SetLights(stage, Default);
        PhotoStage::Teleport({0.5f, 0, 6.6f});
        co_await RealSeconds(2);
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        // Holds the boss by value, and tests it at each call, as he may vanish while the photo
        // waits. Without a boss the camera is still aimed at the arena.
        const std::function<void()> hold = [boss] {
            if (boss) boss->Object().SetRotation(LookRotation(Vec3(0.12f, 0, -1)));
            PhotoStage::Aim(PhotoStage::CameraObject(), {0.6f, 3.4f, 9.8f}, {0, 3.2f, 21});
        };
        co_await stage.Photo("06-arene-du-boss.png", 1, hold, 64);
    }
    if (Wanted(Camp.id)) co_await take(Camp);
    if (Wanted("08")) {
        SetLights(stage, Grazing);
        PhotoStage::Teleport({-6, 0, 0});
        co_await RealSeconds(0.6f);
        PhotoStage::DepthOfField(Focus{4.6f, 2.6f, 60});
        co_await stage.Photo("08-gres-lumiere-rasante.png", 0.8f,
                             PhotoStage::Aiming({{-1.4f, 1, -1.6f}, {2.6f, 1.8f, 2.8f}, 40}), 40);
        // The focus outlasts the photo, so without this reset the next view would inherit the
        // blur.
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("09")) {
        SetLights(stage, Evening);
        // This puts the chef behind the camera, which stands at x = -2.6 and looks towards (8, 4)
        // on the ground plane.
        PhotoStage::Teleport({-20, 0, -26});
        PhotoStage::DepthOfField(Focus{15, 1.6f, 50});
        co_await stage.Photo("09-ambiance.png", 1, PhotoStage::Aiming({{-2.6f, 1.9f, -26}, {8, 2.2f, 4}, 58}),
                             58);
        PhotoStage::DepthOfField(std::nullopt);
    }
    // Leaves early when no posed view is wanted, which spares the clearing and its wait.
    if (!(Wanted("10") || Wanted("11") || Wanted("12"))) co_return;
    SetLights(stage, Default);
    PhotoStage::Teleport(OutOfShot);
    // Bosses go too this time, so that no live monster walks into the posed rows and the arena's
    // boss does not stand beside his model in view 12. Views that need live monsters must
    // therefore stay above this line.
    PhotoStage::Clear({0, 0, 0}, 80, false);
    co_await RealSeconds(0.5f);

    for (const StagedRow& view : std::span(StagedRows)) {
        if (!Wanted(view.id)) continue;
        SetLights(stage, RosterLight);
        Pose(row, view.figures, Stage);
        PhotoStage::DepthOfField(view.focus);
        std::string file(view.file);
        // Both points are offsets from the stage at z = -20: for view 10 the camera stands at (0,
        // 5.2, -28.6) and looks at (0, 1.3, -14.8).
        std::function<void()> aim = PhotoStage::Aiming({Stage + view.from, Stage + view.at, view.fov});
        co_await stage.Photo(std::move(file), 0.8f, std::move(aim), view.fov);
        PhotoStage::DepthOfField(std::nullopt);
        PhotoStage::Forget(row);
    }
    if (Wanted("12")) {
        SetLights(stage, RosterLight);
        PhotoStage::Teleport({0.5f, 0, 0.5f});
        // His offset of 1.5 puts him at z = 22.5, the depth the camera aims at, and he keeps his
        // full size here. The chef, at z = 0.5, is behind the camera at z = 9.
        Pose(row, TheBoss, BossStage);
        co_await stage.Photo("12-ananas-pharaon.png", 0.8f,
                             PhotoStage::Aiming({{1.2f, 2.4f, 9}, BossStage + Vec3(0, 2.55f, 1.5f), 56}), 56);
        PhotoStage::Forget(row);
    }
}

}  // namespace pelmora
