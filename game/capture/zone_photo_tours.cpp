/*
 * Takes up to twelve staged pictures of one zone, with everything that differs between zones held
 * as data in a Tour. Asked matches the command line against the table in Tours, and Run builds a
 * TourRun whose Views goes through the pictures in number order. Each view sets its light, places
 * the chef, poses monsters or the boss if needed, then hands a camera to the PhotoStage. The views
 * share the chef's position, the depth of field, the lights and the quality settings, so a view
 * must undo what would spoil the next, and any of them may be skipped by "-only".
 */
#include "game/capture/zone_photo_tours.h"

#include <span>

#include <fmt/core.h>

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

namespace pelmora {

namespace {

/// Heals the chef to the full on every frame of a tour and after it; a dead chef stays dead.
class TourGodMode final : public Component {
    void Update() override {
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        if (chef && !chef->Health().IsDead()) chef->Health().Heal(1000000);
    }
};

/// A view's light: the sun's rotation, colour and intensity, fill and rim, and the fog of a dusk view.
struct ViewLight {
    // The fog's colour is not held here: Light takes it from the tour's look, and the dusk view
    // from Tour::duskFog.
    Vec3 sun;
    Color sunColor;
    float intensity, fill, rim;
};

/// Four monsters in a row: the j-th stands at x = origin.x + spacing × m and turns by yawStep × m, m = j
/// - 1.5.
struct Row {
    std::array<std::string_view, 4> names;
    Vec3 origin;
    float spacing;
    float yaw, yawStep;
};

// What one zone does differently in Views: AsieCamp puts the chef into the camp picture,
// BonbonsClearings clears the ground before views 05, 10 and 11, and ForetFrozenBoss keeps one
// boss held still across views 06, 08 and 12.
enum class Extra { None, AsieCamp, BonbonsClearings, ForetFrozenBoss };

}  // namespace

namespace ZonePhotoTours {

// Everything that sets one zone's pictures apart. The steps themselves are shared by all zones and
// live in TourRun::Views, so a new zone needs an entry in Tours and its switch in Asked.
struct Tour {
    std::string_view askedBy;        ///< "-glace-photos"
    std::string_view camerasSwitch;  ///< "-glace-cams"
    // Names the scene object that carries TourGodMode.
    std::string_view godName;
    StageLook look;
    // View v sits at index v - 2. View 01 has no entry because it is taken while the game's own
    // follow camera is still at work.
    std::array<CameraShot, 11> cameras;            ///< Views 02 to 12.
    ViewLight relief, arena, grazing, dusk, boss;  ///< Views 05, 06, 08, 09 and 12.
    Color duskFog;
    Focus grazingFocus;
    std::array<Summoning, 6> fight;
    Row row;
    // Joins the row in view 10, each monster at its own position and yaw.
    std::vector<Posed> placed;
    // Posed alone in view 11. In each tour it also appears in `placed`, so view 10 shows it too.
    std::string_view miniBoss;
    Extra extra = Extra::None;
    bool closeUpOfTheArena = false;  ///< View 08 looks at the arena's floor, where the boss stands.
};

}  // namespace ZonePhotoTours

namespace {

using ZonePhotoTours::Tour;

constexpr Vec3 FightCenter{0.6f, 0, -5.5f};
// Where the chef waits when he should not appear in the picture.
constexpr Vec3 OutOfShot{-40, 0, -22};
// The chef's place for views 06 and 12, the two that show the boss in its arena.
constexpr Vec3 OnTheBridge{0.5f, 0, 8.6f};
constexpr Focus DuskFocus{14, 1.4f, 50}, MiniBossFocus{6.8f, 2.2f, 60};
// The overview is taken from far off: Foret's camera stands about 126 units from the point it
// looks at, beyond the 120 of the usual shadow distance. View 02 therefore works with longer
// shadows and its own fog range.
constexpr float TourShadows = 120, OverviewShadows = 260, OverviewFogStart = 100, OverviewFogEnd = 420;

constexpr CameraShot GlaceOverview{{0, 52, -38}, {0, 0, 4}, 55};
// Views 02 to 12 in order, and the starting point of the other zones' cameras. WithCameras reads
// eleven entries from it, and moving one also moves it in every zone that does not replace that
// view.
constexpr CameraShot GlaceCameras[] = {
    GlaceOverview,
    {{13, 6, 5}, {24, 2.5f, 17}, 58},
    {{-14, 4, -1}, {-25, 1.5f, -6.5f}, 62},
    {{18, 5, 9}, {4, 0, 9.5f}, 55},
    {{8, 4.5f, 12}, {-1, 3, 22}, 60},
    {{8, 6, -12}, {-4, 0.8f, -24}, 60},
    {{1.5f, 0.5f, 16.2f}, {-2.5f, 0.1f, 20}, 50},
    {{-3.6f, 1.7f, -27.2f}, {1.6f, 0.9f, -6}, 56},
    {{0, 3.2f, -23}, {0, 1.3f, -4.5f}, 52},
    {{1.4f, 2, -12.4f}, {0, 1.75f, -6}, 46},
    {{3.2f, 2.2f, 14.6f}, {0, 3.2f, 22}, 55},
};

// These five lights serve Bonbons as well as Glace, so a change here shows in both tours.
constexpr ViewLight GlaceRelief{{34, -80, 0}, {1, 0.92f, 0.82f}, 1.9f, 0.5f, 0.8f};
constexpr ViewLight GlaceArena{{40, -30, 0}, {1, 0.9f, 0.8f}, 1.8f, 0.5f, 0.9f};
constexpr ViewLight GlaceGrazing{{18, -75, 0}, {1, 0.86f, 0.7f}, 2.6f, 0.5f, 0.6f};
constexpr ViewLight GlaceDusk{{8, 200, 0}, {1, 0.7f, 0.58f}, 2.2f, 0.7f, 1.3f};
constexpr ViewLight GlaceBoss{{36, -20, 0}, {1, 0.92f, 0.84f}, 1.9f, 0.5f, 1.0f};

// Starts from Glace's cameras and replaces those listed by view number. {3, shot} lands at index
// 1, and a view listed twice keeps the later shot. The number has to lie between 2 and 12, since
// it is turned into an index without a check.
constexpr std::array<CameraShot, 11> WithCameras(std::initializer_list<std::pair<int, CameraShot>> changes) {
    std::array<CameraShot, 11> cameras;
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i] = GlaceCameras[i];
    for (const auto& [view, camera] : changes) cameras[static_cast<std::size_t>(view - 2)] = camera;
    return cameras;
}

const std::vector<Tour>& Tours() {
    // Built on the first call and kept until the program ends, so the pointer that Asked returns,
    // and the reference a TourRun holds, stay valid for the whole tour.
    static const std::vector<Tour> tours = {
        {.askedBy = "-glace-photos",
         .camerasSwitch = "-glace-cams",
         .godName = "GlaceGod",
         .look = {.fog = {0.78f, 0.88f, 1},
                  .sunEuler = {47, -46, 0},
                  .sunColor = {1, 0.95f, 0.88f},
                  .sunIntensity = 1.45f,
                  .fill = 0.5f,
                  .rim = 0.7f,
                  .day = {{0.58f, 0.72f, 1.0f}, {0.66f, 0.70f, 0.92f}, {0.46f, 0.48f, 0.72f}},
                  .dusk = {{0.46f, 0.44f, 0.78f}, {0.60f, 0.50f, 0.74f}, {0.34f, 0.30f, 0.54f}},
                  .logPrefix = "Glace : photo "},
         .cameras = WithCameras({}),
         .relief = GlaceRelief,
         .arena = GlaceArena,
         .grazing = GlaceGrazing,
         .dusk = GlaceDusk,
         .boss = GlaceBoss,
         .duskFog = {0.7f, 0.66f, 0.92f},
         .grazingFocus = {5.6f, 2.2f, 50},
         .fight = {{{"Cornet de glace", 18, 4.2f},
                    {"Citron congelé", 205, 4},
                    {"Radis blanc", 110, 4.4f},
                    {"Poire de glace", 300, 4.6f},
                    {"Cornet de glace", 350, 7.4f},
                    {"Citron congelé", 250, 8}}},
         .row =
             {{"Myrtille givrée", "Cornet de glace", "Citron congelé", "Radis blanc"}, {0, 0, -6}, 2, 185, 8},
         .placed = {{"Poire de glace", {-3.2f, 0, -2.6f}, 178},
                    {"Chou de Bruxelles frigorifié", {0, 0, -2.2f}, 180},
                    {"Esquimau géant", {3.4f, 0, -2.4f}, 190}},
         .miniBoss = "Esquimau géant",
         .closeUpOfTheArena = true},
        {.askedBy = "-asie-photos",
         .camerasSwitch = "-asie-cams",
         .godName = "AsieGod",
         .look = {.fog = {0.98f, 0.8f, 0.72f},
                  .sunEuler = {38, -38, 0},
                  .sunColor = {1, 0.82f, 0.6f},
                  .sunIntensity = 1.3f,
                  .fill = 0.55f,
                  .rim = 0.5f,
                  .day = {{0.86f, 0.70f, 0.88f}, {0.94f, 0.74f, 0.72f}, {0.56f, 0.42f, 0.52f}},
                  .dusk = {{0.86f, 0.66f, 0.84f}, {0.96f, 0.72f, 0.74f}, {0.60f, 0.44f, 0.56f}},
                  .logPrefix = "Asie : photo "},
         .cameras = WithCameras({{3, {{11, 5.5f, 2}, {0, 4, 17}, 58}},
                                 {4, {{-14, 4, -3}, {-24.5f, 1.8f, -8.5f}, 60}},
                                 {5, {{9, 7, -11}, {19, 0, -22}, 60}},
                                 {6, {{1.2f, 2.4f, 12.4f}, {0, 3.6f, 23}, 66}},
                                 {7, {{5, 4.5f, -14}, {-6, 1.5f, -24}, 58}},
                                 {8, {{-20.4f, 0.9f, -7.2f}, {-25, 0, -12.4f}, 42}},
                                 {9, {{-2.6f, 1.7f, -27.2f}, {1.6f, 1.6f, -6}, 56}},
                                 {12, {{0.5f, 3, 11.4f}, {0, 3.6f, 22}, 46}}}),
         .relief = {{34, -80, 0}, {1, 0.84f, 0.62f}, 1.7f, 0.55f, 0.7f},
         .arena = {{40, -30, 0}, {1, 0.84f, 0.64f}, 1.6f, 0.55f, 0.8f},
         .grazing = {{14, -75, 0}, {1, 0.78f, 0.55f}, 2.4f, 0.5f, 0.5f},
         .dusk = {{8, 200, 0}, {1, 0.7f, 0.62f}, 1.8f, 0.7f, 1.2f},
         .boss = {{36, -20, 0}, {1, 0.86f, 0.66f}, 1.7f, 0.55f, 0.9f},
         .duskFog = {0.96f, 0.74f, 0.74f},
         .grazingFocus = {4.8f, 2.2f, 50},
         .fight = {{{"Nigiri", 18, 4.2f},
                    {"Ravioli vapeur", 205, 4},
                    {"Brochette yakitori", 110, 4.4f},
                    {"Mochi matcha", 300, 4.6f},
                    {"Nigiri", 350, 7.4f},
                    {"Ravioli vapeur", 250, 8}}},
         .row = {{"Maki endormi", "Nigiri", "Ravioli vapeur", "Brochette yakitori"}, {0, 0, -6}, 2, 185, 8},
         .placed = {{"Mochi matcha", {-3.2f, 0, -2.6f}, 178},
                    {"Crevette tempura", {0, 0, -2.2f}, 180},
                    {"Panier vapeur géant", {3.4f, 0, -2.4f}, 190}},
         .miniBoss = "Panier vapeur géant",
         .extra = Extra::AsieCamp},
        {.askedBy = "-bonbons-photos",
         .camerasSwitch = "-bonbons-cams",
         .godName = "BonbonsGod",
         .look = {.fog = {1, 0.8f, 0.76f},
                  .sunEuler = {47, -46, 0},
                  .sunColor = {1, 0.9f, 0.78f},
                  .sunIntensity = 1.45f,
                  .fill = 0.5f,
                  .rim = 0.7f,
                  .day = {{0.98f, 0.76f, 0.80f}, {0.92f, 0.70f, 0.72f}, {0.62f, 0.44f, 0.58f}},
                  .dusk = {{0.62f, 0.44f, 0.74f}, {0.74f, 0.50f, 0.70f}, {0.42f, 0.30f, 0.50f}},
                  .logPrefix = "Bonbons : photo "},
         .cameras = WithCameras({{8, {{-1.4f, 0.55f, -18.6f}, {-3.4f, 0.45f, -21.4f}, 46}}}),
         .relief = GlaceRelief,
         .arena = GlaceArena,
         .grazing = GlaceGrazing,
         .dusk = GlaceDusk,
         .boss = GlaceBoss,
         .duskFog = {0.86f, 0.52f, 0.62f},
         .grazingFocus = {3.6f, 2.2f, 50},
         .fight = {{{"Ours en gélatine", 18, 4.2f},
                    {"Sucre d'orge", 205, 4},
                    {"Macaron", 110, 4.4f},
                    {"Cupcake", 300, 4.6f},
                    {"Ours en gélatine", 350, 7.4f},
                    {"Macaron", 250, 8}}},
         .row = {{"Ours en gélatine", "Guimauve", "Sucre d'orge", "Macaron"}, {0, 0, -6}, 2, 185, 8},
         .placed = {{"Cupcake", {-3.2f, 0, -2.6f}, 178},
                    {"Tablette de chocolat", {0, 0, -2.2f}, 180},
                    {"Éclair géant", {3.4f, 0, -2.4f}, 190}},
         .miniBoss = "Éclair géant",
         .extra = Extra::BonbonsClearings},
        {.askedBy = "-foret-photos",
         .camerasSwitch = "-foret-cams",
         .godName = "ForetGod",
         .look = {.fog = {0.62f, 0.78f, 0.52f},
                  .sunEuler = {52, -32, 0},
                  .sunColor = {1, 0.88f, 0.58f},
                  .sunIntensity = 1.0f,
                  .fill = 0.36f,
                  .rim = 0.34f,
                  .day = {{0.56f, 0.78f, 0.58f}, {0.44f, 0.62f, 0.48f}, {0.32f, 0.26f, 0.44f}},
                  .dusk = {{0.34f, 0.36f, 0.62f}, {0.46f, 0.38f, 0.60f}, {0.26f, 0.22f, 0.42f}},
                  .logPrefix = "Forêt : photo "},
         .cameras = WithCameras({{2, {{0, 120, -34}, {0, 0, 4}, 42}},
                                 {3, {{18, 6, 4}, {24, 3.5f, 15}, 60}},
                                 {4, {{6.5f, 2.8f, -18}, {13.5f, 1.6f, -26}, 62}},
                                 {5, {{8, 4.5f, 3.5f}, {0.3f, 0.3f, 10}, 58}},
                                 {6, {{0.2f, 12, 6}, {0, 2.5f, 21}, 50}},
                                 {7, {{7, 5.5f, -12}, {-4.5f, 1, -24}, 60}},
                                 {8, {{-4.4f, 0.35f, 17.4f}, {0.5f, 0.45f, 21.4f}, 48}},
                                 {9, {{8, 1.8f, -12}, {-3, 1.6f, -24.5f}, 58}},
                                 {10, {{2, 5, 18}, {2, 2.6f, -13.5f}, 40}},
                                 {12, {{0.3f, 3.4f, 8.6f}, {0, 4.6f, 21}, 52}}}),
         .relief = {{34, -80, 0}, {1, 0.9f, 0.66f}, 1.15f, 0.36f, 0.5f},
         .arena = {{40, -30, 0}, {1, 0.9f, 0.66f}, 1.2f, 0.4f, 0.5f},
         .grazing = {{18, -75, 0}, {1, 0.82f, 0.55f}, 2.0f, 0.3f, 0.4f},
         .dusk = {{14, 200, 0}, {1, 0.66f, 0.46f}, 1.6f, 0.8f, 1.1f},
         .boss = {{36, -20, 0}, {1, 0.9f, 0.66f}, 1.3f, 0.4f, 0.6f},
         .duskFog = {0.46f, 0.42f, 0.7f},
         .grazingFocus = {5.6f, 2.2f, 50},
         .fight = {{{"Cerise espiègle", 18, 4.2f},
                    {"Framboise", 205, 4},
                    {"Châtaigne", 110, 4.4f},
                    {"Gland costaud", 300, 4.6f},
                    {"Cerise espiègle", 350, 7.4f},
                    {"Framboise", 250, 8}}},
         .row = {{"Cèpe somnolent", "Cerise espiègle", "Framboise", "Châtaigne"}, {2, 0, -8.4f}, 2.2f, 0, 5},
         .placed = {{"Gland costaud", {-1.6f, 0, -12.6f}, -4},
                    {"Amanite tue-mouches", {2, 0, -12.9f}, 0},
                    {"Pomme de pin guerrière", {5.8f, 0, -12.8f}, 4},
                    {"Cerf-vorlane", {2, 0, -19.5f}, 0}},
         .miniBoss = "Pomme de pin guerrière",
         .extra = Extra::ForetFrozenBoss,
         .closeUpOfTheArena = true},
    };
    return tours;
}

/// One tour as it runs: the stage, the cameras after the overrides, and what the views leave behind.
class TourRun {
public:
    TourRun(const Tour& tour, std::string folder, Ref<Material> skyDay, Ref<Material> skyDusk,
            Handle<ReflectionProbe> probe)
        : _tour(tour), _stage(tour.look, std::move(folder), std::move(skyDay), std::move(skyDusk), probe) {}

    Routine Views();

private:
    CameraShot Cam(int view) const {
        // The two-digit number is the key in the override file, and the tour's own camera goes
        // along as the default. View 7 asks for "07" and passes index 5.
        return _stage.Cam(fmt::format("{:02}", view), _tour.cameras[static_cast<std::size_t>(view - 2)]);
    }

    // The light of an ordinary day view. The dusk view calls SetLights itself, as it needs the
    // other fog colour and `true` as the last argument.
    void Light(const ViewLight& light) {
        _stage.SetLights(light.sun, light.sunColor, light.intensity, light.fill, light.rim, _tour.look.fog,
                         false);
    }

    /// Aims the camera on every frame of the photo, over whatever else moves it; the boss first faces it.
    Routine Photograph(int view, std::string_view file, float wait, Handle<EnemyBrain> boss = nullptr) {
        const std::string name(file);
        const CameraShot camera = Cam(view);
        // Camera and boss are captured by value, so the function does not depend on this routine's
        // locals. Turning the boss inside it, and not once beforehand, keeps its own behaviour
        // from turning it away while the photo waits.
        const std::function<void()> aim = [camera, boss] {
            // Empty for views without a boss, and false as well if the boss has gone in the
            // meantime.
            if (boss) boss->Object().SetRotation(LookRotation(Axis::Back));
            PhotoStage::Aim(PhotoStage::CameraObject(), camera.from, camera.at);
        };
        co_await _stage.Photo(name, wait, aim, camera.fov);
    }

    /// The boss of the arena. In Foret it is held still at its place, and the same boss is found again later
    /// although it has left the fight.
    Handle<EnemyBrain> Boss() {
        if (_tour.extra != Extra::ForetFrozenBoss) return PhotoStage::FirstBoss();
        // Searched for only while no live boss is held. When "-only" leaves out views 06 and 08,
        // view 12 is the first to come here and finds the boss itself; otherwise it gets the one
        // that view 08 moved out.
        if (!_boss) _boss = PhotoStage::FirstBoss();
        PhotoStage::Freeze(_boss);
        return _boss;
    }

    // Does nothing in the other zones, so Views can call it without asking which tour is running.
    void ClearForBonbons(Vec3 center, float radius) {
        if (_tour.extra == Extra::BonbonsClearings) PhotoStage::Clear(center, radius, false);
    }

    // Called at the end of views 10 and 11, so that monsters posed for one picture do not stand in
    // the next, which uses the same ground.
    void ClearMade() { PhotoStage::Forget(_made); }

    // A reference, not a copy: the tour has to outlive the run, as the entries of Tours do.
    const Tour& _tour;
    PhotoStage _stage;
    std::vector<Handle<SceneObject>> _made;
    // Stays empty except in Foret; the other zones look the boss up afresh each time.
    Handle<EnemyBrain> _boss;
};

Routine TourRun::Views() {
    SceneObject::Create(std::string(_tour.godName)).Add<TourGodMode>();
    PlayerVitals::Invulnerable() = true;
    // May be null, which the later test allows for. The follow camera is left on until view 01 is
    // done.
    const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>();
    PhotoStage::HideTheInterface();
    // Has to come before the first call to Cam, which looks for the overrides read here.
    _stage.ReadCameraFile(_tour.camerasSwitch);
    // Taken before anything below changes the settings, so that the fog range and the shadow
    // distance can be put back.
    const KeptRenderSettings kept = KeptRenderSettings::Now();
    Quality().shadowDistance = TourShadows;

    if (PhotoStage::Wanted("01")) {
        _stage.DefaultLights();
        co_await PhotoStage::StageFight({.center = FightCenter,
                                         .clearRadius = 18,
                                         .sparesBosses = true,
                                         .summons = _tour.fight,
                                         .chefYaw = 18});
        // Three pictures of the same fight, 0.35 apart, with no aim function, so the follow camera
        // frames them. The first two get temporary names, and the last is the one named after the
        // view.
        constexpr std::array<std::string_view, 3> Files{"tmp-01-0.png", "tmp-01-1.png", "01-combat.png"};
        // A range-for over a constexpr array is miscompiled in a coroutine by g++ 12.
        for (std::size_t i = 0; i < Files.size(); ++i)  // NOLINT(modernize-loop-convert)
            co_await _stage.Photo(std::string(Files[i]), 0.35f, nullptr, 50);
    }
    // Outside the block of view 01 on purpose: the fixed cameras need it off even when that view
    // is skipped, or it would pull against Aim on each frame.
    if (follow) follow->SetEnabled(false);

    if (PhotoStage::Wanted("02")) {
        _stage.DefaultLights();
        PhotoStage::Teleport({0, 0, -26});
        // Only this view uses the wider fog and shadows. Both are put back right after the photo,
        // because the views that follow count on the usual values.
        Environment().fog.start = OverviewFogStart;
        Environment().fog.end = OverviewFogEnd;
        Quality().shadowDistance = OverviewShadows;
        co_await Photograph(2, "02-plan-d-ensemble.png", 1.2f);
        kept.RestoreFog();
        Quality().shadowDistance = TourShadows;
    }
    if (PhotoStage::Wanted("03")) {
        _stage.DefaultLights();
        PhotoStage::Teleport({0, 0, -20});
        co_await Photograph(3, "03-structures.png", 1.2f);
    }
    if (PhotoStage::Wanted("04")) {
        // The chef is not moved here or in view 05. After view 03 he is still at (0, 0, -20), but
        // with "-only" he may be elsewhere, so a picture taken alone can differ from the same one
        // in a full tour.
        _stage.DefaultLights();
        co_await Photograph(4, "04-vegetation.png", 1);
    }
    if (PhotoStage::Wanted("05")) {
        ClearForBonbons({13, 0, 12}, 9);
        Light(_tour.relief);
        co_await Photograph(5, "05-relief-et-eau.png", 1);
    }
    if (PhotoStage::Wanted("06")) {
        Light(_tour.arena);
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(2);
        // Boss() is an argument of this call, so the search runs only after the two seconds on the
        // bridge have passed.
        co_await Photograph(6, "06-arene-du-boss.png", 1, Boss());
    }
    if (PhotoStage::Wanted("07")) {
        _stage.DefaultLights();
        if (_tour.extra == Extra::AsieCamp) {
            // Close to the point Asie's camera looks at in this view, so the chef is part of the
            // picture; in the other zones he is sent away.
            PhotoStage::Teleport({-4.4f, 0, -19});
            PhotoStage::Chef().Object().SetRotation(Euler(0, 30, 0));
        } else {
            PhotoStage::Teleport(OutOfShot);
        }
        co_await Photograph(7, "07-camp-du-chef.png", 1);
    }
    if (PhotoStage::Wanted("08")) {
        PhotoStage::Teleport({0, 0, -20});
        // A close-up of the arena's floor, where the boss would stand in the way: it steps out for the photo.
        // Foret's stays out until its own view brings it back still.
        const SteppedAside boss = _tour.closeUpOfTheArena ? PhotoStage::StepAside(Boss()) : SteppedAside{};
        Light(_tour.grazing);
        PhotoStage::DepthOfField(_tour.grazingFocus);
        co_await Photograph(8, "08-matiere-lumiere-rasante.png", 1);
        // The depth of field outlasts the photo, so each view that sets it clears it again, or the
        // next picture would be blurred.
        PhotoStage::DepthOfField(std::nullopt);
        // In zones without the close-up, `boss` is the empty value made above, and nothing was
        // moved. Foret is left out because Boss() deals with its boss again in view 12.
        if (_tour.extra != Extra::ForetFrozenBoss) PhotoStage::StepBack(boss);
    }
    if (PhotoStage::Wanted("09")) {
        PhotoStage::Teleport(OutOfShot);
        const ViewLight& dusk = _tour.dusk;
        // Light cannot be used here: it always passes the day fog of the tour's look.
        _stage.SetLights(dusk.sun, dusk.sunColor, dusk.intensity, dusk.fill, dusk.rim, _tour.duskFog, true);
        PhotoStage::DepthOfField(DuskFocus);
        co_await Photograph(9, "09-ambiance.png", 0.8f);
        PhotoStage::DepthOfField(std::nullopt);
    }
    if (PhotoStage::Wanted("10")) {
        _stage.DefaultLights();
        PhotoStage::Teleport(OutOfShot);
        // The circle is centred where Bonbons' row will stand, and it is emptied before the
        // monsters are made, so that it does not take them away too.
        ClearForBonbons({0, 0, -6}, 22);
        const Row& row = _tour.row;
        for (std::size_t j = 0; j < row.names.size(); ++j) {
            // Centres the four on the origin: m runs -1.5, -0.5, 0.5, 1.5. With Glace's spacing of
            // 2, yaw of 185 and step of 8 they stand at x = -3, -1, 1, 3 and turn to 173, 181,
            // 189, 197.
            const float m = static_cast<float>(j) - 1.5f;
            PhotoStage::Make(_made, row.names[j], row.origin + Vec3(row.spacing * m, 0, 0),
                             row.yaw + row.yawStep * m);
        }
        // A zero offset, since `placed` already holds full positions, unlike the row, which is
        // laid out from its origin. With the row this makes seven monsters, or eight in Foret.
        PhotoStage::MakeAll(_made, _tour.placed, Vec3(0));
        co_await Photograph(10, "10-roster.png", 0.8f);
        ClearMade();
    }
    if (PhotoStage::Wanted("11")) {
        _stage.DefaultLights();
        PhotoStage::Teleport(OutOfShot);
        ClearForBonbons({0, 0, -6}, 22);
        // Stands on the ground of view 10's row in Glace, Asie and Bonbons, which is why that view
        // clears its monsters first.
        PhotoStage::Make(_made, _tour.miniBoss, {0, 0, -6}, 195);
        PhotoStage::DepthOfField(MiniBossFocus);
        co_await Photograph(11, "11-mini-boss.png", 0.8f);
        PhotoStage::DepthOfField(std::nullopt);
        ClearMade();
    }
    if (PhotoStage::Wanted("12")) {
        Light(_tour.boss);
        PhotoStage::Teleport(OnTheBridge);
        co_await RealSeconds(2);
        // In Foret this is the boss already held in view 06, if that view was taken, brought back
        // from where view 08 left it.
        co_await Photograph(12, "12-boss.png", 1, Boss());
    }
    // The shadow distance was lowered or raised for the whole tour and is put back only here; the
    // fog range was already restored within view 02.
    Quality().shadowDistance = kept.shadowDistance;
}

}  // namespace

namespace ZonePhotoTours {

// The outer loop sets the priority, because the table lists Asie before Bonbons and the switches
// are tried the other way round. With both "-asie-photos" and "-bonbons-photos" given, Bonbons is
// returned whatever their order on the command line.
const Tour* Asked() {
    // In this order when several are given.
    for (const std::string_view asked :
         {"-glace-photos", "-bonbons-photos", "-asie-photos", "-foret-photos"}) {
        if (!HasExactSwitch(asked)) continue;
        for (const Tour& tour : Tours()) {
            if (tour.askedBy == asked) return &tour;
        }
    }
    return nullptr;
}

// The TourRun lives in this routine's frame, and Views works on it through `this`, so this routine
// has to stay alive until Views ends. The folder and the skies come by value and are moved in,
// while the tour is only referred to and should come from Asked.
Routine Run(const Tour& tour, std::string folder, Ref<Material> skyDay, Ref<Material> skyDusk,
            Handle<ReflectionProbe> probe) {
    TourRun run(tour, std::move(folder), std::move(skyDay), std::move(skyDusk), probe);
    co_await run.Views();
}

}  // namespace ZonePhotoTours

}  // namespace pelmora
