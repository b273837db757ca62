/*
 * Builds the four unit shapes out of one tool, a grid of cells bent into place by a function from
 * texture coordinates to a position and a normal. A cube is six such sheets, a cylinder three, a
 * sphere and a quad one. The meshes are made together and shared, so callers get references to the
 * same geometry.
 */
#include "engine/geometry/mesh.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

constexpr int RoundSegments = 20;

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

/// Adds a sheet of cells. Seen from its front, u runs to the right and v upwards.
void AddSheet(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, auto pointAt) {
    // Indices count from here, so several sheets can go into one mesh and one submesh.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    mesh.submeshes.resize(1);
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const SurfacePoint point = pointAt(uv);
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            // The last row and column add vertices but start no cell.
            if (row == rows || column == columns) continue;
            const std::uint32_t low = first + row * (columns + 1) + column;
            const std::uint32_t high = low + columns + 1;
            // Both triangles run clockwise from the front. In a sheet of one cell they are 0, 2, 3
            // and 0, 3, 1.
            mesh.submeshes[0].insert(mesh.submeshes[0].end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal) {
    // `up` must not be parallel to the normal, or the cross product below would be zero. For a
    // normal of -z, `right` comes out as +x.
    const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
    const Vec3 right = Cross(normal, up);
    AddSheet(mesh, 1, 1, [&](Vec2 uv) {
        return SurfacePoint{center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal};
    });
}

Vec3 Outward(float turn) {
    return {std::cos(turn * TwoPi), 0, std::sin(turn * TwoPi)};
}

MeshData CubeData() {
    MeshData mesh;
    for (const Vec3 normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // Faces share no vertices, 24 in all, so each keeps its flat normal at the corners.
        AddSquare(mesh, normal * 0.5f, normal);
    }
    return mesh;
}

MeshData SphereData() {
    MeshData mesh;
    AddSheet(mesh, RoundSegments, RoundSegments / 2, [](Vec2 uv) {
        // v climbs from the bottom pole at 0 through the equator at 0.5 to the top pole at 1. The
        // columns at u = 0 and u = 1 coincide but keep separate texture coordinates.
        const Vec3 normal = Outward(uv.x) * std::sin(uv.y * Pi) - Axis::Up * std::cos(uv.y * Pi);
        return SurfacePoint{normal * 0.5f, normal};
    });
    return mesh;
}

MeshData CylinderData() {
    MeshData mesh;
    AddSheet(mesh, RoundSegments, 1, [](Vec2 uv) {
        return SurfacePoint{WithY(Outward(uv.x) * 0.5f, 2 * uv.y - 1), Outward(uv.x)};
    });
    // The bottom cap runs from its centre out to the rim, the top one from the rim in. This
    // reversal makes both face outwards with the same winding.
    AddSheet(mesh, RoundSegments, 1, [](Vec2 uv) {
        return SurfacePoint{WithY(Outward(uv.x) * 0.5f * uv.y, -1), Axis::Down};
    });
    AddSheet(mesh, RoundSegments, 1, [](Vec2 uv) {
        return SurfacePoint{WithY(Outward(uv.x) * 0.5f * (1 - uv.y), 1), Axis::Up};
    });
    return mesh;
}

MeshData QuadData() {
    MeshData mesh;
    AddSquare(mesh, {}, Axis::Back);
    return mesh;
}

struct SharedPrimitives {
    Ref<Mesh> cube = Mesh::Create("Cube", CubeData());
    Ref<Mesh> sphere = Mesh::Create("Sphere", SphereData());
    Ref<Mesh> cylinder = Mesh::Create("Cylinder", CylinderData());
    Ref<Mesh> quad = Mesh::Create("Quad", QuadData());
};

}  // namespace

Ref<Mesh> Primitives::Cube() {
    return PerRun<SharedPrimitives>().cube;
}

Ref<Mesh> Primitives::Sphere() {
    return PerRun<SharedPrimitives>().sphere;
}

Ref<Mesh> Primitives::Cylinder() {
    return PerRun<SharedPrimitives>().cylinder;
}

Ref<Mesh> Primitives::Quad() {
    return PerRun<SharedPrimitives>().quad;
}

}  // namespace pelmora
