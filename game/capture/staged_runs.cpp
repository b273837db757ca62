// The capture director's staged photo runs: "-showcase", "-monde" and "-chefarbres".

#include <span>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/geometry/mesh_data.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/dev_capture.h"
#include "game/capture/exact_switch.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_movement.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"

namespace pelmora {

namespace {

// How a run reads "-only". World has both "10" and "c10": as a substring "10" would also be found
// in "c10", while pieces keep the two apart.
enum class Selection {
    Substring,    ///< "-only" holds the id anywhere.
    ExactPieces,  ///< "-only", split at spaces, holds the id.
};

// The look handed to the PhotoStage of all three runs. A change here shows in each view that calls
// DefaultLights.
constexpr StageLook DirectorLook{.fog = {0.9f, 0.84f, 0.88f},
                                 .sunEuler = {47, -46, 0},
                                 .sunColor = {1, 0.93f, 0.78f},
                                 .sunIntensity = 1.7f,
                                 .fill = 0.4f,
                                 .rim = 0.8f,
                                 .day = {{0.64f, 0.74f, 0.98f}, {0.7f, 0.65f, 0.6f}, {0.5f, 0.38f, 0.3f}},
                                 .dusk = {{0.5f, 0.46f, 0.7f}, {0.62f, 0.44f, 0.4f}, {0.36f, 0.26f, 0.22f}},
                                 .logPrefix = "",
                                 .logsEachPhotoWhole = true,
                                 .healsChef = true};

/// Away from every camera, where no ground catches the chef.
constexpr Vec3 OutOfShot{-40, 0, -22};
constexpr Vec3 OnTheBridge{0.5f, 0, 8.6f};
constexpr Vec3 Camp{0, 0, -20};
// Stands in for the boss's position in WatchingTheBoss when there is no boss.
constexpr Vec3 BossPlace{0, 0, 21};

/// A fight staged round the chef, the first view of every run.
struct Opening {
    // The name under which "-only" asks for this view.
    std::string_view id;
    // The follow camera's offset from the chef during the fight.
    Vec3 offset;
    Vec3 center;
    // How far round the center the ground is cleared before the summons.
    float killRadius;
    std::vector<Summoning> summons;
    // Numbered from 0, so 3 photos with "monde-01-{}.png" end at "monde-01-2.png".
    int photos;
    std::string_view pattern;  ///< The file of each photo, from its number.
    float wait, fov;
};

constexpr float OpeningYaw = 18;

const std::vector<Summoning> WorldSummons = {{"Tomate", 18, 4.3f},   {"Tomate", 205, 4},
                                             {"Carotte", 110, 4.6f}, {"Aubergine", 300, 4.4f},
                                             {"Tomate", 350, 7.4f},  {"Carotte", 250, 8.2f}};

// The three Trio arrays are read by the same index, so an entry added to one must be added to the
// others.
constexpr std::string_view TrioNames[] = {"Tomate", "Carotte", "Aubergine"};
constexpr Vec3 TrioOffsets[] = {{0, 0, 0}, {-2.4f, 0, 2.6f}, {2.8f, 0, 3.4f}};
constexpr float TrioYaws[] = {190, 20, 340};
// Both are relative to the trio's spot. For a spot of {3.2, 0, -5.5} the camera stands at {4.6,
// 1.2, -10.7}.
constexpr Vec3 TrioCamera{1.4f, 1.2f, -5.2f}, TrioTarget{0, 0.95f, 0};
constexpr Focus TrioFocus{5.7f, 1.3f, 85};

// Finds the follower even on an inactive object, and throws if there is none, so callers can use
// the reference without a test.
CameraFollow& Follow() {
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>(Inactive::Include);
    if (!follow) throw std::runtime_error("pas de caméra qui suit le chef");
    return *follow;
}

/// The chef turned to a heading on every frame too.
std::function<void()> AimingAt(float yaw, Vec3 from, Vec3 at) {
    // Everything is captured by value, since the function is called long after AimingAt has
    // returned.
    return [yaw, from, at] {
        PhotoStage::Chef().Object().SetRotation(Euler(0, yaw, 0));
        PhotoStage::Aim(PhotoStage::CameraObject(), from, at);
    };
}

/// The boss turned to face south, towards the camera.
std::function<void()> HoldingTheBoss(Handle<EnemyBrain> boss, Vec3 from, Vec3 at) {
    return [boss, from, at] {
        // The boss may be missing or may vanish during the wait. The camera is then still aimed,
        // and the photo goes ahead without him.
        if (boss) boss->Object().SetRotation(LookRotation(Axis::Back));
        PhotoStage::Aim(PhotoStage::CameraObject(), from, at);
    };
}

/// Over the chef's shoulder, the boss turning towards him.
std::function<void()> WatchingTheBoss(Handle<EnemyBrain> boss) {
    // Works from live positions at each call, so the camera keeps up if either of the two moves.
    return [boss] {
        const Vec3 bossPlace = boss ? boss->Position() : BossPlace;
        const Vec3 chef = PhotoStage::Chef().Position();
        // From the boss to the chef, flattened so that a difference in height neither tilts the
        // boss nor shortens the step back.
        const Vec3 towards = Normalized(WithY(chef - bossPlace, 0));
        if (boss) boss->Object().SetRotation(LookRotation(towards));
        // A quarter turn from towards on the ground, which takes the camera off the line between
        // the two.
        const Vec3 side{towards.z, 0, -towards.x};
        // Going on along towards leads behind the chef. With him at {0.5, 0, 11.5} and the boss at
        // {0, 0, 21}, the camera stands near {-1.5, 2.3, 7.8}.
        PhotoStage::Aim(PhotoStage::CameraObject(), chef + 3.6f * towards + 2.2f * side + 2.3f * Axis::Up,
                        bossPlace + 2.5f * Axis::Up);
    };
}

// Gives the chef each item and puts it on. Nothing in these runs takes one off again, so later
// views show him dressed the same way. Throws without a session.
void Dress(std::initializer_list<const char*> items) {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session");
    for (const char* id : items) {
        // Granted first, so that the chef owns the item when he is told to wear it.
        session->Equipment().Grant(id, 1);
        session->Equipment().Equip(id);
    }
}

// Sums over renderers and not over distinct meshes: a mesh of 100 triangles used by three
// renderers counts 300. Renderers without a mesh add nothing.
std::int64_t TrianglesShown() {
    std::int64_t triangles = 0;
    for (const Handle<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        if (renderer->GetMesh()) triangles += static_cast<std::int64_t>(renderer->GetMesh()->TriangleCount());
    }
    return triangles;
}

void SetChefUnder(Vec3 place, float yaw) {
    PlayerVitals& chef = PhotoStage::Chef();
    // Switched off before the pose is set, so that the controller does not move the chef from the
    // exact place. It is still off on return.
    chef.Controller().SetEnabled(false);
    chef.Object().SetPose(place, Euler(0, yaw, 0));
}

}  // namespace

/// A view's light: sun rotation, colour and intensity, fill, rim, the fog (none for the run's day colour).
struct DevCapture::LightSet {
    Vec3 sun;
    Color sunColor;
    float intensity, fill, rim;
    std::optional<Color> fog;
    // Passed on to the stage with the lights. Of the sets here, L4 alone turns it on.
    bool dusk = false;
};

// What sets one run apart from the others: how it reads "-only", its fog colour and its opening
// fight. The shared code reads it through _run.
struct DevCapture::StagedRun {
    std::string_view prefix;
    Selection selection;
    bool onlyTheFirstTen;  ///< Without "-only", views "01" to "10".
    // The fog colour for each light set that names none.
    Color day;
    // Needed by a run that calls Overview or RestoreFog, since those write the saved values back.
    bool savesRenderSettings;
    Opening opening;
};

namespace {

using LightSet = DevCapture::LightSet;

// The numbered sets are shared between World and ChefAndTrees, so a change to one alters photos in
// both: L1 lights the chef's portraits, L2 the boss and the bridge, L3 the look north-west from
// the camp.
const LightSet L1{{40, -52, 0}, {1, 0.9f, 0.76f}, 1.9f, 0.55f, 1};
const LightSet L2{{36, -20, 0}, {1, 0.82f, 0.62f}, 1.9f, 0.45f, 1.1f};
const LightSet L3{{38, -35, 0}, {1, 0.88f, 0.7f}, 1.9f, 0.5f, 1};
// A sun just 7 degrees up, with its own fog colour and the dusk flag: the light of DuskView in all
// three runs.
const LightSet L4{{7, 200, 0}, {1, 0.62f, 0.34f}, 2.8f, 0.7f, 1.6f, Color{1, 0.76f, 0.58f}, true};
const LightSet L5{{40, -38, 0}, {1, 0.9f, 0.76f}, 1.9f, 0.5f, 1};
// L5 with a slightly stronger sun and rim, for Showcase's own trio.
const LightSet TrioLight{{40, -38, 0}, {1, 0.9f, 0.76f}, 2, 0.5f, 1.1f};

const DevCapture::StagedRun& ShowcaseRun() {
    // Static, because _run keeps the address for as long as the run lasts.
    static const DevCapture::StagedRun run{.prefix = "Showcase : vue ",
                                           .selection = Selection::Substring,
                                           .onlyTheFirstTen = false,
                                           .day = {0.74f, 0.88f, 1},
                                           .savesRenderSettings = false,
                                           .opening = {.id = "01",
                                                       .offset = {0, 10.5f, -7.4f},
                                                       .center = {0.3f, 0, -4},
                                                       .killRadius = 16,
                                                       .summons = {{"Tomate", 18, 4.3f},
                                                                   {"Tomate", 205, 4},
                                                                   {"Carotte", 110, 4.6f},
                                                                   {"Aubergine", 300, 4.4f},
                                                                   {"Tomate", 350, 6.2f}},
                                                       .photos = 4,
                                                       .pattern = "showcase-01-{}.png",
                                                       .wait = 0.35f,
                                                       .fov = 46}};
    return run;
}

/// The fight of the wider runs, with the first two views' monsters and more, seen from the play camera.
DevCapture::StagedRun WiderRun(std::string_view prefix, bool onlyTheFirstTen, std::string_view opening,
                               int photos, std::string_view pattern, float wait) {
    // The run holds its texts as views, so the arguments must outlive it. The string literals
    // passed below do.
    return {.prefix = prefix,
            .selection = Selection::ExactPieces,
            .onlyTheFirstTen = onlyTheFirstTen,
            .day = {0.9f, 0.84f, 0.88f},
            .savesRenderSettings = true,
            .opening = {.id = opening,
                        .offset = {0, 22, -13.5f},
                        .center = {3.2f, 0, -5.5f},
                        .killRadius = 18,
                        .summons = WorldSummons,
                        .photos = photos,
                        .pattern = pattern,
                        .wait = wait,
                        .fov = 50}};
}

const DevCapture::StagedRun& WorldRun() {
    // There is one such object, and BeginStagedRun compares addresses with it to know that this is
    // the World run.
    static const DevCapture::StagedRun run =
        WiderRun("Monde : vue ", true, "01", 3, "monde-01-{}.png", 0.35f);
    return run;
}

const DevCapture::StagedRun& ChefAndTreesRun() {
    // The pattern has no place for a number, which does no harm: formatting ignores the spare
    // argument, and the opening takes one photo.
    static const DevCapture::StagedRun run =
        WiderRun("Chef et arbres : vue ", false, "a01", 1, "a01.png", 0.5f);
    return run;
}

/// The further landscapes of "-monde", each named in "-only".
struct Landscape {
    // Begins with "c", which sorts after "11", and so stays out of a World run without "-only".
    std::string_view id;
    Vec3 from, at;
    float fov;
};

constexpr Landscape Landscapes[] = {
    {"c09", {9, 5.5f, -16.5f}, {-4, 0.8f, -25}, 60},
    {"c10", {9, 6, 8}, {24, 1.5f, 17}, 62},
    {"c11", {-22, 7, -8}, {-42, 3, 2}, 62},
    {"c12", {-10, 6, 8}, {-21, 1.5f, 19}, 62},
    {"c13", {12, 6, -2}, {30, 2, 6}, 62},
    {"c14", {-6, 9, 24}, {0, 1.5f, 33}, 62},
    {"c15", {-1, 24, 4}, {0, 0, 24}, 56},
};

// The overview camera is about 67 from the point it aims at, so fog that starts at 100 leaves the
// middle of the picture clear.
constexpr float OverviewFogStart = 100, OverviewFogEnd = 420, OverviewShadows = 260, CloseShadows = 120;

}  // namespace

// Decides whether a view is taken, and logs those that are. Since each call may log, a view is
// asked about once and the answer kept if it is needed again. _run must be set before the first
// call.
bool DevCapture::Wanted(std::string_view id) const {
    const std::string only = ExactSwitchValue("-only").value_or("");
    bool wanted = false;
    if (only.empty()) {
        // The comparison is by text: "01" to "10" come before "11", while "c09" comes after it.
        wanted = !_run->onlyTheFirstTen || id < std::string_view("11");
    } else if (_run->selection == Selection::Substring) {
        wanted = only.find(id) != std::string::npos;
    } else {
        // The id must equal a whole piece: "-only" with "02 c10" takes views "02" and "c10" but
        // not "10".
        wanted = std::ranges::count(Split(only, ' '), id) > 0;
    }
    if (wanted) Log::Info("{}{}", _run->prefix, id);
    return wanted;
}

// Must come first in each run: it sets _run, which Wanted and Light read, and makes the stage that
// takes the photos.
void DevCapture::BeginStagedRun(const StagedRun& run) {
    // Only the address is kept, so the run must outlive the capture.
    _run = &run;
    ProtectChef();
    // A copy: switching a canvas off changes the list of those that run.
    PhotoStage::HideTheInterface();
    _stage = std::make_unique<PhotoStage>(DirectorLook, Folder(), _skyDay, _skyDusk, _probe);
    if (&run == &WorldRun()) Log::Info("Monde : {} triangles (MeshFilter)", TrianglesShown());
    // Read before any view changes them. Showcase skips this, as none of its views touches the fog
    // distances or the shadow distance.
    if (run.savesRenderSettings) {
        _savedShadowDistance = Quality().shadowDistance;
        _savedFogStart = Environment().fog.start;
        _savedFogEnd = Environment().fog.end;
    }
}

// Applies a light set through the stage. L1 names no fog, so in World it takes the run's {0.9,
// 0.84, 0.88}; L4 brings its own.
void DevCapture::Light(const LightSet& light) {
    _stage->SetLights(light.sun, light.sunColor, light.intensity, light.fill, light.rim,
                      light.fog.value_or(_run->day), light.dusk);
}

// Sets the three monsters round a spot and records them in _made, so a ClearMade must follow or
// they stay in the later views. For a spot of {3.2, 0, -5.5} the Carotte stands at {0.8, 0, -2.9}.
void DevCapture::PoseTrio(Vec3 spot) {
    for (std::size_t i = 0; i < std::size(TrioNames); ++i)
        PhotoStage::Make(_made, TrioNames[i], spot + TrioOffsets[i], TrioYaws[i]);
}

void DevCapture::ClearMade() {
    PhotoStage::Forget(_made);
}

// Puts back the shadow distance as well as the fog, from what BeginStagedRun saved, so it is for
// runs with savesRenderSettings.
void DevCapture::RestoreFog() {
    Environment().fog.start = _savedFogStart;
    Environment().fog.end = _savedFogEnd;
    Quality().shadowDistance = _savedShadowDistance;
}

// Takes the opening fight if it is wanted, then frees the camera for the views after it. Each run
// awaits this before its other views.
Routine DevCapture::CombatOpening() {
    const Opening& opening = _run->opening;
    if (Wanted(opening.id)) {
        _stage->DefaultLights();
        co_await PhotoStage::StageFight({.center = opening.center,
                                         .clearRadius = opening.killRadius,
                                         .sparesBosses = false,
                                         .summons = opening.summons,
                                         .chefYaw = OpeningYaw,
                                         .followOffset = opening.offset});
        for (int photo = 0; photo < opening.photos; ++photo) {
            // The pattern comes from the run and is not known when compiling, hence fmt::runtime.
            const std::string file = fmt::format(fmt::runtime(opening.pattern), photo);
            // No aim is given: the follow camera, still on, frames the fight with the offset set
            // above.
            co_await _stage->Photo(file, opening.wait, nullptr, opening.fov);
        }
    }
    // Done even when the opening is skipped, since the later views aim the camera themselves and
    // the follower would pull it back.
    Follow().SetEnabled(false);
}

// The views come in the order written here, whatever their order in "-only". Each sets its own
// light and place for the chef, so that it can also be taken alone.
Routine DevCapture::Showcase() {
    BeginStagedRun(ShowcaseRun());
    co_await CombatOpening();

    if (Wanted("03")) {
        constexpr Vec3 Spot{3.2f, 0, -5.5f};
        // Takes the chef out of the picture, which is of the monsters alone.
        PhotoStage::Teleport(OutOfShot);
        PoseTrio(Spot);
        // Recorded in _made with the trio, so the one ClearMade below removes all four.
        PhotoStage::Make(_made, "Chou", Spot + Vec3(-3.6f, 0, -5.8f), 180);
        Light(TrioLight);
        PhotoStage::DepthOfField(TrioFocus);
        co_await _stage->Photo("showcase-03.png", 0.8f,
                               PhotoStage::Aiming(Spot + TrioCamera, Spot + TrioTarget), 40);
        // The focus is the stage's and outlasts the photo, so each view that sets one ends it.
        PhotoStage::DepthOfField(std::nullopt);
        ClearMade();
    }
    if (Wanted("02")) {
        constexpr Vec3 Spot{-18, 0, -22};
        SetChefUnder(Spot, 0);
        Dress({"hachoir", "toque_doree", "veste_chef"});
        // Leaves time for the new clothes and the pose to show before the focus and the photo.
        co_await RealSeconds(0.8f);
        Light({{38, -52, 0}, {1, 0.9f, 0.76f}, 2, 0.55f, 1.2f});
        PhotoStage::DepthOfField(Focus{3.9f, 2.2f, 60});
        co_await _stage->Photo("showcase-02.png", 0.6f,
                               PhotoStage::Aiming(Spot + Vec3(1.5f, 1.5f, 3.5f), Spot + Vec3(0.05f, 1.2f, 0)),
                               34);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("04")) {
        PhotoStage::Teleport(OutOfShot);
        Light({{24, -80, 0}, {1, 0.8f, 0.55f}, 2.7f, 0.5f, 0.6f, Color{0.92f, 0.88f, 0.8f}});
        PhotoStage::DepthOfField(Focus{4, 1.8f, 50});
        co_await _stage->Photo("showcase-04.png", 0.8f,
                               PhotoStage::Aiming({-19.7f, 0.85f, -15.9f}, {-22.4f, 0.95f, -13}), 52);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("05")) {
        Light({{36, -30, 0}, {1, 0.82f, 0.62f}, 1.9f, 0.45f, 1.1f});
        PhotoStage::DepthOfField(std::nullopt);
        PhotoStage::Teleport({0.5f, 0, 11.5f});
        // The boss is looked up after this wait, and not straight after the chef arrives.
        co_await RealSeconds(2.2f);
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        co_await _stage->Photo("showcase-05-0.png", 0.1f, WatchingTheBoss(boss), 56);
        // The same framing a little later, for a second moment of the boss's movement.
        co_await _stage->Photo("showcase-05-1.png", 1.2f, WatchingTheBoss(boss), 56);
    }
    if (Wanted("06")) {
        co_await DuskView("showcase-06.png");
    }
}

/// North from the camp at sunset, the chef out of the picture.
Routine DevCapture::DuskView(std::string_view file) {
    // A string of the coroutine's own, which stays valid through the awaited photo whatever the
    // caller's view points to.
    const std::string name(file);
    PhotoStage::Teleport(OutOfShot);
    Light(L4);
    PhotoStage::DepthOfField(Focus{14, 1.4f, 50});
    co_await _stage->Photo(name, 0.8f, PhotoStage::Aiming({-3.6f, 1.7f, -27.2f}, {1.6f, 0.9f, -6}), 56);
    PhotoStage::DepthOfField(std::nullopt);
}

/// The whole zone from high above, with fog and shadows that reach that far.
Routine DevCapture::Overview(std::string_view file) {
    const std::string name(file);
    _stage->DefaultLights();
    PhotoStage::Teleport({0, 0, -26});
    // The three settings hold for this photo alone: RestoreFog puts them back before the next
    // view.
    Environment().fog.start = OverviewFogStart;
    Environment().fog.end = OverviewFogEnd;
    Quality().shadowDistance = OverviewShadows;
    co_await _stage->Photo(name, 1.2f, PhotoStage::Aiming({0, 52, -38}, {0, 0, 4}), 55);
    RestoreFog();
}

// Takes the numbered views, then the landscapes. Shadow distances set on the way are put back at
// the end.
Routine DevCapture::World() {
    BeginStagedRun(WorldRun());
    co_await CombatOpening();

    if (Wanted("02")) {
        co_await Overview("monde-02.png");
    }
    if (Wanted("03")) {
        _stage->DefaultLights();
        PhotoStage::Teleport(Camp);
        Light({{40, -60, 0}, {1, 0.9f, 0.76f}, 1.9f, 0.5f, 0.9f});
        // Stays in force for the views after this one, until World ends.
        Quality().shadowDistance = CloseShadows;
        co_await _stage->Photo("monde-03.png", 1.2f,
                               PhotoStage::Aiming({-4.5f, 9.5f, -8.5f}, {-20.5f, 1.5f, -23.5f}), 58);
    }
    if (Wanted("04")) {
        Light(L3);
        PhotoStage::Teleport(Camp);
        co_await _stage->Photo("monde-04.png", 1, PhotoStage::Aiming({-4.2f, 7.4f, 3.2f}, {-20, 0.8f, 18}),
                               62);
    }
    if (Wanted("05")) {
        Light({{34, -80, 0}, {1, 0.86f, 0.64f}, 2.1f, 0.5f, 1});
        co_await _stage->Photo("monde-05.png", 1, PhotoStage::Aiming({10.5f, 4.2f, -11.5f}, {21, 0, -21.5f}),
                               62);
    }
    if (Wanted("06")) {
        Light(L2);
        PhotoStage::Teleport(OnTheBridge);
        // Two seconds on the bridge before the boss is looked up.
        co_await RealSeconds(2);
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        // One aim serves both photos, so the boss and the camera hold still between them.
        const auto hold = HoldingTheBoss(boss, {5.2f, 3.6f, 0.2f}, {-0.3f, 3.4f, 21});
        co_await _stage->Photo("monde-06-0.png", 0.1f, hold, 66);
        co_await _stage->Photo("monde-06-1.png", 1, hold, 66);
    }
    if (Wanted("07")) {
        PhotoStage::Teleport(Camp);
        Light({{14, 105, 0}, {1, 0.8f, 0.55f}, 2.4f, 0.6f, 0.8f, Color{0.9f, 0.92f, 0.97f}});
        PhotoStage::DepthOfField(Focus{4.6f, 2, 50});
        co_await _stage->Photo("monde-07.png", 1,
                               PhotoStage::Aiming({13.6f, 1.15f, -19.2f}, {17.6f, 0.45f, -21.6f}), 52);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("08")) {
        PhotoStage::Teleport(Camp);
        // Set here as well, because view "03" may not have been asked for.
        Quality().shadowDistance = CloseShadows;
        Light({{17, 38, 0}, {1, 0.8f, 0.55f}, 2.2f, 0.6f, 0.8f, Color{0.9f, 0.9f, 0.95f}});
        PhotoStage::DepthOfField(Focus{16, 1.6f, 50});
        co_await _stage->Photo("monde-08.png", 1, PhotoStage::Aiming({-2.5f, 2.2f, -17.5f}, {0.5f, 2.4f, 12}),
                               52);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("09")) {
        constexpr Vec3 Spot{3.2f, 0, -5.5f};
        PhotoStage::Teleport(OutOfShot);
        // The exact pose comes after the teleport, with the controller off, so the chef keeps the
        // spot that the camera offsets are measured from.
        SetChefUnder(Spot, 200);
        co_await RealSeconds(0.8f);
        Light(L1);
        PhotoStage::DepthOfField(Focus{3.9f, 2.2f, 60});
        const Vec3 from = Spot + Vec3(-1.5f, 1.8f, -4.6f), at = Spot + Vec3(0, 0.85f, 0);
        co_await _stage->Photo("monde-09.png", 0.5f, AimingAt(200, from, at), 36);
        // The camera stays where it was and the chef turns 35 degrees further.
        co_await _stage->Photo("monde-09b.png", 0.5f, AimingAt(235, from, at), 36);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("10")) {
        constexpr Vec3 Spot{3.2f, 0, -5.5f};
        PhotoStage::Teleport(OutOfShot);
        PoseTrio(Spot);
        Light(L5);
        PhotoStage::DepthOfField(TrioFocus);
        co_await _stage->Photo("monde-10.png", 0.8f, PhotoStage::Aiming(Spot + TrioCamera, Spot + TrioTarget),
                               40);
        PhotoStage::DepthOfField(std::nullopt);
        ClearMade();
    }
    for (const Landscape& view : std::span(Landscapes)) {
        // Without "-only" this passes over them all.
        if (!Wanted(view.id)) continue;
        _stage->DefaultLights();
        PhotoStage::Teleport(Camp);
        const std::string file = fmt::format("monde-{}.png", view.id);
        co_await _stage->Photo(file, 1, PhotoStage::Aiming(view.from, view.at), view.fov);
    }
    // Undoes CloseShadows from views "03" and "08". If neither was taken, it writes back the value
    // already there.
    Quality().shadowDistance = _savedShadowDistance;
}

Routine DevCapture::ChefAndTrees() {
    BeginStagedRun(ChefAndTreesRun());
    // One entry for each kind of monster the spawners hold, in the order they are found. View
    // "a13" builds its row from it.
    std::vector<Ref<const EnemyDefinition>> kinds;
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>()) {
        if (spawner->definition && std::ranges::count(kinds, spawner->definition) == 0)
            kinds.push_back(spawner->definition);
    }
    co_await CombatOpening();

    if (Wanted("a02")) {
        co_await Overview("a02.png");
    }
    // Static, so that the lambdas below can use it without capturing it.
    static constexpr Vec3 Spot{3.2f, 0, -5.5f};
    // All three are asked at once: inside the condition, || would stop at the first wanted view
    // and the others would not be logged.
    const bool portraits = Wanted("a03"), dressed = Wanted("a04"), running = Wanted("a05");
    if (portraits || dressed || running) {
        PhotoStage::Teleport(OutOfShot);
        PhotoStage::Teleport(Spot);
        PhotoStage::Chef().Controller().SetEnabled(false);
        PhotoStage::Chef().Object().SetRotation(Euler(0, 180, 0));
        // Read once the chef is in place, so the cameras measure height from where he really
        // stands and not from the spot's 0.
        const Vec3 ground = PhotoStage::Chef().Position();
        co_await RealSeconds(0.8f);
        Light(L1);
        // Wraps an aim so that the ground round the chef is cleared again at each call, which
        // keeps monsters that arrive during the wait out of the portrait.
        const auto clearAround = [](std::function<void()> aim) {
            return [aim = std::move(aim)] {
                PhotoStage::Clear(Spot, 30, true);
                aim();
            };
        };
        if (portraits) {
            PhotoStage::Clear(Spot, 30, true);
            Dress({"toque"});
            PhotoStage::DepthOfField(Focus{4.4f, 3, 60});
            co_await _stage->Photo(
                "a03.png", 2.2f,
                clearAround(AimingAt(180, ground + Vec3(0, 1.5f, -6.4f), ground + Vec3(0, 1.05f, 0))), 30);
            PhotoStage::DepthOfField(std::nullopt);
        }
        if (dressed) {
            Dress({"hachoir", "toque", "veste_chef"});
            PhotoStage::DepthOfField(Focus{4.6f, 3, 60});
            co_await _stage->Photo(
                "a04.png", 0.5f,
                clearAround(AimingAt(180, ground + Vec3(-3.6f, 2.2f, -6.2f), ground + Vec3(0, 1.1f, 0))), 34);
        }
        PhotoStage::DepthOfField(std::nullopt);
        // View "a05" moves the chef through this controller, so it must be on again by then.
        PhotoStage::Chef().Controller().SetEnabled(true);
    }
    if (running) {
        _stage->DefaultLights();
        PhotoStage::Teleport({-6, 0, -14});
        const Handle<PlayerMovement> movement = PhotoStage::Chef().Object().Get<PlayerMovement>();
        // Keeps the game's own movement from steering the chef while the view drives him.
        if (movement) movement->SetEnabled(false);
        const Handle<Animator> animator = PhotoStage::Chef().Object().GetInChildren<Animator>();
        PhotoStage::Chef().Object().SetRotation(Euler(0, 40, 0));
        co_await RealSeconds(0.5f);
        // 40 degrees east of north, about {0.64, 0, 0.77}, the same way the chef was turned above.
        const Vec3 heading = Yaw(40) * Axis::Forward;
        const std::function<void()> run = [animator, heading] {
            if (animator) animator->SetFloat("Speed", 1);
            // At 6 a second of unscaled time the distance does not depend on the frame rate: 1.1
            // seconds make about 6.6. The small step down keeps the chef on the ground as he goes.
            PhotoStage::Chef().Controller().Move(heading * 6.0f * Time::UnscaledDelta() + Vec3(0, -0.1f, 0));
            const Vec3 chef = PhotoStage::Chef().Position();
            PhotoStage::Aim(PhotoStage::CameraObject(), chef + Vec3(0, 14, -8.5f), chef + Vec3(0, 0.6f, 0));
        };
        co_await _stage->Photo("a05.png", 1.1f, run, 50);
        // Ends the running pose and hands the chef back to the game's movement, since other views
        // may follow.
        if (animator) animator->SetFloat("Speed", 0);
        if (movement) movement->SetEnabled(true);
    }
    if (Wanted("a06")) {
        Light(L2);
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(1);
        co_await _stage->Photo("a06.png", 0.8f, PhotoStage::Aiming({12, 6, 20}, {0, 9, 38}), 62);
    }
    if (Wanted("a07")) {
        Light(L3);
        PhotoStage::Teleport(Camp);
        PhotoStage::Clear({-10, 0, 8}, 60, true);
        co_await _stage->Photo("a07.png", 1, PhotoStage::Aiming({-4.2f, 7.4f, 3.2f}, {-20, 0.8f, 18}), 62);
    }
    if (Wanted("a08")) {
        Light(L2);
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(2);
        // The camera and light of "monde-06", so the two photos can be compared.
        co_await _stage->Photo(
            "a08.png", 1, HoldingTheBoss(PhotoStage::FirstBoss(), {5.2f, 3.6f, 0.2f}, {-0.3f, 3.4f, 21}), 66);
    }
    if (Wanted("a09")) {
        co_await DuskView("a09.png");
    }
    if (Wanted("a13")) {
        Light(L2);
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(1.5f);
        PhotoStage::Clear({0, 0, 14}, 40, true);
        // Behind the camera, which stands at z 3.4 and looks north, so the chef is not in the
        // picture.
        PhotoStage::Teleport({0.5f, 0, 0.5f});
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        constexpr std::string_view Row[] = {"Tomate", "Carotte", "Aubergine", "Poivron", "Chou"};
        std::vector<Handle<SceneObject>> row;
        for (std::size_t i = 0; i < std::size(Row); ++i) {
            const auto named = std::ranges::find_if(kinds, [&](const Ref<const EnemyDefinition>& kind) {
                return kind->displayName.starts_with(Row[i]);
            });
            // A name that matches no kind falls back to the kind at the same place in the list.
            // With three kinds, an unmatched "Aubergine" takes the third, and an unmatched
            // "Poivron" has none to take and throws.
            if (named == kinds.end() && i >= kinds.size())
                throw std::runtime_error(fmt::format("pas assez de sortes de monstres pour « {} »", Row[i]));
            const Ref<const EnemyDefinition>& kind = named != kinds.end() ? *named : kinds[i];
            // Steps of 1.8 from -3.6 to 3.6 centre the five on x 0.
            SceneObject& model =
                kind->templateObject->Clone({-3.6f + 1.8f * static_cast<float>(i), 0, 11.5f}, Yaw(183));
            // Without its brain and its agent a model stays where it was put.
            if (const Handle<EnemyBrain> brain = model.Get<EnemyBrain>()) brain->SetEnabled(false);
            if (const Handle<NavigationAgent> agent = model.Get<NavigationAgent>()) agent->SetEnabled(false);
            row.push_back(&model);
        }
        co_await _stage->Photo("a13.png", 0.8f, HoldingTheBoss(boss, {0, 3.2f, 3.4f}, {0, 1.4f, 11.5f}), 64);
        // These copies are not in _made, so ClearMade would leave them standing. A handle may be
        // empty by now, hence the test.
        for (const Handle<SceneObject>& model : row) {
            if (model) model->Destroy();
        }
    }
    // Both are asked before the early return, so that each is logged if wanted.
    const bool trio = Wanted("a11"), trioAtTheFight = Wanted("a12");
    if (!trio && !trioAtTheFight) co_return;
    PhotoStage::Teleport(OutOfShot);
    Light(L5);
    if (trio) {
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(1.5f);
        PhotoStage::Clear({0, 0, 14}, 40, true);
        // Behind the camera again, which here stands at z 4.6.
        PhotoStage::Teleport({0.5f, 0, 0.5f});
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        PhotoStage::Make(_made, "Tomate", {-1.6f, 0, 11.9f}, 192);
        PhotoStage::Make(_made, "Carotte", {0.05f, 0, 10.2f}, 182);
        PhotoStage::Make(_made, "Aubergine", {1.7f, 0, 11.9f}, 170);
        co_await _stage->Photo("a11.png", 0.8f, HoldingTheBoss(boss, {0.1f, 3.6f, 4.6f}, {0.1f, 1.3f, 11.8f}),
                               62);
    }
    // Removes the trio of "a11" before "a12" sets up its own from the same list.
    ClearMade();
    if (trioAtTheFight) {
        PoseTrio(Spot);
        PhotoStage::DepthOfField(TrioFocus);
        co_await _stage->Photo("a12.png", 0.8f, PhotoStage::Aiming(Spot + TrioCamera, Spot + TrioTarget), 40);
        PhotoStage::DepthOfField(std::nullopt);
        ClearMade();
    }
}

}  // namespace pelmora
