#pragma once

#include <vector>

#include "core/zones/zone_id.h"
#include "engine/scene/scene.h"

namespace pelmora {

class WorldManager;
class ZoneRoot;

/// The way of a zone through the world. Its scene was made to run alone at the origin: once loaded, it loses
/// its session, chef, camera and the like, moves under a root at its place in the grid, is fitted to its
/// cell and is opened. All that is heavy, the unloading included, is spread over frames.
class ZonePipeline {
public:
    /// The shared objects of the first host serve the whole run.
    enum class Role { Host, Guest };

    explicit ZonePipeline(WorldManager& world) : _world(world) {}

    /// Does nothing unless the zone is unloaded. It ends once the scene is in, before the zone is ready.
    Routine LoadZone(ZoneId zone, Role role = Role::Guest);

    /// Does nothing unless the zone is loaded.
    Routine Unload(ZoneId zone);

    void OnSceneLoaded(Scene& scene, LoadMode mode);

private:
    void Integrate(ZoneId zone, Scene& scene);

    /// Adopts or destroys the scene's shared objects, and gives its other top-level objects.
    std::vector<Handle<SceneObject>> SetSharedObjectsAside(Scene& scene, bool isHost);

    Routine Finish(Handle<ZoneRoot> root);
    void Furnish(ZoneRoot& root);
    void Announce(ZoneRoot& root);

    WorldManager& _world;
    bool _hostAdopted = false;
};

}  // namespace pelmora
