/*
 * Walks the chef across the borders between zones and turns the recorded frames into a text
 * report, on a save kept apart from the player's own. Control comes in two steps: Requested runs
 * at start-up and settles which save the session will open, then Begin adds the component once the
 * world is there. From then on Tour picks the frontiers and laps, Measure loops over them, and
 * Cross does one walk and appends its figures to Results, where Measure reads them back. The save
 * override has to be in place before the session reads its save.
 */
#include "game/capture/world_profile.h"

#include <fmt/core.h>

#include "base/file_system.h"
#include "base/files.h"
#include "base/number_text.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/runtime/time.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/session/game_session.h"
#include "game/world/fitting/zone_conformer.h"
#include "game/world/launch/world_mode.h"
#include "game/world/world_manager.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

constexpr RunFrame ProfileFrame{"WorldProfile", "-world-profile", "", "", ShotNaming::Exact, "[Profil] "};

constexpr std::string_view ReportName = "frames.txt";
constexpr std::string_view BackupSuffix = ".bak";
// Measured along the walk's direction: the start lies 10 m behind the first zone's origin and the
// border 32 m ahead of it, so the chef covers 42 m, about 6.5 s at WalkSpeed, before he crosses.
constexpr float StartBehind = 10, EndBeyond = 20, Border = 32, WindowHalf = 4;  // metres
constexpr float Lift = 0.1f;
constexpr float WalkSpeed = 6.5f;
constexpr float SettleBefore = 4, SettleAfter = 5;  // unscaled seconds
constexpr int WorstCount = 6;

/// Frame by frame, until that many unscaled seconds have gone by.
Routine Settle(float seconds) {
    // Unscaled time keeps the wait the same length when game time is slowed or paused. The wait
    // ends on the first frame that reaches the limit, so it can run over by part of a frame.
    for (float passed = 0; passed < seconds; passed += Time::UnscaledDelta()) co_await NextFrame();
}

/// The player's save and its backup, copied into the run's folder, so that the walks change neither.
void CopyThePlayersSave(const std::string& into) {
    FileSystem& files = Application::Files();
    const std::string players = GameSession::SavePath();
    // The empty suffix stands for the save itself. A file that does not exist is skipped, so a
    // player without a save or a backup gets no copy of it.
    for (const std::string& suffix : {std::string(), std::string(BackupSuffix)}) {
        if (files.Exists(players + suffix))
            WriteFile(files, into + suffix, ReadFile(files, players + suffix));
    }
}

// The result never exceeds `all`, so the caller's resize can only shorten the list. With 12
// frontiers, "5" gives 5, "40", "-1" or an unreadable value give 12, and "0" is accepted and
// measures none.
std::size_t CountToMeasure(std::size_t all) {
    const std::optional<std::string> value = WorldMode::ArgValue("-world-profile-count");
    const std::optional<int> count = value ? ParseInt(*value) : std::nullopt;
    if (!count || *count < 0 || static_cast<std::size_t>(*count) >= all) return all;
    return static_cast<std::size_t>(*count);
}

/// How many times the crossings are walked: "-world-profile-laps", 1 by default.
int LapsToWalk() {
    const std::optional<std::string> value = WorldMode::ArgValue("-world-profile-laps");
    const std::optional<int> laps = value ? ParseInt(*value) : std::nullopt;
    return laps && *laps > 0 ? *laps : 1;
}

// Megabytes of a million bytes, not of 1,048,576.
std::string ResidentMegabytes() {
    return FixedText(static_cast<double>(Device::ResidentBytes()) / 1e6, 0);
}

}  // namespace

std::optional<CaptureRun::RunFolder> WorldProfile::Requested() {
    // Read before PrepareFolder and set again after it, so that an override already in place holds
    // whatever that call does to it.
    const std::optional<std::string> save = GameSession::SavePathOverride();
    std::optional<RunFolder> folder = PrepareFolder(ProfileFrame);
    if (!folder) return std::nullopt;
    if (save) {
        GameSession::SavePathOverride() = save;  // the world capture's own fresh save
    } else {
        const std::string copy = JoinPath(folder->folder, "save.json");
        try {
            CopyThePlayersSave(copy);
        } catch (const FileError& error) {
            // A copy that fails ends in an exception, so the walks never start on the player's own
            // file.
            throw std::runtime_error(fmt::format("{}copie de la sauvegarde impossible : {}",
                                                 ProfileFrame.logPrefix, error.what()));
        }
        // Set only once the copy is done, because CopyThePlayersSave asks GameSession for the path
        // to copy from.
        GameSession::SavePathOverride() = copy;
    }
    return folder;
}

void WorldProfile::Begin(SceneObject& worldManager, const RunFolder& folder) {
    // The qualified name is needed: the static Begin of this class hides the one inherited from
    // CaptureRun.
    Add<WorldProfile>(worldManager, ProfileFrame, folder).CaptureRun::Begin();
}

Routine WorldProfile::Tour() {
    std::vector<ZoneFrontier> frontiers = WorldLayout::Frontiers();
    frontiers.resize(CountToMeasure(frontiers.size()));
    // A title still showing would hold the pause, and game time would never pass.
    co_await DismissTitle();
    co_await Measure(std::move(frontiers), PathOf(ReportName), LapsToWalk());
}

// The list and the path are taken by value because the routine outlives the call that creates it;
// references to a caller's temporaries would dangle after the first suspension.
Routine WorldProfile::Measure(std::vector<ZoneFrontier> frontiers, std::string reportPath, int laps) {
    FrameProbe& probe = Object().Add<FrameProbe>();
    PlayerVitals::Invulnerable() = true;
    const Handle<GameSession> session = GameSession::Instance();
    if (!session) throw std::runtime_error("aucune session");
    // Every gate is forced open so that a locked one cannot stop a walk; this is undone after the
    // last lap.
    session->Zones().SetForceOpenAll(true);

    std::string report;
    std::string memory = "mémoire résidente, en Mo : au départ " + ResidentMegabytes();
    for (int lap = 1; lap <= laps; ++lap) {
        for (const ZoneFrontier& frontier : frontiers) {
            co_await Cross(probe, frontier);
            // The entry Cross has just pushed. The reference holds only until the next push may
            // move the vector, so it is not kept beyond this iteration.
            const Crossing& crossing = Results.back();
            report += fmt::format("{} -> {}\n", NameOf(crossing.A), NameOf(crossing.B));
            report += fmt::format("   marche complète : {}\n", FrameProbe::Format(crossing.Walk));
            report += fmt::format("   franchissement (±4 m) : {}\n", FrameProbe::Format(crossing.Window));
            report += fmt::format("   pires images :\n{}\n", crossing.Worst);
        }
        // Each lap repeats the same crossings, so a figure that keeps climbing from lap to lap
        // shows memory that is not given back.
        memory += fmt::format(", après le tour {} {}", lap, ResidentMegabytes());
        Say(fmt::format("tour {} : {} Mo résidents", lap, ResidentMegabytes()));
    }
    report += memory + "\n";

    // Tested again, since the session may have gone during the many frames awaited since the first
    // test.
    if (session) session->Zones().SetForceOpenAll(false);
    // The report is written in one piece at the end, so a run cut short leaves none.
    if (!reportPath.empty()) WriteFile(Application::Files(), reportPath, report);
    _done = true;
}

Routine WorldProfile::Cross(FrameProbe& probe, ZoneFrontier frontier) {
    const Vec3 outward = ZoneConformer::SideVector(frontier.sideOfA);
    const Vec3 from = ZoneSpace::GridOrigin(frontier.a);
    const Vec3 end = ZoneSpace::GridOrigin(frontier.b) + EndBeyond * outward;
    const Vec3 border = from + Border * outward;

    Say(fmt::format("{} -> {} : départ", NameOf(frontier.a), NameOf(frontier.b)));
    PlaceChef(from - StartBehind * outward + Vec3(0, Lift, 0));
    // The zone beyond is left to the world's own streaming, so that its loading is measured.
    co_await WorldManager::Instance()->EnsureLoaded(frontier.a);
    // Lets the work of placing the chef and loading the first zone die down before the probe
    // starts.
    co_await Settle(SettleBefore);

    Say(fmt::format("{} -> {} : marche", NameOf(frontier.a), NameOf(frontier.b)));
    probe.Begin();
    std::optional<int> windowStart, windowEnd;
    const auto noteTheBand = [&] {
        const Handle<PlayerVitals> chef = PlayerVitals::Instance();
        if (!chef) return;
        // Signed distance past the border, sideways drift ignored: 28.5 m from the first zone's
        // origin gives -3.5, which is inside the band. Each end is noted once, as the index of a
        // frame, so stepping back does not move it.
        const float past = Dot(chef->Position() - border, outward);
        if (!windowStart && past > -WindowHalf) windowStart = probe.Count();
        if (past > WindowHalf && !windowEnd) windowEnd = probe.Count();
    };
    co_await Walk(end, WalkSpeed, false, noteTheBand);
    co_await Settle(SettleAfter);

    const int count = probe.Count();
    // An end that was never noted falls back to the end of the recording. A chef who never comes
    // within 4 m of the border thus gets a window equal to the whole walk.
    Results.push_back({.A = frontier.a,
                       .B = frontier.b,
                       .Walk = probe.Summarize(0, count),
                       .Window = probe.Summarize(windowStart.value_or(0), windowEnd.value_or(count)),
                       .Worst = probe.Worst(0, count, WorstCount)});
    probe.End();
}

}  // namespace pelmora
