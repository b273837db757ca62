/*
 * Photographs a graveyard scene view by view, from a live fight to monsters posed on an empty
 * stage. Most views are rows of data that one shared routine applies, shoots and partly undoes;
 * the fight, the arena and the staged groups have code of their own. Light and shadow distance
 * carry over from one view to the next, so the order of the views is part of their look. The live
 * monsters are switched off for the staged groups and stay off, which is why those groups come
 * late.
 */
#include "game/capture/cimetiere_capture.h"

#include <span>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"

namespace pelmora {

namespace {

constexpr RunFrame CimetiereFrame{"CimetiereCapture", "-capture", "", "", ShotNaming::Exact, ""};
constexpr StageLook CimetiereLook{.logPrefix = "Photo ", .healsChef = true};

/// The moon as the key light, the fill and the rim, and whether the sky is the evening's, whose moon rises
/// in front of the ambiance view.
struct NightLight {
    Vec3 sun;
    Color sunColor;
    float intensity, fill, rim;
    bool dusk = false;
};

constexpr NightLight Moonlight{{56, 28, 0}, {0.66f, 0.72f, 1}, 1.55f, 0.7f, 0.55f};
constexpr NightLight LowMoon{{12, 70, 0}, {0.85f, 0.8f, 1}, 2.3f, 0.6f, 0.7f};
constexpr NightLight MoonRise{{21, 174, 0}, {0.9f, 0.84f, 0.96f}, 1.6f, 0.85f, 0.9f, true};

constexpr Vec3 Stage{-18, 0, -14};
constexpr Vec3 FightCenter{2.5f, 0, -8.5f};
// Some 23 metres from Stage, so that the chef stays out of the pictures of the posed monsters.
constexpr Vec3 OutOfShot{-40, 0, -22};
constexpr Vec3 Camp{0, 0, -20};
// The monsters of the first view, which went on chasing the chef: round the camp, and all the way along the
// ambiance view's near ground.
constexpr float CampClearing = 10, ChasersClearing = 16;

constexpr Summoning Fight[] = {{"Citrouille-fantôme", 20, 4.2f}, {"Ail vampire", 150, 4.4f},
                               {"Aubergine momie", 270, 4.6f},   {"Champignon spectre", 330, 7},
                               {"Poireau squelette", 210, 7.6f}, {"Citrouille-fantôme", 95, 7.6f}};

// Places are relative to Stage. The camera stands on the negative z side, so a half turn makes the
// monsters face it, and a larger z puts a row farther back.
constexpr Posed Roster[] = {
    {"Champignon spectre", {-3.5f, 0, 0}, 180},
    {"Citrouille-fantôme", {-1.2f, 0, 0}, 180},
    {"Ail vampire", {1.2f, 0, 0}, 180},
    {"Aubergine momie", {3.5f, 0, 0}, 180},
    {"Poireau squelette", {-3.6f, 0, 4.4f}, 180},
    {"Chou-fleur cerveau", {0, 0, 4.4f}, 180},
    {"Grande courge sorcière", {3.6f, 0, 4.4f}, 180},
    {"Noix de coco spectrale", {0, 0, 10.5f}, 180},
};
constexpr Posed MiniBossGroup[] = {{"Grande courge sorcière", {0, 0, 0}, 200},
                                   {"Ail vampire", {2.8f, 0, 3.6f}, 190},
                                   {"Citrouille-fantôme", {-2.8f, 0, 4.4f}, 170}};
constexpr Posed TheBoss[] = {{"Noix de coco spectrale", {0, 0, 0}, 185}};

/// A view taken from a fixed camera, with the changes that it makes before its photo.
struct NightView {
    // Compared with the names given to "-only"; a leading "c" leaves the view out of a plain tour.
    std::string_view id;
    std::string_view file;
    // Where the chef is set down before the photo, and also the centre of the clearing.
    Vec3 chef;
    // None leaves him facing as he was.
    std::optional<float> yaw;
    const NightLight* light = nullptr;  ///< None keeps the light of the view before.
    // Switched off again after the photo, so the next view starts without it.
    std::optional<Focus> focus;
    // Not put back after the photo: the distance holds for the following views until another one
    // sets it or the tour ends.
    std::optional<float> shadows;
    std::optional<std::pair<float, float>> fog;  ///< Start and end, put back after the photo.
    CameraShot camera;
    float wait = 1;
    // For a view with a light of its own, so that the following ones, which may name none, find
    // the moonlight again.
    bool moonlightAfter = false;
    /// Live monsters this near the chef, the boss spared, die before the photo.
    std::optional<float> clearing;
    bool hidesBoss = false;  ///< For a view whose edge would cut the boss in its arena in two.
};

// The fields are given by position, and an empty pair of braces holds the place of one left out; a
// field added in the middle of NightView would shift these rows. Views 04 and 05 name neither
// light nor shadows, and in a full tour they inherit the moonlight and the distance of 120 from
// 03.
const NightView EarlyViews[] = {
    {"02",
     "02-plan-d-ensemble.png",
     {0, 0, -26},
     {},
     &Moonlight,
     {},
     260,
     {{120, 460}},
     {{0, 58, -40}, {0, 2, 10}, 58},
     1.2f},
    {"03",
     "03-structures.png",
     Camp,
     {},
     &Moonlight,
     {},
     120,
     {},
     {{-6.5f, 4.2f, 21.5f}, {-19, 4.2f, 24.6f}, 66},
     1.2f},
    {"04", "04-cimetiere.png", Camp, {}, nullptr, {}, {}, {}, {{-19.5f, 6.8f, -9.5f}, {-20, 0.6f, 5}, 58}},
    {"05",
     "05-pont-et-eau.png",
     Camp,
     {},
     nullptr,
     {},
     {},
     {},
     {{6.5f, 3.2f, 2.2f}, {0.3f, 0.8f, 10.5f}, 62},
     1,
     false,
     {},
     true},
};

// View 07 names no light, so it takes what the arena view before it was lit with. Views 08 and 09
// change the light and ask for the moonlight afterwards.
const NightView LateViews[] = {
    {"07",
     "07-camp.png",
     {-3.6f, 0, -21.4f},
     55,
     nullptr,
     {},
     {},
     {},
     {{4.5f, 6.5f, -13}, {-4.5f, 0.6f, -23.5f}, 60},
     1,
     false,
     CampClearing},
    {"08",
     "08-matiere.png",
     Camp,
     {},
     &LowMoon,
     Focus{3.6f, 1.6f, 55},
     {},
     {},
     {{-17.6f, 1.5f, -2.2f}, {-20.6f, 0.8f, 1.7f}, 48},
     1,
     true},
    {"09",
     "09-ambiance.png",
     Camp,
     {},
     &MoonRise,
     Focus{18, 1.6f, 50},
     140,
     {},
     {{-1.5f, 2.4f, -16}, {1, 5.2f, 30}, 56},
     1,
     true,
     ChasersClearing},
};

// Names its own light, so it looks the same whether it follows the whole tour or is asked for
// alone.
const NightView CampFromAbove{
    "c01", "c01.png", Camp, {}, &Moonlight, {}, {}, {}, {{0, 9, -8}, {0, 0, -24}, 60}};

// Light and sky change together, so that an evening light is not left under the night sky.
void Lights(PhotoStage& stage, const NightLight& light) {
    PhotoStage::SetNamedLights(light.sun, light.sunColor, light.intensity, light.fill, light.rim);
    stage.ShowSky(light.dusk);
}

/// Without "-only", every view but the extra ones, whose ids start with "c".
bool Wanted(std::string_view id) {
    // With "-only", its list decides alone. Without it there is no answer, and the fallback
    // accepts "07" and refuses "c01".
    return OnlyNames(id).value_or(!id.starts_with('c'));
}

/// Every live monster leaves the picture: their objects are switched off.
void PutAwayTheMonsters() {
    // The loop walks a copy, since switching a monster off may change the live list.
    for (const Handle<EnemyBrain>& monster : std::vector(EnemyBrain::AliveEnemies())) {
        if (monster) monster->Object().SetActive(false);
    }
}

}  // namespace

CimetiereCapture::CimetiereCapture() : SceneCapture(CimetiereFrame, "-cimetiere") {}

Routine CimetiereCapture::Views() {
    // Looked up now but switched off only after the fight, which is shot with the play camera
    // still following the chef.
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>();
    // Read before any view changes the settings. The fog and the final shadow distance are
    // restored from it, so it must stay ahead of the first view.
    const KeptRenderSettings kept = KeptRenderSettings::Now();
    PhotoStage stage(CimetiereLook, Folder(), _skyDay, _skyDusk, _probe);
    // Filled by MakeAll and handed to Forget after each staged group, so that one group does not
    // stand in the next one's picture.
    std::vector<Handle<SceneObject>> made;
    // The night sky is behind every view, whichever of them "-only" keeps.
    stage.ShowSky(false);

    // This coroutine reaches the stage and the kept settings by reference, and its view too, so
    // they must all outlive it. Its callers await it on the spot, which ensures that.
    const auto take = [&](const NightView& view) -> Routine {
        PhotoStage::Teleport(view.chef);
        // Comes after the teleport, so the monsters are cleared around the place where the chef
        // now stands.
        if (view.clearing) PhotoStage::Clear(view.chef, *view.clearing, true);
        if (view.yaw) PhotoStage::Chef().Object().SetRotation(Euler(0, *view.yaw, 0));
        if (view.light) Lights(stage, *view.light);
        if (view.focus) PhotoStage::DepthOfField(view.focus);
        if (view.shadows) Quality().shadowDistance = *view.shadows;
        // One pair sets both ends at once: 120 and 460 for view 02.
        if (view.fog) std::tie(Environment().fog.start, Environment().fog.end) = *view.fog;
        // Views that leave the boss alone carry an empty record, which StepBack is given all the
        // same after the photo.
        const SteppedAside aside =
            view.hidesBoss ? PhotoStage::StepAside(PhotoStage::FirstBoss()) : SteppedAside();
        std::string file(view.file);
        std::function<void()> aim = PhotoStage::Aiming(view.camera);
        co_await stage.Photo(std::move(file), view.wait, std::move(aim), view.camera.fov);
        PhotoStage::StepBack(aside);
        if (view.focus) PhotoStage::DepthOfField(std::nullopt);
        if (view.fog) kept.RestoreFog();
        if (view.moonlightAfter) Lights(stage, Moonlight);
    };
    if (Wanted("01")) {
        Lights(stage, Moonlight);
        // Unlike the clearings of the later views, this one does not spare the bosses. The centre
        // and the radius of 16 belong together: what is cleared is the ground where the fight is
        // then staged.
        co_await PhotoStage::StageFight({.center = FightCenter,
                                         .clearRadius = 16,
                                         .sparesBosses = false,
                                         .summons = Fight,
                                         .chefYaw = 20});
        co_await stage.Photos("01-combat-{}.png", 3, 0.35f, 50);
    }
    // From here on the views place the camera themselves, and a follower still running would pull
    // it back to the chef. Nothing in the tour switches it on again.
    if (follow) follow->SetEnabled(false);

    for (const NightView& view : std::span(EarlyViews)) {
        if (Wanted(view.id)) co_await take(view);
    }
    if (Wanted("06")) {
        PhotoStage::Teleport({0.5f, 0, 8.6f});
        // Gives the arena time to react to the chef's arrival before the boss is looked up.
        co_await RealSeconds(2);
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        const CameraShot arena{{5.8f, 3.4f, 14.2f}, {0, 4.2f, 22}, 66};
        // The boss is alive and would turn away, so it is turned each time the camera is aimed. It
        // looks towards negative z because the camera stands at z 14.2 and aims at z 22. The
        // handle is tested on each call, as the boss may be gone by then.
        const std::function<void()> hold = [boss, arena] {
            if (boss) boss->Object().SetRotation(LookRotation(Axis::Back));
            PhotoStage::Aim(PhotoStage::CameraObject(), arena.from, arena.at);
        };
        // Both photos use the same function, so it is copied here and not moved as in the other
        // views.
        co_await stage.Photo("06-arene-0.png", 0.1f, hold, arena.fov);
        co_await stage.Photo("06-arene-1.png", 1, hold, arena.fov);
    }
    for (const NightView& view : std::span(LateViews)) {
        if (Wanted(view.id)) co_await take(view);
    }
    // The chef goes first, then the live monsters, and only then are the posed ones made: made
    // earlier, they could be switched off with the rest.
    if (Wanted("10")) {
        PhotoStage::Teleport(OutOfShot);
        PutAwayTheMonsters();
        Lights(stage, Moonlight);
        PhotoStage::MakeAll(made, Roster, Stage);
        // The camera stands at (-18, 14, -31) and looks at (-18, 1.6, -9), high enough to show the
        // back rows over the front one.
        std::function<void()> aim = PhotoStage::Aiming(Stage + Vec3(0, 14, -17), Stage + Vec3(0, 1.6f, 5));
        co_await stage.Photo("10-roster.png", 0.8f, std::move(aim), 52);
        PhotoStage::Forget(made);
    }
    // This view and the next set no light. In a full tour they keep the moonlight that the roster
    // set.
    if (Wanted("11")) {
        PhotoStage::Teleport(OutOfShot);
        PutAwayTheMonsters();
        PhotoStage::MakeAll(made, MiniBossGroup, Stage);
        PhotoStage::DepthOfField(Focus{6.2f, 1.6f, 70});
        std::function<void()> aim =
            PhotoStage::Aiming(Stage + Vec3(-1.2f, 2.6f, -5.4f), Stage + Vec3(0, 1.9f, 0));
        // The photo is awaited before the focus is dropped and the group forgotten; the other way
        // round, both would be missing from it.
        co_await stage.Photo("11-mini-boss.png", 0.8f, std::move(aim), 46);
        PhotoStage::DepthOfField(std::nullopt);
        PhotoStage::Forget(made);
    }
    // The monsters are put away again in each staged view, because "-only" may have skipped the
    // views before it.
    if (Wanted("12")) {
        PhotoStage::Teleport(OutOfShot);
        PutAwayTheMonsters();
        PhotoStage::MakeAll(made, TheBoss, Stage);
        PhotoStage::DepthOfField(Focus{11, 2, 60});
        std::function<void()> aim = PhotoStage::Aiming(Stage + Vec3(3, 2.6f, -12.5f), Stage + Vec3(0, 3, 0));
        co_await stage.Photo("12-boss.png", 0.8f, std::move(aim), 50);
        PhotoStage::DepthOfField(std::nullopt);
        PhotoStage::Forget(made);
    }
    if (Wanted(CampFromAbove.id)) co_await take(CampFromAbove);
    // Put back once for the whole tour, since the views rely on inheriting it from one another.
    Quality().shadowDistance = kept.shadowDistance;
}

}  // namespace pelmora
