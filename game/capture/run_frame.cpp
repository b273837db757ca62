/*
 * Prepares an unattended tour that writes pictures to a folder named on the command line, then
 * drives it. Preparation throws on any refusal, and its order matters: the folder is compared with
 * the player's data folder, then created, and only then is an old save in it deleted. Configure
 * hands the folder and tag to the run, and Begin starts Guarded, which awaits the derived class's
 * Tour and then quits. The other methods are steps for a Tour to use; those that name files or log
 * read _frame and _folder, so they need Configure first.
 */
#include "game/capture/run_frame.h"

#include <filesystem>

#include "base/file_system.h"
#include "base/files.h"
#include "engine/animation/animator.h"
#include "engine/maths/rotation.h"
#include "engine/physics/character_controller.h"
#include "engine/platform/application.h"
#include "engine/render/capture.h"
#include "engine/runtime/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/health.h"
#include "game/play/session/game_session.h"
#include "game/ui/overlays/title_screen.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"

namespace pelmora {

namespace {

constexpr std::string_view SaveName = "save.json";
constexpr std::string_view BackupSuffix = ".bak";
constexpr float TitleFadeSeconds = 0.5f;
constexpr int ShotScale = 2;
constexpr float FullHeal = 1000000;
constexpr float WalkLimit = 25;         // game seconds
constexpr float Arrived = 0.6f;         // metres
constexpr float StickToGround = 0.05f;  // metres a step, whatever the frame's length
constexpr float TurnDegreesPerSecond = 720;

// The folder may not exist yet when this is asked, which weakly_canonical accepts. Dot-dot parts
// and links in the existing part are resolved, so two spellings of one place compare equal.
bool IsSameFolder(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::weakly_canonical(a, ignored) == std::filesystem::weakly_canonical(b, ignored);
}

/// Stops the program before it has read or written any save.
[[noreturn]] void Refuse(const RunFrame& frame, std::string_view why) {
    // The prefix is added here because this error is thrown before any tour runs; errors inside a
    // tour get theirs from Fail.
    throw std::runtime_error(fmt::format("{}{}", frame.logPrefix, why));
}

Routine HealEveryFrame() {
    while (true) {
        // Looked up again each frame, so the loop outlasts a chef who is missing or replaced. A
        // dead one is left dead.
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        if (chef && !chef->Health().IsDead()) chef->Health().Heal(FullHeal);
        co_await NextFrame();
    }
}

}  // namespace

std::optional<CaptureRun::RunFolder> CaptureRun::PrepareFolder(const RunFrame& frame) {
    const std::optional<std::string> folder = WorldMode::ArgValue(frame.folderSwitch);
    if (!folder) return std::nullopt;
    RunFolder prepared{.folder = *folder, .tag = std::string(frame.defaultTag)};
    if (!frame.tagSwitch.empty()) prepared.tag = WorldMode::ArgValue(frame.tagSwitch).value_or(prepared.tag);

    RefusePlayersFolder(frame, prepared.folder);
    // The tag becomes the start of a file name, so one such as "a/b" would send the pictures to
    // another folder.
    if (prepared.tag.find_first_of("/\\") != std::string::npos)
        Refuse(frame, fmt::format("« {} » contient un séparateur de dossiers : refusé", prepared.tag));
    if (!WorldMode::Requested()) Refuse(frame, "cette visite a besoin du monde unique, sans -map");
    CreateFolder(frame, prepared.folder);
    return prepared;
}

void CaptureRun::CreateFolder(const RunFrame& frame, const std::string& folder) {
    try {
        Application::Files().CreateFolder(folder);
    } catch (const FileError& error) {
        Refuse(frame, fmt::format("dossier {} inutilisable : {}", folder, error.what()));
    }
}

void CaptureRun::RefusePlayersFolder(const RunFrame& frame, const std::string& folder) {
    if (IsSameFolder(folder, Application::Folders().data))
        Refuse(frame, fmt::format("{} est le dossier des sauvegardes du joueur : refusé", folder));
}

std::optional<CaptureRun::RunFolder> CaptureRun::Prepare(const RunFrame& frame) {
    std::optional<RunFolder> prepared = PrepareFolder(frame);
    if (prepared) FreshSave(frame, prepared->folder);
    return prepared;
}

void CaptureRun::FreshSave(const RunFrame& frame, const std::string& folder) {
    const std::string save = JoinPath(folder, SaveName);
    GameSession::SavePathOverride() = save;
    try {
        FileSystem& files = Application::Files();
        // The backup goes too, so that neither "save.json" nor "save.json.bak" brings an earlier
        // run's progress into this one.
        for (const std::string& old : {save, save + std::string(BackupSuffix)}) {
            if (files.Exists(old)) files.Delete(old);
        }
    } catch (const FileError& error) {
        Refuse(frame,
               fmt::format("ancienne sauvegarde de {} impossible à effacer : {}", folder, error.what()));
    }
}

SceneObject& CaptureRun::MakeHolder(const RunFrame& frame) {
    SceneObject& holder = SceneObject::Create(std::string(frame.name));
    holder.KeepAcrossLoads();
    return holder;
}

void CaptureRun::Configure(const RunFrame& frame, const RunFolder& folder) {
    // Only the address is kept, so the frame must outlive the run, as a constant at namespace
    // scope does.
    _frame = &frame;
    _folder = folder.folder;
    _tag = folder.tag;
}

std::string CaptureRun::PathOf(std::string_view file) const {
    return JoinPath(_folder, file);
}

void CaptureRun::Begin() {
    if (_begun) return;
    // Set before the tour starts, so that a host's early Begin followed by the component's own
    // Start gives one tour, not two.
    _begun = true;
    Run(Guarded());
}

void CaptureRun::Start() {
    Begin();
}

// A run is unattended: whatever goes wrong, it must still end.
Routine CaptureRun::Guarded() {
    try {
        co_await Tour();
    } catch (const std::exception& error) {
        Fail(error.what());
    }
    Application::Quit();
}

// The zones are taken by value because the coroutine outlives the call's arguments when it waits.
// They load one after another, in the order of the list.
Routine CaptureRun::WaitForWorld(std::vector<ZoneId> firstZones, float settleSeconds) {
    while (true) {
        const Handle<WorldManager> world = WorldManager::Instance();
        if (world && world->Ready()) break;
        co_await NextFrame();
    }
    for (const ZoneId zone : firstZones) co_await WorldManager::Instance()->EnsureLoaded(zone);
    co_await RealSeconds(settleSeconds);
}

Routine CaptureRun::DismissTitle() {
    const Handle<TitleScreen> title = Scenes::FindFirst<TitleScreen>();
    if (!title) co_return;
    title->Dismiss();
    co_await RealSeconds(TitleFadeSeconds);
}

void CaptureRun::OpenEveryFrontier() {
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session pour ouvrir les frontières");
    session->Zones().SetForceOpenAll(true);
}

void CaptureRun::ProtectChef() {
    PlayerVitals::Invulnerable() = true;
    Run(HealEveryFrame());
}

void CaptureRun::PlaceChef(Vec3 position) {
    WorldManager::Teleport(position);
}

void CaptureRun::TurnChef(float yaw) {
    if (const Handle<PlayerVitals> chef = PlayerVitals::Instance())
        chef->Object().SetRotation(Euler(0, yaw, 0));
}

// Ends without an error both on arrival and at the time limit, so a caller that depends on the
// spot must check the position. Arrival means within 0.6 m on the ground plane, whatever the
// difference in height.
Routine CaptureRun::Walk(Vec3 to, float speed, bool turns, std::function<void()> afterEachStep) {
    const Handle<PlayerVitals> chef = PlayerVitals::Instance();
    if (!chef) throw std::runtime_error("pas de chef à faire marcher");
    const Handle<Animator> animator = chef->Object().GetInChildren<Animator>();
    const float started = Time::Now();
    while (chef && Time::Now() - started < WalkLimit) {
        const Vec3 offset = WithY(to - chef->Position(), 0);
        const float distance = Length(offset);
        if (distance < Arrived) break;
        const Vec3 direction = distance > 1e-5f ? offset / distance : Vec3(0);
        // At speed 4 with a frame of 0.02 s, he moves 0.08 m ahead and 0.05 m down. The downward
        // part keeps him on the ground where it slopes away.
        chef->Controller().Move(direction * speed * Time::Delta() + Vec3(0, -StickToGround, 0));
        if (turns) {
            // With a frame of 0.02 s he turns at most 14.4 degrees, so a half-turn takes about
            // 0.25 s.
            chef->Object().SetRotation(RotateTowards(chef->Rotation(), LookRotation(direction),
                                                     TurnDegreesPerSecond * Time::Delta()));
            if (animator) animator->SetFloat("Speed", 1);
        }
        if (afterEachStep) afterEachStep();
        co_await NextFrame();
    }
    if (turns && animator) animator->SetFloat("Speed", 0);
}

std::string CaptureRun::FileName(std::string_view name) const {
    // With the tag "avant" and the name "foret", the cases give "avant-foret.png",
    // "avantforet.png" and "foret": an Exact name must bring its own extension.
    switch (_frame->naming) {
        case ShotNaming::TagDashName: return fmt::format("{}-{}.png", _tag, name);
        case ShotNaming::PrefixName: return fmt::format("{}{}.png", _tag, name);
        case ShotNaming::Exact: return std::string(name);
    }
    return std::string(name);
}

Routine CaptureRun::Shot(std::string_view name, float wait) {
    const std::string view(name);  // the caller's text may not outlive the waits
    co_await RealSeconds(wait);
    co_await EndOfFrame();
    Capture::SaveScreen(PathOf(FileName(view)), ShotScale);
    co_await RealSeconds(_frame->pauseAfterShot);
    Say(view);
}

// The file name is used as given, without the tag or the run's naming. No pause follows the
// capture, so the caller must see to any wait before the scene changes.
Routine CaptureRun::Snap(std::string_view file, float wait, bool realTime) {
    const std::string name(file);
    if (realTime) {
        co_await RealSeconds(wait);
    } else {
        co_await GameSeconds(wait);
    }
    co_await EndOfFrame();
    Capture::SaveScreen(PathOf(name));
}

void CaptureRun::Fail(std::string_view why) {
    Log::Error("{}{}", _frame->logPrefix, why);
    Application::Quit(1);
}

void CaptureRun::Say(std::string_view line) const {
    Log::Info("{}{}", _frame->logPrefix, line);
}

}  // namespace pelmora
