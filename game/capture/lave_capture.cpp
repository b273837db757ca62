#include "game/capture/lave_capture.h"

#include <algorithm>
#include <span>

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/image/png.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/capture/photo_stage.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/auto_attack.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"

namespace pelmora {

namespace {

constexpr RunFrame LaveFrame{"LaveCapture", "-capture", "", "", ShotNaming::Exact, ""};
constexpr StageLook LaveLook{.logPrefix = "Lave : photo ", .logSuffix = ""};

/// The sun, colour, intensity, fill and rim of a view, and whether the sky shows behind it.
struct LaveLight {
    Vec3 sun;
    Color sunColor;
    float intensity, fill, rim;
    bool sky;
};

constexpr LaveLight Default{{42, -38, 0}, {1, 0.58f, 0.34f}, 1.15f, 0.62f, 0.6f, false};
constexpr LaveLight Overview{{48, -40, 0}, {1, 0.6f, 0.36f}, 1.15f, 0.62f, 0.6f, true};
constexpr LaveLight Grazing{{9, -62, 0}, {1, 0.55f, 0.28f}, 1.6f, 0.4f, 0.8f, false};
constexpr LaveLight Volcano{{36, -30, 0}, {1, 0.52f, 0.3f}, 1.0f, 0.7f, 0.7f, true};

constexpr Vec3 FightCenter{3.2f, 0, -7.5f};
constexpr Vec3 Stage{0, 0, -12.5f};
constexpr Vec3 BossTarget{0, 3.1f, 21};
constexpr float KeptShadowsWithoutSettings = 60;

constexpr Summoning Fight[] = {{"Piment rouge", 18, 4.3f},      {"Piment rouge", 205, 4},
                               {"Saucisse grillée", 110, 4.6f}, {"Mangue en feu", 300, 4.4f},
                               {"Maïs soufflé", 350, 7.4f},     {"Marshmallow fondu", 250, 8.2f}};

/// One of the views that are a single photo from a fixed camera.
struct LaveView {
    std::string_view id;
    const LaveLight* light;
    Vec3 chef;
    std::optional<std::pair<Vec3, float>> clear;  ///< Monsters round a point, bosses spared.
    bool settlesTheBoss;
    bool bossStepsAside;  ///< A close-up of the arena's floor, which the boss would fill.
    std::optional<float> shadows;
    CameraShot camera;
    float wait;
};

const LaveView SingleViews[] = {
    {"03",
     &Default,
     {-18, 0, -14},
     {},
     false,
     false,
     120,
     {{-12.5f, 7, -13.2f}, {-23.6f, 2.4f, -24}, 58},
     1.2f},
    {"04",
     &Default,
     {-13, 0, 17},
     {{{-20, 0, 18}, 12}},
     false,
     false,
     {},
     {{-5.5f, 11, 12}, {-20.5f, 1.2f, 21.5f}, 58},
     1.2f},
    {"05", &Default, {0, 0, 2}, {}, false, false, {}, {{-9, 7.5f, 0.5f}, {3, 0.2f, 11}, 58}, 1.2f},
    {"06", &Default, {0, 0, 14.5f}, {}, true, false, {}, {{0, 9.5f, 4.2f}, {0, 3.4f, 21.5f}, 58}, 1.5f},
    {"07",
     &Default,
     {-1.5f, 0, -19},
     {{{0, 0, -20}, 14}},
     false,
     false,
     {},
     {{5.8f, 8.2f, -13.2f}, {-3.2f, 1.2f, -23.6f}, 58},
     1.2f},
    {"08", &Grazing, {0, 0, -4}, {}, true, true, {}, {{5.2f, 0.75f, 15.6f}, {-0.5f, 0.05f, 19.2f}, 46}, 1.2f},
};

/// The tiles of the monster sheet: two columns of 540, four rows of 480, the first row at the top.
constexpr Int2 SheetSize{1080, 1920}, TileSize{540, 480}, PieceSize{1080, 960};
constexpr int SheetTiles = 8;
constexpr int FramesToSettle = 18;
constexpr LaveCapture::Framing TileFraming{0.52f, 1.85f, 0.26f, TileSize},
    PieceFraming{0.5f, 1.7f, 0.25f, PieceSize};

void SetLights(const LaveLight& light) {
    PhotoStage::SetNamedLights(light.sun, light.sunColor, light.intensity, light.fill, light.rim);
    if (const Handle<Camera> camera = Camera::Main())
        camera->clearMode = light.sky ? ClearMode::Sky : ClearMode::Color;
}

/// The selection of "-only", split at single spaces: an empty value selects nothing.
bool Wanted(std::string_view id) {
    return OnlyNames(id).value_or(true);
}

/// The boss stops acting, faces south, and stays so. It has then left the live monsters, so the boss that
/// was settled before is the one passed on; the first live one is looked for when there is none.
Handle<EnemyBrain> SettleTheBoss(Handle<EnemyBrain> settled = nullptr) {
    if (settled) return settled;
    const Handle<EnemyBrain> boss = PhotoStage::FirstBoss();
    if (!boss) return nullptr;
    boss->SetEnabled(false);
    boss->Object().SetRotation(Euler(0, 180, 0));
    return boss;
}

void SetAutoAttack(bool on) {
    if (const Handle<AutoAttack> attack = PhotoStage::Chef().Object().Get<AutoAttack>())
        attack->SetEnabled(on);
}

/// A still model of the kind on the stage, with its brain and its agent off.
SceneObject& Pose(const Ref<const EnemyDefinition>& kind) {
    SceneObject& model = kind->templateObject->Clone(Stage, Quat());
    const Handle<EnemyBrain> brain = model.Get<EnemyBrain>();
    if (brain) {
        brain->definition = kind;
        brain->SetEnabled(false);
    }
    if (const Handle<NavigationAgent> agent = model.Get<NavigationAgent>()) agent->SetEnabled(false);
    return model;
}

float HeightOf(const SceneObject& model) {
    const Handle<NavigationAgent> agent = model.Get<NavigationAgent>();
    if (!agent) throw std::runtime_error(fmt::format("{} n'a pas d'agent", model.Name()));
    return agent->height;
}

/// The main camera drawn once, at once, at that size.
Bitmap Render(Int2 size, float fov) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("pas de caméra principale");
    camera->fieldOfView = fov;
    return Capture::View(*camera, size);
}

/// The kinds of the spawners, each once, the weakest first; kinds of equal health keep their order.
std::vector<Ref<const EnemyDefinition>> KindsOnTheIsland() {
    std::vector<Ref<const EnemyDefinition>> kinds;
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>()) {
        if (spawner->definition && std::ranges::count(kinds, spawner->definition) == 0)
            kinds.push_back(spawner->definition);
    }
    std::ranges::stable_sort(kinds, {}, &EnemyDefinition::maxHealth);
    return kinds;
}

}  // namespace

/// The kind alone on the stage, seen from in front at a distance that grows with its height, pasted into the
/// sheet with its bottom left corner there.
Routine LaveCapture::Portrait(Ref<const EnemyDefinition> kind, Framing framing, Bitmap& sheet, Int2 corner) {
    SceneObject& model = Pose(kind);
    const Handle<SceneObject> held = &model;
    const float height = HeightOf(model);
    const Vec3 target = Stage + Vec3(0, framing.aim * height, 0);
    const float distance = framing.distance * height + 1;
    PhotoStage::Aim(PhotoStage::CameraObject(), target + Vec3(0, framing.rise * distance, distance), target);
    co_await Frames(FramesToSettle);
    co_await EndOfFrame();
    sheet.Paste(Render(framing.size, 40), corner);
    if (held) held->Destroy();
    co_await NextFrame();
}

Routine LaveCapture::Write(Bitmap sheet, std::string_view file) {
    Job<std::size_t> writing = Png::Write(std::move(sheet), PathOf(file));
    co_await writing.Finished();
    writing.Take();
}

LaveCapture::LaveCapture() : SceneCapture(LaveFrame, "-lave") {}

Routine LaveCapture::Views() {
    SetAutoAttack(false);
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>();
    KeptRenderSettings kept = KeptRenderSettings::Now();
    if (kept.shadowDistance <= 0) kept.shadowDistance = KeptShadowsWithoutSettings;
    PhotoStage stage(LaveLook, Folder(), nullptr, nullptr, nullptr);

    if (Wanted("01")) {
        SetLights(Default);
        co_await PhotoStage::StageFight({.center = FightCenter,
                                         .clearRadius = 18,
                                         .sparesBosses = true,
                                         .summons = Fight,
                                         .chefYaw = 18});
        SetAutoAttack(true);
        co_await stage.Photos("lave-01-{}.png", 3, 0.35f, 50);
        SetAutoAttack(false);
    }
    if (follow) follow->SetEnabled(false);

    if (Wanted("02")) {
        SetLights(Default);
        PhotoStage::Teleport({0, 0, -26});
        Environment().fog.start = 120;
        Environment().fog.end = 520;
        Quality().shadowDistance = 280;
        SetLights(Overview);
        std::function<void()> aim = PhotoStage::Aiming({{0, 78, -52}, {0, 6, 20}, 56});
        co_await stage.Photo("lave-02.png", 1.2f, std::move(aim), 56);
        kept.Restore();
    }
    Handle<EnemyBrain> boss;
    for (const LaveView& view : std::span(SingleViews)) {
        if (!Wanted(view.id)) continue;
        SetLights(*view.light);
        PhotoStage::Teleport(view.chef);
        if (view.clear) PhotoStage::Clear(view.clear->first, view.clear->second, true);
        if (view.settlesTheBoss) boss = SettleTheBoss(boss);
        if (view.shadows) Quality().shadowDistance = *view.shadows;
        std::string file = fmt::format("lave-{}.png", view.id);
        std::function<void()> aim = PhotoStage::Aiming(view.camera);
        const SteppedAside aside = view.bossStepsAside ? PhotoStage::StepAside(boss) : SteppedAside{};
        co_await stage.Photo(std::move(file), view.wait, std::move(aim), view.camera.fov);
        PhotoStage::StepBack(aside);
    }
    if (Wanted("09")) {
        SetLights(Volcano);
        PhotoStage::Teleport({-12, 0, -4});
        Environment().fog.start = 70;
        Environment().fog.end = 300;
        Quality().shadowDistance = 200;
        std::function<void()> aim = PhotoStage::Aiming({{-14, 5.2f, 0}, {6, 11, 44}, 62});
        co_await stage.Photo("lave-09.png", 1.6f, std::move(aim), 62);
        kept.Restore();
    }
    SetLights(Default);
    if (Wanted("10") || Wanted("11") || Wanted("12")) co_await Sheets();
    Quality().shadowDistance = kept.shadowDistance;
}

Routine LaveCapture::Sheets() {
    PhotoStage::Teleport({0, 0, 6});
    // The boss is spared, or the last portrait would have none.
    PhotoStage::Clear({0, 0, -12}, 22, true);
    PhotoStage::Clear({0, 0, 12}, 22, true);
    co_await RealSeconds(0.3f);
    Quality().shadowDistance = 60;
    const std::vector<Ref<const EnemyDefinition>> kinds = KindsOnTheIsland();

    if (Wanted("10")) {
        Bitmap sheet(SheetSize, {0, 0, 0, 255});
        for (std::size_t i = 0; i < kinds.size() && i < SheetTiles; ++i) {
            const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
            co_await Portrait(kinds[i], TileFraming, sheet,
                              {TileSize.x * column, SheetSize.y - TileSize.y * (row + 1)});
        }
        co_await Write(std::move(sheet), "lave-10.png");
    }
    if (Wanted("11")) {
        Bitmap sheet(SheetSize, {0, 0, 0, 255});
        co_await Portrait(PhotoStage::Def("Piment dragon"), PieceFraming, sheet, {0, PieceSize.y});
        co_await Portrait(PhotoStage::Def("Barbecue ardent"), PieceFraming, sheet, {0, 0});
        co_await Write(std::move(sheet), "lave-11.png");
    }
    if (Wanted("12")) {
        PhotoStage::Teleport({9, 0, 14.5f});
        SettleTheBoss();
        PhotoStage stage(LaveLook, Folder(), nullptr, nullptr, nullptr);
        std::function<void()> aim = PhotoStage::Aiming({{0.6f, 5.6f, 8.6f}, BossTarget, 56});
        co_await stage.Photo("lave-12.png", 1.5f, std::move(aim), 56);
    }
}

}  // namespace pelmora
