#pragma once

#include <optional>

#include "core/zones/zone_id.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "game/world/streaming/view_window.h"

namespace pelmora {

class CameraFollow;
class WorldManager;

/// Follows the chef from island to island, and decides which zones are there around him: each comes before
/// it enters the picture, and goes once it is well out of it.
class ZoneStreamer {
public:
    /// Five decisions to a second of game time, for ever. Run it on the manager.
    static Routine Stream(WorldManager& world);

private:
    /// How the zones lie from the chef and his camera, at one moment.
    struct Outlook {
        Vec3 chef;
        std::optional<ViewWindow::Window> window;  ///< Without one, distance alone decides.

        float DistanceTo(ZoneId zone) const;
        bool Wants(ZoneId zone) const;
        bool Keeps(ZoneId zone) const;  ///< Reaches further than `Wants`, so that no zone flickers.
        bool IsInView(ZoneId zone, float margin) const;

        /// Nothing goes while the chef is about to cross over.
        bool AllowsLeaving() const;
    };

    explicit ZoneStreamer(WorldManager& world) : _world(world) {}

    void Tick();
    std::optional<ViewWindow::Window> TryWindow(Vec3 chef);
    bool IsBusy() const;
    /// A boss's reveal looks at it, or is about to: it comes first, whatever the distance, and stays.
    bool IsShown(ZoneId zone) const;

    /// Starts one load or one unload at most, and tells whether it did.
    bool StreamOnce(const Outlook& outlook);
    std::optional<ZoneId> NextToLoad(const Outlook& outlook) const;
    std::optional<ZoneId> NextToUnload(const Outlook& outlook);
    int NeighbourCount() const;

    void StreamResident(const Outlook& outlook);

    WorldManager& _world;
    Handle<CameraFollow> _follow;
    double _lastOperation = -10;  ///< Real time.
};

}  // namespace pelmora
