#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/capture/run_frame.h"

namespace pelmora {

/// Where the chef stands for one picture. A view with a neighbour looks across the seam into it.
struct FrontierView {
    std::string_view name;
    std::optional<ZoneId> neighbour;
    Vec3 position;
    std::optional<float> yaw;  ///< Degrees; none leaves the chef as he lands.
};

enum class Guard {
    None,
    CleanBeforeShots,  ///< No monster in any picture, and the chef whole.
    HealEveryFrame,
};

struct FrontierTour {
    RunFrame frame;
    std::vector<ZoneId> firstZones;          ///< Loaded before the tour settles.
    std::optional<ZoneId> origin;            ///< Of the views' positions; none for world positions.
    std::optional<ZoneId> loadAfterOpening;  ///< Waited for once the frontiers are open.
    float waitWithNeighbour, waitAlone;      ///< Real seconds before each picture.
    Guard guard = Guard::None;
    float dropHeight = 0;  ///< Above the view's point, from which the chef falls on his own.
    std::vector<FrontierView> views;
    bool withInterface = false;  ///< The Potager's pictures of the interface, around its views.
};

/// Walks a tour's views: the chef is put at each point, the zone across the seam is loaded, and the picture
/// is taken.
class FrontierRun : public CaptureRun {
public:
    const FrontierTour* tour = nullptr;

protected:
    Routine Tour() override;

    /// Once the frontiers are open.
    Routine Views();
};

}  // namespace pelmora
