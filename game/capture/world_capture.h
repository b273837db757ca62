#pragma once

#include <optional>

#include "game/capture/run_frame.h"

namespace pelmora {

/// Photographs the assembled world: by default a short story of sixteen pictures (the title, the camp, the
/// map, a gate that opens, walks across seams, the map again), or with "-world-final" every frontier, the map
/// and three promenades, or with "-world-reveal" the first three bosses of the unlock chain eaten and what
/// the camera shows of the gates that each one opens. The world manager starts it once it is ready.
class WorldCapture final : public CaptureRun {
public:
    /// When the world manager wakes: the folder and its fresh save, when "-world-capture" names one.
    static std::optional<RunFolder> Requested();

    /// Adds the run to the world manager's object and starts it.
    static void Begin(SceneObject& worldManager, const RunFolder& folder);

private:
    Routine Tour() override;
    Routine Story();
    Routine Final();
    Routine Reveals();
    Routine Promenade(std::string_view name, std::vector<Vec3> route);
};

}  // namespace pelmora
