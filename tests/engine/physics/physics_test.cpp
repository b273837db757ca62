/*
 * Tests raycasts against colliders and the movement of the character controller. The ray tests
 * read heights through HeightAt, mostly without stepping the engine, so changes to colliders must
 * count at once. The character tests drive a body over blocks with Walk, which adds gravity, or
 * with bare Move calls, and compare where it ends with geometry worked out from its radius of 0.5.
 */
#include "engine/physics/physics.h"

#include "engine/maths/random.h"
#include "engine/physics/character_controller.h"
#include "tests/engine/support/near.h"
#include "tests/engine/support/obstacles.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

// Lies below the reach of HeightAt's rays, which from 60 end at y = -60, so it cannot be mistaken
// for a hit.
constexpr float Nothing = -100;

float HeightAt(float x, float z, float from = 60) {
    const auto hit = Physics::Raycast({x, from, z}, Axis::Down, 120);
    return hit ? hit->point.y : Nothing;
}

TEST(Rays, HitEveryShapeAsScaledAndPassThroughTheOneTheyStartIn) {
    TestEngine engine;
    AddGround();
    const auto at = [](float x) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Shape");
        object.SetPosition({x, 5, 0});
        // The negative x mirrors the shapes, which must not turn them inside out for a ray.
        object.SetLocalScale({-2, 2, 2});
        return object;
    };
    at(0).Add<BoxCollider>(Vec3(1, 3, 1), Vec3(0, 0.5f, 0));
    at(5).Add<SphereCollider>();
    at(10).Add<CapsuleCollider>();
    at(15).Add<CapsuleCollider>(CapsuleShape{.axis = 2});
    at(20).Add<MeshCollider>(Primitives::Cube());
    // The box's top is 5 + 2 * (0.5 + 1.5) = 9. The sphere has radius 1 and is struck 0.6 off its
    // centre, so 5 + 0.8.
    for (const auto& [x, top] : {std::pair{0.f, 9.f}, {5.6f, 5.8f}, {10, 7}, {15, 6}, {20, 6}}) {
        EXPECT_NEAR(HeightAt(x, 0), top, 1e-3f) << x;
        // This ray starts inside the shape and must go on to the ground.
        EXPECT_NEAR(HeightAt(x, 0, 5), 0, 1e-3f) << x;
    }
    // Inside the sphere's bounding box but 1.27 from its axis, so the ray has to miss it.
    EXPECT_NEAR(HeightAt(5.9f, 0.9f), 0, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 60, 0}, Axis::Down, 50));
}

TEST(Rays, SeeEveryChangeAtOnce) {
    TestEngine engine;
    SceneObject& zone = SceneObject::Create("Zone");
    auto& box = zone.CreateChild("Box").Add<BoxCollider>();
    EXPECT_NEAR(HeightAt(0, 0), 0.5f, 1e-3f);
    zone.SetPosition({64, 1, 0});
    EXPECT_EQ(HeightAt(0, 0), Nothing);
    box.SetEnabled(false);
    // A size set while disabled still updates the bounds and holds once the box is enabled again.
    box.SetSize(Vec3(4));
    EXPECT_EQ(HeightAt(64, 0), Nothing);
    EXPECT_TRUE(IsNear(box.WorldBounds().max, {66, 3, 2}));
    box.SetEnabled(true);
    EXPECT_NEAR(HeightAt(64, 0), 3, 1e-3f);
    box.Object().Clone({0, 0, 0}, {});
    EXPECT_NEAR(HeightAt(0, 0), 2, 1e-3f);
    // Rays pass through triggers.
    box.isTrigger = true;
    EXPECT_EQ(HeightAt(64, 0), Nothing);

    auto& mesh = zone.Add<MeshCollider>(Primitives::Cube());
    EXPECT_NEAR(HeightAt(64, 0), 1.5f, 1e-3f);
    mesh.SetMesh(Primitives::Cylinder());
    EXPECT_NEAR(HeightAt(64, 0), 2, 1e-3f);
    mesh.Destroy();
    EXPECT_EQ(HeightAt(64, 0), Nothing);
}

TEST(Rays, ListAsManyHitsAsTheBufferHolds) {
    TestEngine engine;
    for (const float y : {0, 2, 4}) AddBlock({0, y, 0}, Vec3(1));
    RayHit buffer[4];
    EXPECT_EQ(Physics::RaycastAll({0, 9, 0}, Axis::Down, 20, buffer).size(), 3u);
    EXPECT_EQ(Physics::RaycastAll({0, 9, 0}, Axis::Down, 20, std::span(buffer, 2)).size(), 2u);
}

/// Every case runs against boxes, then against the same boxes as meshes.
struct Character : testing::TestWithParam<bool> {
    Collider& Block(Vec3 center, Vec3 size, Quat rotation = {}) {
        return AddBlock(center, size, rotation, GetParam());
    }

    /// Gives the number of frames that ended off the ground.
    int Walk(Vec3 velocity, int frames) {
        int airborne = 0;
        for (int i = 0; i < frames; ++i) {
            // On the ground a steady -1 presses the body down so that contact is kept; in the air
            // the speed builds up by 20 per second each second. It carries over from one Walk to
            // the next.
            fall = body.IsGrounded() ? -1 : fall - 20.0f / 60;
            body.Move(WithY(velocity, fall) / 60.0f);
            airborne += !body.IsGrounded();
        }
        return airborne;
    }

    // Members are built in this order, and the ground and the body need a running engine.
    TestEngine engine;
    Collider& ground = Block({0, -0.5f, 0}, {64, 1, 64});
    CharacterController& body = SceneObject::Create("Walker").Add<CharacterController>();
    float fall = 0;
};
INSTANTIATE_TEST_SUITE_P(BoxesAndMeshes, Character, testing::Bool());

TEST_P(Character, SlidesAlongAWallOfSeveralPiecesAndRoundItsEnd) {
    // The pieces form one face at x = 1 from z = -1 to 5, so the body slides at x = 0.5 and must
    // not catch on the seams.
    for (const float z : {0, 2, 4}) Block({1.5f, 1, z}, {1, 2, 2});
    EXPECT_EQ(Walk({4, 0, 4}, 60), 0);
    EXPECT_TRUE(IsNear(body.Position(), {0.5f, 0, 4}, 0.02f));
    Walk({4, 0, 4}, 60);
    EXPECT_GT(body.Position().x, 3);
}

TEST_P(Character, ClimbsLowStepsOnly) {
    Block({0, 0.15f, 4}, {4, 0.3f, 4});
    // Its top is 0.5 above the first step, too high to climb, so the body stops 0.5 short of its
    // face at z = 5.
    Block({0, 0.4f, 6}, {4, 0.8f, 2});
    EXPECT_EQ(Walk({0, 0, 4}, 120), 0);
    EXPECT_TRUE(IsNear(body.Position(), {0, 0.3f, 4.5f}, 0.02f));
    EXPECT_EQ(Walk({0, 0, -4}, 60), 0);
    EXPECT_NEAR(body.Position().y, 0, 0.01f);
}

TEST_P(Character, WalksAndRestsOnAGentleSlopeButNotASteepOne) {
    Block({0, 0, 2}, {4, 0.01f, 20}, Euler(-30, 0, 0));
    Block({0, 0, -4}, {4, 0.01f, 20}, Euler(60, 0, 0));
    EXPECT_EQ(Walk({0, 0, 6}, 60), 0);
    const Vec3 onSlope = body.Position();
    // The slope has risen 4 * tan 30 = 2.31 at z = 6, and the round foot touches it off centre,
    // which lifts the body another 0.08.
    EXPECT_TRUE(IsNear(onSlope, {0, 2.39f, 6}, 0.05f));
    Walk({}, 60);
    EXPECT_TRUE(IsNear(body.Position(), onSlope));
    EXPECT_EQ(Walk({0, 0, -6}, 180), 0);
    // The round foot meets the 60 degree slope before its base line at z = -4: 0.25 / sin 60 =
    // 0.29 short of it.
    EXPECT_TRUE(IsNear(body.Position(), {0, 0, -3.71f}, 0.05f));
}

TEST_P(Character, NeverTunnels) {
    Block({0, 1, 5}, {10, 2, 0.02f});
    // One move far longer than the wall is thick, so testing just the end position would miss the
    // wall.
    body.Move({0, 0, 30});
    body.Move({0, 40, 0});
    EXPECT_FALSE(body.IsGrounded());
    body.Move({0, -100, 0});
    EXPECT_TRUE(body.IsGrounded());
    EXPECT_TRUE(IsNear(body.Position(), {0, 0, 4.49f}, 0.01f));
}

TEST_P(Character, StaysInAPenOfSharpCornersAndNeverSticks) {
    // The walls form a triangle with corners of 20, 20 and 140 degrees, their inner faces 1.9 from
    // the origin.
    for (const float yaw : {0, 160, 200}) Block(Yaw(yaw) * Vec3(0, 1.5f, 2), {40, 3, 0.2f}, Yaw(yaw));
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(Walk(Yaw(Random().Range(0, 360)) * Vec3(0, 0, 12), 90), 0);
        // The pen is convex, so the straight way home is free, and 200 moves of 0.1 are more than
        // enough unless the body is stuck.
        for (int frame = 0; frame < 200; ++frame) body.Move(ClampLength(-body.Position(), 0.1f));
        ASSERT_TRUE(IsNear(body.Position(), {}, 0.01f)) << i;
    }
}

TEST_P(Character, ComesOutOfWhatAppearsOnIt) {
    body.Object().SetPosition({0, -0.25f, 0});
    Block({0.8f, 2, 0}, {1, 4, 4});
    body.Move({});
    // An empty move is enough to push it out: up by 0.25 from the ground, and sideways to 0.5 from
    // the block's face at x = 0.3.
    EXPECT_TRUE(IsNear(body.Position(), {-0.2f, 0, 0}, 0.01f));
}

TEST_P(Character, PassesWhatItIgnoresAndStaysPutWhileOff) {
    Block({0, 1, 2}, Vec3(2)).IgnoreCollisionsWith(body);
    body.Move({0, 0, 5});
    // The ray strikes the character itself, whose top is 2 above its feet, so it did pass through
    // the block.
    EXPECT_NEAR(HeightAt(0, 5), 2, 0.01f);
    body.SetEnabled(false);
    body.Move({1, 0, 0});
    EXPECT_TRUE(IsNear(body.Position(), {0, 0, 5}, 0.01f));
}

}  // namespace
}  // namespace pelmora
