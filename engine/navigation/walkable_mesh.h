#pragma once

#include <span>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation.h"
#include "engine/physics/solid.h"

namespace pelmora {

/// The polygons that can be walked on, in the space of their sources. Any thread may build one; only the
/// main thread asks it questions.
class WalkableMesh {
public:
    WalkableMesh(const NavigationSettings& settings, std::span<const NavigationSource> sources,
                 const Bounds& bounds);

    struct Spot {
        dtPolyRef polygon;
        Vec3 point;
    };
    std::optional<Spot> Nearest(Vec3 point, float radius) const;

    dtNavMeshQuery* Query() const { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

    /// The polygons only come near the ground: this moves a point of theirs onto the ground itself.
    Vec3 OnGround(Vec3 point) const;

private:
    void AddGround(const Triangle& triangle);
    Int2 SquareAt(Vec3 point) const;

    Bounds _bounds;
    float _heightTolerance;
    Int2 _squareCount;
    std::vector<Triangle> _ground;
    std::vector<std::vector<std::uint32_t>> _groundBySquare;
    dtNavMesh _polygons;
    mutable dtNavMeshQuery _query;
    dtQueryFilter _filter;
    bool _isEmpty = true;
};

}  // namespace pelmora
