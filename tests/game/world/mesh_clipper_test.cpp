/*
 * Checks how a mesh is cut to a rectangle or a convex outline on the ground, with results that can
 * be worked out by hand. The bounds are in world space and the mesh comes with a matrix, while the
 * cut vertices stay in the mesh's own space. Small triangles are clipped and then compared by
 * count and signed area, which catches lost pieces and flipped faces alike. Input that leaves
 * nothing to keep gives a null mesh, so a result is tested before it is used.
 */
#include "game/world/fitting/mesh_clipper.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr GroundBounds Square10{0, 10, 0, 10};
const Mat4 InPlace(1);

Ref<Mesh> FlatTriangle(Vec2 a, Vec2 b, Vec2 c) {
    return Mesh::Create(
        "Dalle", {.positions = {AtHeight(a, 0), AtHeight(b, 0), AtHeight(c, 0)}, .submeshes = {{0, 1, 2}}});
}

/// Seen from above; negative for triangles that face down.
float Area(const Mesh& mesh) {
    // Half the cross product's height is a triangle's signed area. For (0, 1), (2, 3), (2, 1) it
    // is (2 * 2 - 2 * 0) / 2 = 2, which is positive and so faces up.
    float area = 0;
    const auto& at = mesh.Data().positions;
    for (const auto& list : mesh.Data().submeshes) {
        for (std::size_t i = 0; i < list.size(); i += 3)
            area += Cross(at[list[i + 1]] - at[list[i]], at[list[i + 2]] - at[list[i]]).y / 2;
    }
    return area;
}

TEST(MeshClipper, KeepsThePartInsideTheRectangleFacingTheSameWay) {
    // One corner out: the triangle of area 8 loses 2 beyond x = 10, and the four-sided rest needs
    // two triangles. Over a corner: 18 loses 2 on each of two sides, which leaves 14 in a
    // five-sided piece of three triangles.
    const struct {
        const char* what;
        Vec2 a, b, c;
        std::size_t triangles;
        float area;
    } cases[] = {{"a corner on the edge", {0, 1}, {2, 3}, {2, 1}, 1, 2},
                 {"one corner out", {8, 2}, {8, 6}, {12, 2}, 2, 6},
                 {"two corners out", {8, 2}, {12, 6}, {12, 2}, 1, 2},
                 {"over a corner", {6, 6}, {6, 12}, {12, 6}, 3, 14}};
    for (const auto& test : cases) {
        const Ref<Mesh> cut = MeshClipper::Clip(FlatTriangle(test.a, test.b, test.c), InPlace, Square10);
        ASSERT_TRUE(cut) << test.what;
        EXPECT_EQ(cut->Name(), "Dalle_zone");
        EXPECT_EQ(cut->Data().TriangleCount(), test.triangles) << test.what;
        EXPECT_NEAR(Area(*cut), test.area, 1e-4f) << test.what;
        // The source has no normals, so the cut must not make up any.
        EXPECT_TRUE(cut->Data().normals.empty());
    }
}

TEST(MeshClipper, CutsInWorldSpaceAndCarriesEveryChannel) {
    const auto source = Mesh::Create("Dalle", {.positions = {{0, 0, 0}, {4, 0, 4}, {4, 0, 0}},
                                               .normals = {Axis::Up, Axis::Right, Axis::Right},
                                               .tangents = {{0, 0, 0, 1}, {1, 0, 0, -1}, {1, 0, 0, -1}},
                                               .uvs = {{0, 0}, {1, 1}, {1, 0}},
                                               .colors = {Colors::Black, Colors::White, Colors::White},
                                               .submeshes = {{0, 1, 2}}});
    // Moved by 8, the triangle spans 8 to 12 in the world and is cut at 10, which is 2 in its own
    // space, halfway along.
    const MeshData cut = MeshClipper::Clip(source, PoseMatrix({8, 0, 0}), Square10)->Data();
    // Vertex 0 is the crossing on the edge that closes the triangle, from the third corner to the
    // first, so each channel below is the middle of those two.
    ASSERT_EQ(cut.positions[0], Vec3(2, 0, 0));
    EXPECT_NEAR(Distance(cut.normals[0], Normalized(Vec3(1, 1, 0))), 0, 1e-6f);
    // The tangent is a plain average, sign included: 1 and -1 give 0. Only the normal is brought
    // back to length 1.
    EXPECT_EQ(cut.tangents[0], Vec4(0.5f, 0, 0, 0));
    EXPECT_EQ(cut.uvs[0], Vec2(0.5f, 0));
    EXPECT_EQ(cut.colors[0], Color::Grey(0.5f));
}

TEST(MeshClipper, UncutTrianglesShareTheirVerticesAndKeepTheirSlot) {
    const auto source = Mesh::Create(
        "Dalle",
        {.positions = {{20, 0, 0}, {20, 0, 1}, {21, 0, 0}, {1, 0, 1}, {1, 0, 2}, {2, 0, 1}, {2, 0, 2}},
         .submeshes = {{0, 1, 2}, {3, 4, 5, 5, 4, 6}}});
    const MeshData cut = MeshClipper::Clip(source, InPlace, Square10)->Data();
    EXPECT_EQ(cut.positions.size(), 4u);
    // The first triangle lies outside, but its submesh stays as an empty list, or the second would
    // move to another material slot. Vertices 3 to 6 are renumbered 0 to 3.
    EXPECT_EQ(cut.submeshes, (std::vector<std::vector<std::uint32_t>>{{}, {0, 1, 2, 2, 1, 3}}));
}

TEST(MeshClipper, CutsToAConvexOutlineOrGivesNothing) {
    const Ref<Mesh> ground = FlatTriangle({-50, -50}, {0, 50}, {50, -50});
    // The repeated point makes an edge of no length, which must not spoil the cut. The diagonals
    // are 8 and 8, so the area is 8 * 8 / 2 = 32.
    const std::vector<GroundPoint> diamond{{0, -4}, {4, 0}, {4, 0}, {0, 4}, {-4, 0}};
    const Ref<Mesh> cut = MeshClipper::ClipConvex(ground, InPlace, diamond);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Name(), "Dalle_ile");
    EXPECT_NEAR(Area(*cut), 32, 1e-3f);

    // The outline's winding matters: the same points in reverse order enclose nothing.
    EXPECT_FALSE(MeshClipper::ClipConvex(ground, InPlace, std::vector(diamond.rbegin(), diamond.rend())));
    EXPECT_FALSE(MeshClipper::ClipConvex(ground, InPlace, std::span(diamond).first(2)));
    EXPECT_FALSE(MeshClipper::ClipConvex(ground, PoseMatrix({100, 0, 0}), diamond));
    EXPECT_FALSE(MeshClipper::ClipConvex(nullptr, InPlace, diamond));
    // Comes last because it changes the ground mesh that the checks above share.
    ground->readable = false;
    EXPECT_FALSE(MeshClipper::ClipConvex(ground, InPlace, diamond));
}

}  // namespace
}  // namespace pelmora
