/*
 * Chooses which zone to load, unload or switch, from the chef's position and the ground his camera
 * shows. Each tick first reports a change of zone to the manager, then takes one `Outlook` that
 * the later choices of that tick share. Resident mode only switches ready zones on or off;
 * otherwise a tick starts at most one operation, and a load goes before an unload. The work runs
 * in routines on the manager, so progress is known here only by reading the zone records again.
 */
#include "game/world/streaming/zone_streamer.h"

#include "core/zones/world_layout.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/atmosphere/quality/quality_tier.h"
#include "game/play/camera_follow.h"
#include "game/world/frontiers/frontier_control.h"
#include "game/world/launch/world_options.h"
#include "game/world/streaming/zone_activity.h"
#include "game/world/streaming/zone_pipeline.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

namespace {

using State = WorldManager::State;

constexpr float TickSeconds = 0.2f;
constexpr double OperationSpacing = 0.4;  ///< Real seconds.
constexpr float ViewRange = 80;
constexpr float BorderGuard = 10;

}  // namespace

float ZoneStreamer::Outlook::DistanceTo(ZoneId zone) const {
    return WorldLayout::DistanceToIsland(zone, chef.x, chef.z);
}

bool ZoneStreamer::Outlook::IsInView(ZoneId zone, float margin) const {
    return !window || window->Expanded(margin).Overlaps(zone);
}

bool ZoneStreamer::Outlook::Wants(ZoneId zone) const {
    const WorldOptions& options = WorldOptions::Current();
    return DistanceTo(zone) < options.LoadDistance && IsInView(zone, options.WindowMargin);
}

bool ZoneStreamer::Outlook::Keeps(ZoneId zone) const {
    const WorldOptions& options = WorldOptions::Current();
    return DistanceTo(zone) <= options.UnloadDistance &&
           IsInView(zone, options.WindowMargin + options.WindowHysteresis);
}

// When no zone lies under the chef, the distance to the border is 0, so this also holds everything
// in place while he is between two islands.
bool ZoneStreamer::Outlook::AllowsLeaving() const {
    return WorldManager::DistanceToNearestBorder(chef) >= BorderGuard;
}

Routine ZoneStreamer::Stream(WorldManager& world) {
    // It lives in the routine's own frame, so the follow handle and the time of the last operation
    // last from tick to tick.
    ZoneStreamer streamer(world);
    while (true) {
        streamer.Tick();
        co_await GameSeconds(TickSeconds);
    }
}

void ZoneStreamer::Tick() {
    const Vec3 chef = WorldManager::ChefPosition();
    const std::optional<ZoneId> zone = WorldLayout::ZoneAt(chef.x, chef.z);
    // This comes before the choices below, which all treat the current zone apart from the others.
    if (zone && *zone != _world.CurrentZone()) _world.Enter(*zone);

    const Outlook outlook{.chef = chef, .window = TryWindow(chef)};
    if (WorldOptions::Current().Mode == WorldStreamMode::Resident) return StreamResident(outlook);
    // Ticks follow game time, but the spacing is in real time: after an operation at 10.0, a tick
    // at 10.3 returns and one at 10.5 may act. A tick that starts nothing leaves the clock alone.
    if (IsBusy() || Time::Real() - _lastOperation <= OperationSpacing) return;
    if (StreamOnce(outlook)) _lastOperation = Time::Real();
}

std::optional<ViewWindow::Window> ZoneStreamer::TryWindow(Vec3 chef) {
    if (!WorldOptions::Current().WindowStreaming) return std::nullopt;
    if (!_follow) _follow = Scenes::FindFirst<CameraFollow>();
    const Handle<Camera> camera = Camera::Main();
    if (!_follow || !camera) return std::nullopt;
    return ViewWindow::Footprint(chef, _follow->offset, camera->fieldOfView, camera->Aspect(), ViewRange);
}

bool ZoneStreamer::IsShown(ZoneId zone) const {
    return _world.Frontiers().IsShowing(zone);
}

bool ZoneStreamer::IsBusy() const {
    return std::ranges::any_of(WorldLayout::All, [this](ZoneId zone) {
        const State state = _world.Record(zone).state;
        // `LoadZone` ends before the zone is ready. Counting this stage as busy keeps the next
        // operation from overlapping the finishing work.
        const bool isBeingFinished = _world.IsLoaded(zone) && !_world.IsReady(zone);
        return state == State::Loading || state == State::Unloading || isBeingFinished;
    });
}

bool ZoneStreamer::StreamOnce(const Outlook& outlook) {
    if (const std::optional<ZoneId> wanted = NextToLoad(outlook)) {
        _world.Run(_world.Pipeline().LoadZone(*wanted));
        return true;
    }
    const std::optional<ZoneId> unwanted = NextToUnload(outlook);
    if (unwanted) _world.Run(_world.Pipeline().Unload(*unwanted));
    return unwanted.has_value();
}

std::optional<ZoneId> ZoneStreamer::NextToLoad(const Outlook& outlook) const {
    const ZoneId current = _world.CurrentZone();
    // The current zone is kept while the chef is over the sea, hence the distance test: only a
    // zone right under him passes before all others, whatever the view or the room left.
    if (_world.Record(current).state == State::Unloaded && outlook.DistanceTo(current) <= 0) return current;
    for (const ZoneId zone : WorldLayout::All) {
        if (_world.Record(zone).state == State::Unloaded && IsShown(zone)) return zone;
    }

    const bool hasRoom = NeighbourCount() < QualityTier::Current().MaxViewNeighbours;
    std::optional<ZoneId> nearest;
    for (const ZoneId zone : WorldLayout::All) {
        if (_world.Record(zone).state != State::Unloaded || !outlook.Wants(zone)) continue;
        const float distance = outlook.DistanceTo(zone);
        // With the neighbour limit reached, only a zone within `SafeMargin` may still load, so the
        // limit can be exceeded for an island that the chef is about to reach.
        if (!hasRoom && distance > QualityTier::Current().SafeMargin) continue;
        if (!nearest || distance < outlook.DistanceTo(*nearest)) nearest = zone;
    }
    return nearest;
}

std::optional<ZoneId> ZoneStreamer::NextToUnload(const Outlook& outlook) {
    for (const ZoneId zone : WorldLayout::All) {
        if (zone == _world.CurrentZone() || !_world.IsReady(zone)) continue;
        std::optional<double>& farSince = _world.Record(zone).farSince;
        if (outlook.Keeps(zone) || IsShown(zone)) {
            farSince.reset();
            continue;
        }
        // The clock starts when the zone is first found neither kept nor shown, and a return
        // resets it, so only an unbroken absence counts. It runs on near a border: with a delay of
        // 5, a zone far since 100 and a chef at the border until 107, the zone is already due when
        // he moves away.
        if (!farSince) farSince = Time::Real();
        if (outlook.AllowsLeaving() && Time::Real() - *farSince >= WorldOptions::Current().UnloadDelay)
            return zone;
    }
    return std::nullopt;
}

int ZoneStreamer::NeighbourCount() const {
    return static_cast<int>(std::ranges::count_if(WorldLayout::All, [this](ZoneId zone) {
        const State state = _world.Record(zone).state;
        return zone != _world.CurrentZone() && (state == State::Loading || state == State::Loaded);
    }));
}

void ZoneStreamer::StreamResident(const Outlook& outlook) {
    for (const Handle<ZoneRoot>& root : _world.ReadyRoots()) {
        const ZoneId zone = root->zone;
        // A zone that is on stays on under the wider `Keeps`, or while the chef is near a border;
        // one that is off needs the narrower `Wants`.
        const bool on =
            zone == _world.CurrentZone() || IsShown(zone) ||
            (root->simulated ? outlook.Keeps(zone) || !outlook.AllowsLeaving() : outlook.Wants(zone));
        if (on != root->simulated)
            _world.Run(_world.Activity().SetSimulated(root, on, ZoneActivity::Pace::Sliced));
    }
}

}  // namespace pelmora
