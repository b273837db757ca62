/*
 * Stages the live scene for photos and writes each picture as a PNG in the tour's folder. A view
 * sets its light, lens, chef and monsters first, then a photo runs the main camera into an
 * off-screen target for its wait, reads that camera once more and waits for the file. The object
 * holds the look, the folder, the skies and the camera overrides; the rest works directly on the
 * scene through static methods. Those changes outlast the view, so what must be undone is kept by
 * the caller, in saved render settings, a stepped-aside record or a list of made models.
 */
#include "game/capture/photo_stage.h"

#include <fmt/core.h>

#include "base/file_system.h"
#include "base/files.h"
#include "base/number_text.h"
#include "base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/image/png.h"
#include "engine/maths/rotation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/post/post_profile.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "engine/render/reflection_probe.h"
#include "engine/render/texture.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/exact_switch.h"
#include "game/play/camera_follow.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"

namespace pelmora {

namespace {

// The ground ray runs from height 60 down to 60 - 120 = -60, and the chef is set 0.05 above the
// point it hits.
constexpr float RayTop = 60, RayLength = 120, AboveGround = 0.05f;
constexpr float Lethal = 1e9f;
constexpr float PhotoHeal = 100000;
constexpr float FollowSmoothTime = 0.05f;
constexpr Vec3 FrozenBossPlace{0, 0, 21}, AsideBossPlace{0, 0, 70};
// One identifier and seven numbers: three for the position, three for the target, one for the
// field of view.
constexpr std::size_t CameraFields = 8;

Camera& MainCamera() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) throw std::runtime_error("pas de caméra principale");
    return *camera;
}

}  // namespace

KeptRenderSettings KeptRenderSettings::Now() {
    return {Quality().shadowDistance, Environment().fog.start, Environment().fog.end};
}

// Separate from the full restore, so that a view can take the fog back while it keeps its own
// shadow distance.
void KeptRenderSettings::RestoreFog() const {
    Environment().fog.start = fogStart;
    Environment().fog.end = fogEnd;
}

void KeptRenderSettings::Restore() const {
    RestoreFog();
    Quality().shadowDistance = shadowDistance;
}

void PhotoStage::HideTheInterface() {
    for (const Handle<Canvas>& canvas : Scenes::FindAll<Canvas>()) canvas->SetEnabled(false);
}

PlayerVitals& PhotoStage::Chef() {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) throw std::runtime_error("pas de chef");
    return *chef;
}

SceneObject& PhotoStage::CameraObject() {
    return MainCamera().Object();
}

// The look is held by reference, not copied, so it must outlive the stage. The skies and the probe
// may be null: the photos then go on under the scene's own sky.
PhotoStage::PhotoStage(const StageLook& look, std::string folder, Ref<Material> skyDay, Ref<Material> skyDusk,
                       Handle<ReflectionProbe> probe)
    : _look(look),
      _folder(std::move(folder)),
      _skyDay(std::move(skyDay)),
      _skyDusk(std::move(skyDusk)),
      _probe(probe) {}

// The name is taken by value because the routine goes on using it long after the call, for the
// file and for the log. The wait counts unscaled time, so a slowed or stopped game still gets its
// photo.
Routine PhotoStage::Photo(std::string name, float wait, std::function<void()> each, float fov) {
    Camera& camera = MainCamera();
    // The routine is suspended several times below, and the camera may be destroyed meanwhile. The
    // handle can tell, where the plain reference cannot.
    const Handle<Camera> held = &camera;
    const Ref<Texture> target = Texture::CreateTarget(name, PhotoSize);
    camera.fieldOfView = fov;
    camera.target = target;
    if (_look.logsEachPhotoWhole)
        Log::Info("Photo {} : début, image {}, {:.1f} s, échelle de temps {}", name, Time::FrameCount(),
                  Time::Real(), Time::Scale());
    // The frame's length is added after the routine resumes, so a wait of 0 skips the loop
    // altogether. The healing passes over a dead chef, whose death is then left to run its course.
    for (float waited = 0; waited < wait; waited += Time::UnscaledDelta()) {
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        if (_look.healsChef && chef && !chef->Health().IsDead()) chef->Health().Heal(PhotoHeal);
        if (each) each();
        co_await NextFrame();
    }
    // Once more after the last frame of the wait, so that an aimed camera is in place for the
    // frame that is read, even with a wait of 0.
    if (each) each();
    co_await EndOfFrame();
    if (!held) throw std::runtime_error("la caméra a disparu pendant la photo");
    // Drawn again for the reading, since a run without a window draws only the frames that are read.
    held->target = nullptr;
    Bitmap picture = Capture::View(*held, PhotoSize);
    Job<std::size_t> writing = Png::Write(std::move(picture), JoinPath(_folder, name));
    // The routine resumes when the file is done, so photos are written one after the other. Taking
    // the result, whose size is not used, is what brings out an error of the writing.
    co_await writing.Finished();
    writing.Take();
    if (_look.logsEachPhotoWhole) {
        Log::Info("Photo {} : écrite, image {}, {:.1f} s", name, Time::FrameCount(), Time::Real());
    } else {
        Log::Info("{}{}{}", _look.logPrefix, name, _look.logSuffix);
    }
    co_await NextFrame();
}

// The pattern is a format string with one place for the number, which starts at 0: "vue-{}.png"
// with a count of 3 gives vue-0.png, vue-1.png and vue-2.png. A count of 0 takes none.
Routine PhotoStage::Photos(std::string_view pattern, int count, float wait, float fov) {
    const std::string names(pattern);
    for (int i = 0; i < count; ++i) {
        std::string file = fmt::format(fmt::runtime(names), i);
        co_await Photo(std::move(file), wait, nullptr, fov);
    }
}

// The fog's colour also becomes the camera's background, so the two agree. The fog's start and end
// are left alone: a view that moves them sets them itself.
void PhotoStage::SetLights(Vec3 sunEuler, Color sunColor, float sunIntensity, float fill, float rim,
                           Color fog, bool dusk) {
    SetNamedLights(sunEuler, sunColor, sunIntensity, fill, rim);
    Environment().ambient = dusk ? _look.dusk : _look.day;
    Environment().fog.color = fog;
    if (const Handle<Camera> camera = Camera::Main()) camera->background = fog;
    ShowSky(dusk);
}

void PhotoStage::ShowSky(bool dusk) {
    const Ref<Material>& sky = dusk ? _skyDusk : _skyDay;
    // The probe is drawn again just when the sky really changes, so views in a row under the same
    // sky don't pay for it. A missing sky leaves the current one in place.
    if (sky && sky != Environment().sky) {
        Environment().sky = sky;
        if (_probe) _probe->Render();
    }
    if (const Handle<Camera> camera = Camera::Main()) camera->clearMode = ClearMode::Sky;
}

// Lights are matched by their exact object name, and several of the same name all change. The sun
// takes a rotation, a colour and an intensity; the fill and the rim keep their own direction and
// colour.
void PhotoStage::SetNamedLights(Vec3 sunEuler, Color sunColor, float sunIntensity, float fill, float rim) {
    for (const Handle<Light>& light : Scenes::FindAll<Light>()) {
        const std::string& name = light->Object().Name();
        if (name == "Soleil") {
            light->Object().SetRotation(Euler(sunEuler));
            light->color = sunColor;
            light->intensity = sunIntensity;
        } else if (name == "Remplissage") {
            light->intensity = fill;
        } else if (name == "ContreJour") {
            light->intensity = rim;
        }
    }
}

void PhotoStage::DefaultLights() {
    SetLights(_look.sunEuler, _look.sunColor, _look.sunIntensity, _look.fill, _look.rim, _look.fog, false);
}

// Does nothing in a scene without the named volume. Switching off leaves the profile's values as
// they were.
void PhotoStage::DepthOfField(bool on, float focus, float aperture, float focalLength) {
    const Handle<SceneObject> holder = Scenes::FindObject("PostFxProfondeur");
    if (!holder) return;
    const Handle<PostVolume> volume = holder->Get<PostVolume>();
    if (!volume) return;
    volume->SetEnabled(on);
    if (!on || !volume->profile) return;
    // The namespace is spelled out because, inside this class, the bare name means the method and
    // not the effect.
    if (pelmora::DepthOfField* depth = volume->profile->Find<pelmora::DepthOfField>()) {
        depth->focusDistance.value = focus;
        depth->aperture.value = aperture;
        depth->focalLength.value = focalLength;
    }
}

void PhotoStage::DepthOfField(std::optional<Focus> focus) {
    // The values of a lens that is switched off are never read.
    constexpr Focus Off{10, 3.2f, 60};
    const Focus lens = focus.value_or(Off);
    DepthOfField(focus.has_value(), lens.distance, lens.aperture, lens.focalLength);
}

void PhotoStage::Aim(SceneObject& camera, Vec3 position, Vec3 target) {
    camera.SetPosition(position);
    camera.LookAt(target);
}

// The points are copied into the action, which outlives this call. The camera is looked up at each
// run, so the action follows a change of main camera, and throws if there is none.
std::function<void()> PhotoStage::Aiming(Vec3 position, Vec3 target) {
    return [position, target] { Aim(CameraObject(), position, target); };
}

// Each line holds an identifier and seven numbers parted by spaces: "boss 0 4 -6 0 2 21 40" stands
// at (0, 4, -6), looks at (0, 2, 21) and has a field of view of 40. Lines with fewer fields, blank
// ones among them, are skipped, and fields past the eighth are ignored. Without the switch or the
// file, the built-in cameras stay.
void PhotoStage::ReadCameraFile(std::string_view overrideSwitch) {
    const std::optional<std::string> path = ExactSwitchValue(overrideSwitch);
    FileSystem& files = Application::Files();
    if (!path || !files.Exists(*path)) return;
    const std::string text = ReadFile(files, *path);
    int lineNumber = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // With Windows line ends, the carriage return would otherwise stick to the last number.
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string_view> fields = Split(line, ' ');
        if (fields.size() < CameraFields) continue;
        float numbers[CameraFields - 1];
        for (std::size_t i = 1; i < CameraFields; ++i) {
            const std::optional<float> number = ParseFloat(fields[i]);
            if (!number)
                throw std::runtime_error(
                    fmt::format("{}, ligne {} : « {} » n'est pas un nombre", *path, lineNumber, fields[i]));
            numbers[i - 1] = *number;
        }
        // A later line with the same identifier replaces the earlier one.
        _cams.insert_or_assign(std::string(fields[0]), CameraShot{{numbers[0], numbers[1], numbers[2]},
                                                                  {numbers[3], numbers[4], numbers[5]},
                                                                  numbers[6]});
    }
}

// An override replaces the whole shot, field of view included; it is not mixed with the built-in
// one. The camera file must therefore be read before the views ask for their cameras.
CameraShot PhotoStage::Cam(const std::string& id, CameraShot builtIn) const {
    const auto found = _cams.find(id);
    return found == _cams.end() ? builtIn : found->second;
}

// The given height counts only when the ray meets nothing, since the ray starts from the same
// height everywhere. Over ground at 1.2, the chef stands at 1.25.
void PhotoStage::Teleport(Vec3 position) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) throw std::runtime_error("pas de chef à placer");
    CharacterController& controller = chef->Controller();
    // The controller is off for both the ray and the move, and comes back once the chef is in
    // place. The physics then takes in the new position at once, for the queries that follow in
    // the same frame.
    controller.SetEnabled(false);
    const std::optional<RayHit> ground =
        Physics::Raycast({position.x, RayTop, position.z}, Axis::Down, RayLength);
    chef->Object().SetPosition({position.x, ground ? ground->point.y + AboveGround : position.y, position.z});
    controller.SetEnabled(true);
    Physics::SyncTransforms();
}

void PhotoStage::Clear(Vec3 center, float radius, bool keepBoss) {
    // A copy: a kill takes the monster out of the live list while we walk it.
    for (const Handle<EnemyBrain>& monster : std::vector(EnemyBrain::AliveEnemies())) {
        // An earlier kill in this walk may have removed this one too. A monster exactly at the
        // radius stays, and one without a definition is not spared as a boss.
        if (!monster) continue;
        if (keepBoss && monster->definition && monster->definition->rank == EnemyRank::Boss) continue;
        if (Distance(monster->Position(), center) >= radius) continue;
        if (const Handle<Health> health = monster->Object().Get<Health>()) health->TakeDamage(Lethal);
    }
}

Ref<const EnemyDefinition> PhotoStage::Def(std::string_view displayName) {
    for (const Handle<Spawner>& spawner : Scenes::FindAll<Spawner>()) {
        if (spawner->definition && spawner->definition->displayName == displayName)
            return spawner->definition;
    }
    throw std::runtime_error(fmt::format("aucun monstre « {} » dans la scène", displayName));
}

// The kind is looked up first, so an unknown name throws before anything is cloned. The brain and
// the agent are switched off straight after the cloning, which leaves a model that holds its place
// and yaw.
SceneObject& PhotoStage::Make(std::vector<Handle<SceneObject>>& made, std::string_view displayName, Vec3 at,
                              float yaw) {
    const Ref<const EnemyDefinition> kind = Def(displayName);
    SceneObject& model = kind->templateObject->Clone(at, Yaw(yaw));
    if (const Handle<EnemyBrain> brain = model.Get<EnemyBrain>()) brain->SetEnabled(false);
    if (const Handle<NavigationAgent> agent = model.Get<NavigationAgent>()) agent->SetEnabled(false);
    made.push_back(&model);
    return model;
}

void PhotoStage::MakeAll(std::vector<Handle<SceneObject>>& made, std::span<const Posed> models, Vec3 stage) {
    for (const Posed& model : models) Make(made, model.name, stage + model.offset, model.yaw);
}

// Models that are already gone are passed over. The list is emptied, so it can serve the next
// view.
void PhotoStage::Forget(std::vector<Handle<SceneObject>>& made) {
    for (const Handle<SceneObject>& model : made) {
        if (model) model->Destroy();
    }
    made.clear();
}

// The monster stands along the angle and is turned by 180 degrees more: at angle 90 and distance 4
// it has a yaw of 270 and faces the centre. The handle returned is null when the template has no
// brain.
Handle<EnemyBrain> PhotoStage::Summon(std::string_view displayName, Vec3 center, float angle,
                                      float distance) {
    const Ref<const EnemyDefinition> kind = Def(displayName);
    const Vec3 place = center + Yaw(angle) * Axis::Forward * distance;
    SceneObject& monster = kind->templateObject->Clone(place, Yaw(angle + 180));
    const Handle<EnemyBrain> brain = monster.Get<EnemyBrain>();
    if (brain) brain->definition = kind;
    return brain;
}

// The fight is copied, but its summons are a span: the array behind them must last through the
// settling wait. Clearing has to come before the summoning, or it would kill the new monsters as
// well.
Routine PhotoStage::StageFight(StagedFight fight) {
    // Without a follow camera, the photos show the camera wherever other code keeps it.
    if (const Handle<CameraFollow> follow = Scenes::FindFirst<CameraFollow>(Inactive::Include)) {
        follow->offset = fight.followOffset;
        follow->smoothTime = FollowSmoothTime;
    }
    Clear(fight.center, fight.clearRadius, fight.sparesBosses);
    Teleport(fight.center);
    co_await RealSeconds(fight.settleSeconds);
    for (const Summoning& monster : fight.summons)
        Summon(monster.name, fight.center, monster.angle, monster.distance);
    Chef().Object().SetRotation(Euler(0, fight.chefYaw, 0));
}

Handle<EnemyBrain> PhotoStage::FirstBoss() {
    for (const Handle<EnemyBrain>& monster : EnemyBrain::AliveEnemies()) {
        if (monster->definition && monster->definition->rank == EnemyRank::Boss) return monster;
    }
    return nullptr;
}

namespace {

void SetActing(EnemyBrain& monster, bool brain, bool agent) {
    monster.SetEnabled(brain);
    if (const Handle<NavigationAgent> walker = monster.Object().Get<NavigationAgent>())
        walker->SetEnabled(agent);
}

}  // namespace

// Keeps no record of the former place or state, unlike stepping aside, so it cannot be undone from
// here.
void PhotoStage::Freeze(Handle<EnemyBrain> boss) {
    if (!boss) return;
    SetActing(*boss, false, false);
    boss->Object().SetPosition(FrozenBossPlace);
}

SteppedAside PhotoStage::StepAside(Handle<EnemyBrain> monster) {
    if (!monster) return {};
    const Handle<NavigationAgent> agent = monster->Object().Get<NavigationAgent>();
    // Recorded before anything is switched off; afterwards both flags would read false, and
    // stepping back would leave the monster inert.
    SteppedAside aside{monster, monster->Object().Position(), monster->IsEnabled(),
                       agent && agent->IsEnabled()};
    SetActing(*monster, false, false);
    monster->Object().SetPosition(AsideBossPlace);
    return aside;
}

// The monster is moved first and woken second, so it does not act from the far place. The empty
// record made for a null monster is ignored here.
void PhotoStage::StepBack(const SteppedAside& aside) {
    if (!aside.monster) return;
    aside.monster->Object().SetPosition(aside.place);
    SetActing(*aside.monster, aside.acting, aside.walking);
}

// The switch's value is a list parted by spaces, matched by whole identifiers: "boss zone" keeps
// those two views, and "bo" would keep neither.
bool PhotoStage::Wanted(std::string_view id) {
    const std::string only = ExactSwitchValue("-only").value_or("");
    if (only.empty()) return true;
    return std::ranges::count(Split(only, ' '), id) > 0;
}

}  // namespace pelmora
