/*
 * Runs a fixed sequence of pictures of one map, where a numbered block runs only when its id is
 * wanted. Views sets the scene for a picture (chef, lights, fog, monsters), then hands PhotoStage
 * a file name and a camera angle, usually with a callback that aims the camera. Part of that state
 * carries over from block to block, so their order matters. The last pictures replace live
 * monsters with models made round one point, held in _made and dropped before the next picture.
 * Gallery does the same with one model at a time.
 */
#include "game/capture/ville_capture.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/environment.h"
#include "engine/render/post/post_profile.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"

namespace pelmora {

namespace {

constexpr RunFrame VilleFrame{"MapVilleCapture", "-villeshots", "", "", ShotNaming::Exact, ""};
constexpr StageLook VilleLook{.fog = {0.93f, 0.72f, 0.8f},
                              .sunEuler = {38, 32, 0},
                              .sunColor = {1, 0.78f, 0.56f},
                              .sunIntensity = 1.45f,
                              .fill = 0.6f,
                              .rim = 0.55f,
                              .day = {{0.58f, 0.64f, 0.96f}, {0.84f, 0.62f, 0.72f}, {0.42f, 0.32f, 0.46f}},
                              .dusk = {{0.46f, 0.42f, 0.74f}, {0.72f, 0.46f, 0.52f}, {0.34f, 0.24f, 0.36f}},
                              .logPrefix = "Ville : "};

constexpr Vec3 FightCenter{-6.5f, 0, -13};
constexpr Vec3 Roster{15, 0, -18.5f};
constexpr Vec3 OutOfShot{-40, 0, -22};
constexpr Vec3 Camp{0, 0, -20};
constexpr float Lethal = 1e9f;
// A killed boss comes back only after an hour, so the views before the arena's leave it standing.
constexpr bool BossReturnsTooLate = true;
// View 09 raises the bloom to the first value and then writes the second, a fixed number rather
// than the value it found.
constexpr float RaisedBloom = 1.2f, BloomAfter = 0.7f;
// The tangent is that of half the field of view, tan(27°) for 54°, so the two must change
// together.
constexpr float GalleryFov = 54, GalleryHalfFovTangent = 0.5095254f, GalleryFill = 0.62f,
                GalleryMargin = 1.8f;

constexpr Summoning Fight[] = {{"Hot-dog", 25, 4.3f},      {"Tranche de pizza", 150, 4},
                               {"Hot-dog", 215, 4.8f},     {"Canette de soda", 300, 4.4f},
                               {"Donut glacé", 340, 6.4f}, {"Tranche de pizza", 80, 7.4f}};

// Positions are offsets from the roster point. View 10 looks from z +12.6 towards negative z, so
// the boss at -8.6 stands at the back, 21.2 from the camera along z.
constexpr Posed Lineup[] = {
    {"Cornet de frites", {-2.7f, 0, 0.6f}, 10}, {"Canette de soda", {0, 0, 0.9f}, 0},
    {"Donut glacé", {2.8f, 0, 0.6f}, -10},      {"Hot-dog", {-1.4f, 0, -1.9f}, 6},
    {"Tranche de pizza", {1.5f, 0, -1.9f}, -6}, {"Kebab géant", {-3.6f, 0, -5}, -12},
    {"Club sandwich", {3.8f, 0, -5.2f}, 12},    {"Maxi Burger Roi", {0, 0, -8.6f}, 0},
};
constexpr Posed Elites[] = {{"Kebab géant", {-1.9f, 0, 0}, -14}, {"Club sandwich", {2, 0, -0.4f}, 14}};
// The z of -4.2 is also that of view 12's target below; move both or the boss leaves the centre of
// its picture.
constexpr Posed TheBoss[] = {{"Maxi Burger Roi", {0, 0, -4.2f}, 0}};

/// The roster, the elites and the boss, each posed round the roster point.
struct PosedView {
    std::string_view id;
    std::string_view file;
    // A view onto one of the static arrays above, which outlive it.
    std::span<const Posed> models;
    Focus focus;
    Vec3 from, at;  ///< From the roster point.
    float fov;
};

const PosedView PosedViews[] = {
    {"10", "ville-10.png", Lineup, {14, 2.6f, 40}, {0, 5.4f, 12.6f}, {0, 2.2f, -4.2f}, 62},
    {"11", "ville-11.png", Elites, {9.6f, 1.8f, 45}, {0, 2.2f, 9.4f}, {0, 2.1f, 0}, 56},
    {"12", "ville-12.png", TheBoss, {13, 1.6f, 50}, {0, 3.6f, 9}, {0, 3, -4.2f}, 60},
};

// The same eight kinds as in Lineup. Each string both selects the model to make and becomes part
// of the file name, so its spelling counts, accents included.
constexpr std::string_view GalleryNames[] = {"Cornet de frites", "Hot-dog",        "Canette de soda",
                                             "Tranche de pizza", "Donut glacé",    "Kebab géant",
                                             "Club sandwich",    "Maxi Burger Roi"};

/// Without "-only", every view and the gallery; an empty value selects nothing.
bool Wanted(std::string_view id) {
    return OnlyNames(id).value_or(true);
}

/// Every live monster dies, wherever it stands; the boss too unless it is spared.
void KillAll(bool sparesTheBoss = false) {
    // Loops over a copy of the list, so a death that takes a monster off the live one cannot
    // disturb the iteration.
    for (const Handle<EnemyBrain>& monster : std::vector(EnemyBrain::AliveEnemies())) {
        // A monster without a definition does not count as a boss and dies even when the boss is
        // spared.
        if (!monster ||
            (sparesTheBoss && monster->definition && monster->definition->rank == EnemyRank::Boss))
            continue;
        if (const Handle<Health> health = monster->Object().Get<Health>()) health->TakeDamage(Lethal);
    }
}

/// The bloom of "PostFx", when it has one to change.
PostFloat* TheBloom() {
    // A missing object, volume, profile or bloom gives null, which the caller must test. Otherwise
    // the pointer leads into the profile itself, so a write lasts until something writes again.
    const Handle<SceneObject> holder = Scenes::FindObject("PostFx");
    const Handle<PostVolume> volume = holder ? holder->Get<PostVolume>() : nullptr;
    if (!volume || !volume->profile) return nullptr;
    pelmora::Bloom* bloom = volume->profile->Find<pelmora::Bloom>();
    return bloom ? &bloom->intensity : nullptr;
}

}  // namespace

MapVilleCapture::MapVilleCapture() : SceneCapture(VilleFrame, "-villeshots") {}

Routine MapVilleCapture::Views() {
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>();
    // Taken before the first view, so that Restore has the settings from before view 02 changes
    // the fog and shadows.
    const KeptRenderSettings kept = KeptRenderSettings::Now();
    PhotoStage stage(VilleLook, Folder(), _skyDay, _skyDusk, _probe);

    if (Wanted("01")) {
        stage.DefaultLights();
        co_await PhotoStage::StageFight({.center = FightCenter,
                                         .clearRadius = 22,
                                         .sparesBosses = false,
                                         .summons = Fight,
                                         .chefYaw = 25});
        co_await stage.Photos("ville-01-{}.png", 3, 0.35f, 50);
    }
    // View 01 passes no aim and leaves the camera to the follow. From here the views place the
    // camera themselves, and the follow would compete with them.
    if (follow) follow->SetEnabled(false);

    if (Wanted("02")) {
        stage.DefaultLights();
        PhotoStage::Teleport({0, 0, -26});
        // The camera is about 95.5 from its target (70 down, 65 along), so fog starting at 120
        // leaves the middle of the town clear.
        Environment().fog.start = 120;
        Environment().fog.end = 420;
        Quality().shadowDistance = 260;
        co_await stage.Photo("ville-02.png", 1.2f, PhotoStage::Aiming({0, 70, -56}, {0, 0, 9}), 52);
        kept.Restore();
    }
    if (Wanted("03")) {
        KillAll(BossReturnsTooLate);
        stage.DefaultLights();
        PhotoStage::Teleport(Camp);
        Quality().shadowDistance = 120;
        co_await stage.Photo("ville-03.png", 1.2f, PhotoStage::Aiming({-8, 5.4f, -13}, {-17.5f, 3.2f, -2.5f}),
                             62);
    }
    // Views 04 to 07 set no lights of their own and take whatever was set last.
    if (Wanted("04")) {
        KillAll(BossReturnsTooLate);
        PhotoStage::Teleport(Camp);
        co_await stage.Photo("ville-04.png", 1, PhotoStage::Aiming({0, 3.4f, -15.6f}, {0, 1.3f, -5}), 64);
    }
    if (Wanted("05"))
        co_await stage.Photo("ville-05.png", 1, PhotoStage::Aiming({15, 6, 12.4f}, {-7, -1, 8.6f}), 52);
    if (Wanted("06")) {
        PhotoStage::Teleport({0.5f, 0, 11.6f});
        co_await RealSeconds(2);
        const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
        // Captures the handle by value and tests it on each call, so with no boss, or one that has
        // gone, it still aims the camera.
        const std::function<void()> hold = [boss] {
            if (boss) boss->Object().SetRotation(LookRotation(Axis::Back));
            PhotoStage::Aim(PhotoStage::CameraObject(), {5.2f, 4.2f, 6.2f}, {0, 3, 21});
        };
        co_await stage.Photo("ville-06-0.png", 0.1f, hold, 66);
        co_await stage.Photo("ville-06-1.png", 1, hold, 66);
    }
    if (Wanted("07")) {
        // The boss dies here, so this must stay after view 06, which needs it alive.
        KillAll();
        PhotoStage::Teleport(Camp);
        co_await stage.Photo("ville-07.png", 1,
                             PhotoStage::Aiming({6.5f, 4.6f, -14.5f}, {-6.5f, 1.2f, -23.5f}), 62);
    }
    if (Wanted("08")) {
        PhotoStage::Teleport(Camp);
        KillAll();
        stage.SetLights({10, 30, 0}, {1, 0.66f, 0.4f}, 2.5f, 0.6f, 0.8f, {0.95f, 0.8f, 0.85f}, false);
        // The 4.9 is close to the 4.8 between the camera and its target. The focus is cleared
        // after the picture so that it does not carry over to the next.
        PhotoStage::DepthOfField(Focus{4.9f, 5.6f, 50});
        co_await stage.Photo("ville-08.png", 1.2f,
                             PhotoStage::Aiming({-8.1f, 0.75f, -7.3f}, {-12.2f, 0.75f, -4.8f}), 48);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (Wanted("09")) {
        KillAll();
        PhotoStage::Teleport(Camp);
        stage.SetLights({6, 38, 0}, {1, 0.5f, 0.3f}, 1.0f, 0.45f, 0.9f, {1, 0.58f, 0.58f}, true);
        PostFloat* const bloom = TheBloom();
        if (bloom) bloom->value = RaisedBloom;
        PhotoStage::DepthOfField(Focus{16, 1.8f, 50});
        Quality().shadowDistance = 120;
        Log::Info("Ville : vue 09 (soir)");
        co_await stage.Photo("ville-09.png", 1, PhotoStage::Aiming({5, 1.7f, -11.5f}, {-13, 3.4f, -2.5f}),
                             58);
        PhotoStage::DepthOfField(std::nullopt);
        if (bloom) bloom->value = BloomAfter;
    }
    // Spares the setup below when neither a posed view nor the gallery is wanted.
    if (!(Wanted("10") || Wanted("11") || Wanted("12") || Wanted("g"))) co_return;
    PhotoStage::Teleport(OutOfShot);
    stage.DefaultLights();
    KillAll();
    co_await RealSeconds(0.8f);

    for (const PosedView& view : std::span(PosedViews)) {
        if (!Wanted(view.id)) continue;
        // All views share the roster point, so the models must be forgotten before the next turn
        // or two sets would overlap. View 10's camera, for example, ends up at (15, 5.4, -5.9).
        PhotoStage::MakeAll(_made, view.models, Roster);
        PhotoStage::DepthOfField(view.focus);
        std::string file(view.file);
        std::function<void()> aim = PhotoStage::Aiming(Roster + view.from, Roster + view.at);
        co_await stage.Photo(std::move(file), 0.9f, std::move(aim), view.fov);
        PhotoStage::DepthOfField(std::nullopt);
        PhotoStage::Forget(_made);
    }
    if (Wanted("g")) co_await Gallery(stage);
}

/// One portrait a kind, framed by the model's own size.
Routine MapVilleCapture::Gallery(PhotoStage& stage) {
    for (const std::string_view name : std::span(GalleryNames)) {
        SceneObject& model = PhotoStage::Make(_made, name, Roster, -18);
        // The handle, unlike the reference, can be tested after the wait, in case the model has
        // gone during that frame.
        const Handle<SceneObject> held = &model;
        co_await NextFrame();
        if (!held) throw std::runtime_error(fmt::format("« {} » a disparu", name));
        // Starts as an empty box at the model's position, then grows to hold each renderer. With
        // no renderer the height stays 0 and the distance below is just the margin, 1.8.
        Bounds box = Bounds::Around(held->Position(), Vec3(0));
        for (const Handle<Renderer>& renderer : held->GetAllInChildren<Renderer>())
            box.Encapsulate(renderer->WorldBounds());
        const Vec3 target = box.Center();
        // Only the height sets the distance: a model 2 high gives 2 * 0.62 / 0.5095 + 1.8, about
        // 4.23.
        const float distance = box.Size().y * GalleryFill / GalleryHalfFovTangent + GalleryMargin;
        std::string file = fmt::format("ville-g-{}.png", name);
        // "Cornet de frites" becomes "ville-g-Cornet_de_frites.png"; accents stay as they are.
        std::ranges::replace(file, ' ', '_');
        std::function<void()> aim =
            PhotoStage::Aiming(target + Vec3(0.18f * distance, 0.1f, distance), target);
        co_await stage.Photo(std::move(file), 0.4f, std::move(aim), GalleryFov);
        PhotoStage::Forget(_made);
    }
}

}  // namespace pelmora
