#pragma once

#include <vector>

#include "core/zones/world_map_data.h"
#include "engine/scene/handle.h"

namespace pelmora {

class SceneObject;
class WorldManager;

/// Keeps a ground blend over each open frontier whose two islands meet, are ready and are switched on.
class GroundBlends {
public:
    explicit GroundBlends(WorldManager& world);

    /// Destroys those that are no longer wanted, and builds those that are missing, one after the other.
    void Refresh();

    /// One that is still being built is thrown away when it is finished.
    void RemoveBlendsOf(ZoneId zone);

private:
    struct Seam {
        WorldLink link;
        Handle<SceneObject> strip;

        void Clear();
    };

    bool IsWanted(const WorldLink& link) const;
    void Build(Seam& seam);

    WorldManager& _world;
    std::vector<Seam> _seams;  ///< Never resized, so a build may refer to its own.
    bool _building = false;
};

}  // namespace pelmora
