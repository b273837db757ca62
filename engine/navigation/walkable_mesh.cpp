/*
 * Builds a walkable mesh from triangles and finds the nearest ground on it. The constructor sends
 * each triangle to Voxels, which runs Recast's stages and loads the polygons into Detour, and it
 * keeps the walkable triangles in a grid of squares seen from above. The polygons serve for paths,
 * and the kept triangles give exact heights, so Nearest asks Detour for a polygon and then has
 * OnGround correct the height. A failed stage throws, while a build without walkable ground gives
 * an empty mesh that finds nothing.
 */
#include "engine/navigation/walkable_mesh.h"

#include <limits>
#include <stdexcept>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/geometry/mesh_data.h"

namespace pelmora {

namespace {

constexpr float SquareSide = 2;
constexpr int SearchNodes = 4096;

// In cells.
constexpr int SmallestRegion = 64;
// Both region sizes count area: at the default cell size of 0.25, 64 cells are 4 square units and
// 400 are 25.
constexpr int MergedRegion = 400;
constexpr int LongestEdge = 48;
constexpr float OutlineError = 1.3f;
constexpr float DetailSpacing = 6;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be built.");
}

void ForEachTriangle(const NavigationSource& source, auto visit) {
    if (!source.mesh) return;
    // A mirroring transform reverses the winding, which would turn the normals of floors down.
    // With flip at 1 the corners come in the order 0, 2, 1, and the normals point up again.
    const int flip = Mirrors(source.transform);
    for (const auto& indices : source.mesh->submeshes) {
        const auto at = [&](std::size_t i) {
            return TransformPoint(source.transform, source.mesh->positions[indices[i]]);
        };
        for (std::size_t i = 0; i < indices.size(); i += 3)
            visit(Triangle{at(i), at(i + 1 + flip), at(i + 2 - flip)});
    }
}

// Looks from above and weighs the corners by areas, whose signs cancel, so either winding works.
// For a (0, 0, 0), b (2, 1, 0), c (0, 0, 2) and a point at x 1, z 0.5, the weights of b and c are
// 0.5 and 0.25, and the height is 0.5. An upright triangle has no area from above and must not
// come here.
std::optional<float> HeightOver(const Triangle& triangle, Vec3 point) {
    constexpr float EdgeSlack = 1e-4f;
    const auto& [a, b, c] = triangle;
    const float area = Cross(b - a, c - a).y;
    const float towardsB = Cross(point - a, c - a).y / area;
    const float towardsC = Cross(b - a, point - a).y / area;
    // The slack lets a point on a shared edge count for both triangles instead of falling between
    // them.
    if (std::min({towardsB, towardsC, 1 - towardsB - towardsC}) < -EdgeSlack) return std::nullopt;
    return a.y + (b.y - a.y) * towardsB + (c.y - a.y) * towardsC;
}

/// Only surfaces are turned into voxels, so the floor of a large solid looks like that of a room. This closes
/// it: whatever lies under the solid's upper side and over its lower one is no ground.
void CloseInside(const NavigationSource& solid, float stepHeight, rcCompactHeightfield& open) {
    // Starts inside out, so the first height sets both ends, and a column that no triangle covers
    // closes nothing.
    struct Column {
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
    };
    const Vec3 corner(open.bmin[0], open.bmin[1], open.bmin[2]);
    const auto cellAt = [&](Vec3 point) {
        return Int2(glm::clamp(XZ(point - corner) / open.cs, Vec2(0), Vec2(open.width - 1, open.height - 1)));
    };
    const auto forEachCell = [&](const Bounds& box, auto visit) {
        const Int2 low = cellAt(box.min);
        const Int2 high = cellAt(box.max);
        for (int z = low.y; z <= high.y; ++z) {
            for (int x = low.x; x <= high.x; ++x) visit(x, z);
        }
    };

    const Bounds box = Bounds::Of(solid.mesh->positions).Transformed(solid.transform);
    if (box.Size().y < (open.walkableHeight - 1) * open.ch) return;  // No headroom in there anyway.
    const Int2 first = cellAt(box.min);
    const Int2 size = cellAt(box.max) - first + 1;
    std::vector<Column> columns(size.x * size.y);
    const auto columnAt = [&](int x, int z) -> Column& {
        return columns[(z - first.y) * size.x + x - first.x];
    };

    ForEachTriangle(solid, [&](const Triangle& triangle) {
        // Upright sides would divide by almost zero, and the upper and lower faces already give a
        // column its ends.
        if (std::abs(Cross(triangle.b - triangle.a, triangle.c - triangle.a).y) < NegligibleLength) return;
        const Vec3 corners[] = {triangle.a, triangle.b, triangle.c};
        const Bounds reach = Bounds::Of(corners);
        // Rounding may put a corner just outside the box; the clamp keeps every cell within
        // columns.
        forEachCell({glm::clamp(reach.min, box.min, box.max), glm::clamp(reach.max, box.min, box.max)},
                    [&](int x, int z) {
                        const auto height =
                            HeightOver(triangle, corner + Vec3(x + 0.5f, 0, z + 0.5f) * open.cs);
                        if (!height) return;
                        Column& column = columnAt(x, z);
                        column = {std::min(column.bottom, *height), std::max(column.top, *height)};
                    });
    });
    forEachCell(box, [&](int x, int z) {
        const Column column = columnAt(x, z);
        const rcCompactCell& cell = open.cells[z * open.width + x];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
            const float floor = corner.y + open.spans[i].y * open.ch;
            // For a solid from 0 to 3, with a step of 0.4 and cells 0.1 high, floors between -0.1
            // and 2.6 are closed. That takes in the ground it stands on and leaves its upper side
            // walkable.
            if (floor > column.bottom - open.ch && floor < column.top - stepHeight)
                open.areas[i] = RC_NULL_AREA;
        }
    });
}

/// Recast's stages, from triangles to the polygons that Detour takes.
class Voxels {
public:
    // The climb goes to the nearest cell, but the headroom rounds up so that the agent is not
    // given too little. The defaults make 4 and 20 cells.
    Voxels(const NavigationSettings& settings, const Bounds& bounds)
        : _settings(settings),
          _climb(static_cast<int>(std::round(settings.stepHeight / settings.cellHeight))),
          _headroom(static_cast<int>(std::ceil(settings.agentHeight / settings.cellHeight))) {
        const Int2 size(glm::ceil(XZ(bounds.Size()) / settings.cellSize));
        Require(rcCreateHeightfield(&_context, _field, size.x, size.y, &bounds.min.x, &bounds.max.x,
                                    settings.cellSize, settings.cellHeight));
    }

    // Steep triangles go in too, as they still block the way and take up headroom.
    void Add(const Triangle& triangle, bool walkable) {
        Require(rcRasterizeTriangle(&_context, &triangle.a.x, &triangle.b.x, &triangle.c.x,
                                    walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, _field, _climb));
    }

    /// False when nothing is walkable.
    bool MakePolygons(std::span<const NavigationSource> sources, dtNavMesh& mesh) {
        rcFilterLowHangingWalkableObstacles(&_context, _climb, _field);
        rcFilterLedgeSpans(&_context, _headroom, _climb, _field);
        rcFilterWalkableLowHeightSpans(&_context, _headroom, _field);
        rcCompactHeightfield open;
        Require(rcBuildCompactHeightfield(&_context, _headroom, _climb, _field, open));
        if (open.spanCount == 0) return false;
        // Closing comes before the erosion, so the agent's radius is also kept from the edges of
        // what was closed.
        for (const NavigationSource& source : sources) {
            if (source.isSolid && source.mesh) CloseInside(source, _settings.stepHeight, open);
        }
        // Keeps the agent's centre its radius away from walls and edges: 0.5 with cells of 0.25 is
        // 2 cells.
        Require(rcErodeWalkableArea(&_context, static_cast<int>(std::ceil(_settings.agentRadius / open.cs)),
                                    open));
        Require(rcBuildDistanceField(&_context, open));
        Require(rcBuildRegions(&_context, open, 0, SmallestRegion, MergedRegion));
        rcContourSet outlines;
        Require(rcBuildContours(&_context, open, OutlineError, LongestEdge, outlines));
        if (outlines.nconts == 0) return false;
        rcPolyMesh polygons;
        Require(rcBuildPolyMesh(&_context, outlines, DT_VERTS_PER_POLYGON, polygons));
        const std::unique_ptr<rcPolyMeshDetail, void (*)(rcPolyMeshDetail*)> detail(rcAllocPolyMeshDetail(),
                                                                                    rcFreePolyMeshDetail);
        Require(rcBuildPolyMeshDetail(&_context, polygons, open, DetailSpacing * open.cs, open.ch, *detail));
        Load(polygons, *detail, mesh);
        return true;
    }

private:
    void Load(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, dtNavMesh& mesh) const {
        // Detour's default filter refuses a polygon without flags.
        std::fill_n(polygons.flags, polygons.npolys, 1);
        dtNavMeshCreateParams params{.verts = polygons.verts,
                                     .vertCount = polygons.nverts,
                                     .polys = polygons.polys,
                                     .polyFlags = polygons.flags,
                                     .polyAreas = polygons.areas,
                                     .polyCount = polygons.npolys,
                                     .nvp = polygons.nvp,
                                     .detailMeshes = detail.meshes,
                                     .detailVerts = detail.verts,
                                     .detailVertsCount = detail.nverts,
                                     .detailTris = detail.tris,
                                     .detailTriCount = detail.ntris,
                                     .walkableHeight = _settings.agentHeight,
                                     .walkableRadius = _settings.agentRadius,
                                     .walkableClimb = _settings.stepHeight,
                                     .cs = polygons.cs,
                                     .ch = polygons.ch,
                                     .buildBvTree = true};
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        unsigned char* bytes = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&params, &bytes, &size));
        // DT_TILE_FREE_DATA makes the mesh the owner of bytes.
        Require(dtStatusSucceed(mesh.init(bytes, size, DT_TILE_FREE_DATA)));
    }

    NavigationSettings _settings;
    int _climb;
    int _headroom;
    rcContext _context{false};
    rcHeightfield _field;
};

}  // namespace

// The extra square in _squareCount takes points on the far edge: 66 units give 33 + 1 squares, and
// the far edge has index 33. By default the height tolerance is 0.4 + 2 * 0.1 = 0.6.
WalkableMesh::WalkableMesh(const NavigationSettings& settings, std::span<const NavigationSource> sources,
                           const Bounds& bounds)
    : _bounds(bounds),
      _heightTolerance(settings.stepHeight + 2 * settings.cellHeight),
      _squareCount(Int2(XZ(bounds.Size()) / SquareSide) + 1),
      _groundBySquare(_squareCount.x * _squareCount.y) {
    Voxels voxels(settings, bounds);
    // The least upward part of a walkable unit normal, about 0.71 for 45 degrees. A triangle
    // without area has a zero normal and fails for any limit under 90.
    const float groundNormalY = std::cos(Radians(settings.slopeLimit));
    for (const NavigationSource& source : sources) {
        ForEachTriangle(source, [&](const Triangle& triangle) {
            const bool walkable =
                Normalized(Cross(triangle.b - triangle.a, triangle.c - triangle.a)).y >= groundNormalY;
            voxels.Add(triangle, walkable);
            if (walkable) AddGround(triangle);
        });
    }
    // _isEmpty keeps Nearest away from a query that was not initialised.
    _isEmpty = !voxels.MakePolygons(sources, _polygons);
    if (!_isEmpty) Require(dtStatusSucceed(_query.init(&_polygons, SearchNodes)));
}

Int2 WalkableMesh::SquareAt(Vec3 point) const {
    return Int2(XZ(glm::clamp(point, _bounds.min, _bounds.max) - _bounds.min) / SquareSide);
}

void WalkableMesh::AddGround(const Triangle& triangle) {
    const Vec3 corners[] = {triangle.a, triangle.b, triangle.c};
    const Bounds box = Bounds::Of(corners);
    const Int2 first = SquareAt(box.min);
    const Int2 last = SquareAt(box.max);
    for (int z = first.y; z <= last.y; ++z) {
        // The size is the index that the triangle gets below, so the push into _ground must come
        // after this loop.
        for (int x = first.x; x <= last.x; ++x)
            _groundBySquare[z * _squareCount.x + x].push_back(_ground.size());
    }
    _ground.push_back(triangle);
}

// Takes the highest ground within the tolerance, which leaves out other storeys: from 3.1 with
// 0.6, grounds at 0, 3 and 3.3 give 3.3. An empty optional compares below any height, and without
// a match the point keeps its own.
Vec3 WalkableMesh::OnGround(Vec3 point) const {
    const Int2 square = SquareAt(point);
    std::optional<float> highest;
    for (const std::uint32_t index : _groundBySquare[square.y * _squareCount.x + square.x]) {
        const std::optional<float> height = HeightOver(_ground[index], point);
        if (height && std::abs(*height - point.y) <= _heightTolerance) highest = std::max(highest, height);
    }
    return WithY(point, highest.value_or(point.y));
}

std::optional<WalkableMesh::Spot> WalkableMesh::Nearest(Vec3 point, float radius) const {
    // Detour's height may differ from the real ground, so the search reaches further up and down,
    // and the last line holds the corrected point to radius.
    const Vec3 reach(radius, radius + _heightTolerance, radius);
    if (_isEmpty || !_bounds.Intersects({point - reach, point + reach})) return std::nullopt;
    dtPolyRef polygon = 0;
    Vec3 nearest;
    _query.findNearestPoly(&point.x, &reach.x, &_filter, &polygon, &nearest.x);
    if (polygon == 0) return std::nullopt;
    nearest = OnGround(nearest);
    return Distance(nearest, point) <= radius ? std::optional(Spot{polygon, nearest}) : std::nullopt;
}

}  // namespace pelmora
