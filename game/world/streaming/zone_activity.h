#pragma once

#include <set>

#include "engine/scene/scene_object.h"
#include "game/world/zone_root.h"

namespace pelmora {

class WorldManager;

/// What a loaded zone is doing. It is open, or else locked and inert; it is switched on, or in resident mode
/// off; and its navigation follows its frontiers.
class ZoneActivity {
public:
    enum class Pace { Instant, Sliced };

    explicit ZoneActivity(WorldManager& world) : _world(world) {}

    /// Without a session, every zone is open.
    static bool GameplayOpen(ZoneId zone);

    /// Opens or locks the zone to match `GameplayOpen`; in full, if it is not yet ready.
    void UpdateGameplay(ZoneRoot& root);

    /// Switches off the colliders that are on, and lists them in `mutedColliders`.
    static void MuteColliders(ZoneRoot& root);

    /// Switches the zone's renderers, lights, spawners and monsters. A later call takes over from it.
    Routine SetSimulated(Handle<ZoneRoot> root, bool on, Pace pace);

    /// One rebuild of a zone runs at a time. All that is asked for meanwhile makes one more after it.
    void RequestNavRebuild(ZoneRoot& root);

    /// Enables or disables every `T` of the zone, on inactive objects too.
    template <class T>
    static void SwitchAll(const ZoneRoot& root, bool on) {
        for (const Handle<T>& component : root.Object().GetAllInChildren<T>(Inactive::Include)) {
            if (component) component->SetEnabled(on);
        }
    }

private:
    /// The first opening of a zone that was locked when it came, and so has no navigation yet.
    Routine OpenZone(Handle<ZoneRoot> root);

    Routine RebuildWhileAsked(Handle<ZoneRoot> root);

    WorldManager& _world;
    std::set<Handle<ZoneRoot>> _navBusy;
    std::set<Handle<ZoneRoot>> _navDirty;
};

}  // namespace pelmora
