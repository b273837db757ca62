#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/zones/world_layout.h"
#include "game/capture/run_frame.h"
#include "game/play/frame_probe.h"

namespace pelmora {

/// Walks the chef across every frontier of the world (or the first "-world-profile-count"), the zone beyond
/// loading on the way as in play, as many times as "-world-profile-laps" says, and writes the time of the
/// frames and the memory resident after each lap into "frames.txt" in the folder that "-world-profile" names.
/// It plays on a copy of the player's save, in that folder.
class WorldProfile final : public CaptureRun {
public:
    struct Crossing {
        ZoneId A;
        ZoneId B;
        FrameProbe::Stats Walk;    ///< From the start of the walk to the end of the settling after it.
        FrameProbe::Stats Window;  ///< From 4 m before the border to 4 m past it.
        std::string Worst;         ///< The six slowest frames, a line each.
    };

    /// When the world manager wakes: the folder, with the copy of the save in it, when one is named.
    static std::optional<RunFolder> Requested();

    /// Adds the run to the world manager's object and starts it.
    static void Begin(SceneObject& worldManager, const RunFolder& folder);

    /// Measures the frontiers in order, `laps` times, and writes the report there unless the path is empty.
    Routine Measure(std::vector<ZoneFrontier> frontiers, std::string reportPath, int laps);

    std::vector<Crossing> Results;
    bool Done() const { return _done; }

private:
    Routine Tour() override;
    Routine Cross(FrameProbe& probe, ZoneFrontier frontier);

    bool _done = false;
};

}  // namespace pelmora
