/*
 * Pins down the maths helpers with hand-worked numbers. The cases are independent and lean on the
 * degenerate inputs: opposite directions, a zero vector, a zero time step, a ray that starts
 * inside its box.
 */
#include "engine/geometry/mesh.h"
#include "engine/maths/random.h"
#include "tests/engine/support/near.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

TEST(Rotation, FollowsTheWorldsConventions) {
    EXPECT_TRUE(IsNear(Yaw(90) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * Axis::Forward, Axis::Down));
    // Right goes to Up about z, Up to Forward about x, and Forward back to Right about y; another
    // order ends elsewhere.
    EXPECT_TRUE(IsNear(Euler(90, 90, 90) * Axis::Right, Axis::Right));  // z first, y last
    EXPECT_NEAR(AngleBetween(RotateTowards({}, Yaw(170), 30), Yaw(30)), 0, 1e-3f);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Rotation, LookRotationCopesWithAnyDirection) {
    // Up and Down are parallel to the usual up axis, and opposite vectors have a zero cross
    // product, so neither case gets its axis from one.
    for (const Vec3 forward : {Vec3{1, 2, -3}, Axis::Back, Axis::Up, Axis::Down}) {
        EXPECT_TRUE(IsNear(LookRotation(forward) * Axis::Forward, Normalized(forward)));
        EXPECT_TRUE(IsNear(FromToRotation(forward, -forward) * forward, -forward));
    }
    EXPECT_EQ(LookRotation({}), Quat());
}

TEST(SmoothDamp, ArrivesWithoutPassingAndRestsAtDeltaZero) {
    // The high starting speed carries on into the loop, where it would overshoot 1 if nothing held
    // it back.
    float velocity = 100;
    EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.15f, 0), 0);
    EXPECT_EQ(velocity, 100);
    float value = 0;
    for (int frame = 0; frame < 10; ++frame)
        EXPECT_LE(value = SmoothDamp(value, 1, velocity, 0.15f, 0.1f), 1);
    EXPECT_NEAR(value, 1, 1e-3f);
}

TEST(Bounds, RaysEnterMissOrStartInside) {
    const Bounds box = Bounds::Around({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(box.RayDistance({}, Axis::Forward), 4);
    // A start inside gives the entry face behind the ray, here y = -1, as a negative distance.
    EXPECT_EQ(box.RayDistance({0, 0, 5}, Axis::Up), -1);
    EXPECT_FALSE(box.RayDistance({}, Axis::Back) || box.RayDistance({2, 0, 0}, Axis::Forward));
    // Scaling comes first: z from 4 to 6 becomes 8 to 12, which the turn lays along x.
    EXPECT_TRUE(IsNear(box.Transformed(PoseMatrix({}, Yaw(90), {1, 1, 2})).max, {12, 1, 1}));
}

TEST(Random, IsEvenlySpreadAndRepeatsForASeed) {
    RandomStream stream(7);
    EXPECT_EQ(stream.Bits(), RandomStream(7).Bits());
    int nearCentre = 0;
    // Half the radius holds a quarter of the area, so about 1000 of 4000 points.
    for (int i = 0; i < 4000; ++i) nearCentre += Length(stream.InUnitDisc()) < 0.5f;
    EXPECT_NEAR(nearCentre, 1000, 100);
    EXPECT_NE(Noise(3, 0), Noise(3, 0.5f));
}

TEST(Mesh, PrimitivesFaceOutwardsAndBadArraysAreRefused) {
    TestEngine engine;
    for (const auto& mesh :
         {Primitives::Cube(), Primitives::Sphere(), Primitives::Cylinder(), Primitives::Quad()}) {
        MeshData wound = mesh->Data();
        // Normals recomputed from the triangles' winding oppose the stored ones if a primitive is
        // wound inside out.
        wound.ComputeNormals();
        float agreement = 0;
        for (std::size_t i = 0; i < wound.normals.size(); ++i)
            agreement += Dot(wound.normals[i], mesh->Data().normals[i]);
        EXPECT_GT(agreement / wound.normals.size(), 0.9f) << mesh->Name();
    }
    // Index 1 points past the single vertex.
    EXPECT_THROW(Mesh("torn", {.positions = {Vec3()}, .submeshes = {{0, 0, 1}}}), std::invalid_argument);
}

}  // namespace pelmora
