/*
 * Carries the folders of the two world runs from the start-up hook to the moment the world is
 * ready, in one record per run of the program.
 */
#include "game/capture/world_runs.h"

#include "engine/runtime/per_run.h"
#include "game/capture/world_capture.h"
#include "game/capture/world_profile.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

namespace {

struct WorldRuns {
    std::optional<CaptureRun::RunFolder> capture;
    std::optional<CaptureRun::RunFolder> profile;
};

}  // namespace

void PrepareWorldRuns() {
    // Played alone, a zone has no world manager to start them.
    if (!WorldMode::Requested()) return;
    WorldRuns& runs = PerRun<WorldRuns>();
    // Asked before the profiler, which keeps a save override it finds in place instead of copying
    // the player's save.
    runs.capture = WorldCapture::Requested();
    runs.profile = WorldProfile::Requested();
}

void BeginWorldRuns(SceneObject& worldManager) {
    const WorldRuns& runs = PerRun<WorldRuns>();
    if (runs.capture) WorldCapture::Begin(worldManager, *runs.capture);
    if (runs.profile) WorldProfile::Begin(worldManager, *runs.profile);
}

}  // namespace pelmora
