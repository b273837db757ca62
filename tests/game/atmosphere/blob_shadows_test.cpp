/*
 * Draws the round spots under objects by a direct call and reads them back from the render scene's
 * queue, so no picture is needed. Followed and pinned spots are registered through static
 * BlobShadows calls, then drawn for the main camera, which is why the drawing tests mark one as
 * main first. The tests tell apart what is registered, read by the count, and what is drawn, read
 * from the queue: an entry can stay registered and yet draw nothing.
 */
#include "game/atmosphere/quality/blob_shadows.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/named_assets.h"
#include "engine/render/render_scene.h"
#include "game/atmosphere/quality/quality_presets.h"
#include "tests/game/support/arena.h"

namespace pelmora {
namespace {

/// Each drawn spot, as its position and its diameter.
std::vector<Vec4> DrawnSpots() {
    // A new frame is begun before each draw, so that the list holds what this one call queued and
    // a test can compare several draws.
    RenderScene& scene = RenderScene::Get();
    scene.BeginFrame();
    BlobShadows::Draw(Camera::Main());
    std::vector<Vec4> spots;
    for (const RenderScene::QueuedDraw& queued : scene.QueuedDraws()) {
        // The last column of a pose is its translation and the x of its first column its width, so
        // a spot 2 wide at (1, 0.04, 1) reads as (1, 0.04, 1, 2).
        for (const Mat4& pose : scene.PosesOf(queued)) spots.emplace_back(Vec3(pose[3]), pose[0].x);
    }
    return spots;
}

TEST(BlobShadows, SpotsFollowOrStayPutAndGoWithTheirOwners) {
    TestEngine engine;
    NamedAssets<Material>::Register("BlobShadow", [] { return Material::Unlit("BlobShadow"); });
    SceneObject::Create("Camera").Add<Camera>().isMain = true;
    SceneObject& walker = SceneObject::Create("Walker");
    SceneObject& tree = SceneObject::Create("Tree");
    Renderer& crown = tree.Add<MeshRenderer>();
    BlobShadows::Follow(walker, 2);
    BlobShadows::Pin(crown, {5, 0, 0}, 3);
    BlobShadows::Pin(crown, {9, 0, 0}, 1);
    // A pin belongs to the renderer it was given, so it does not make the renderer's object count
    // as registered.
    EXPECT_FALSE(BlobShadows::IsRegistered(tree));

    // Both owners move, but the pin stays at x = 5 while the followed spot goes to x = 1. The
    // crown's second pin, at x = 9, is not among the spots drawn.
    walker.SetPosition({1, 0, 1});
    tree.SetPosition({7, 0, 7});
    EXPECT_THAT(DrawnSpots(), testing::UnorderedElementsAre(Vec4(1, 0.04f, 1, 2), Vec4(5, 0.04f, 0, 3)));

    // The walker still exists but stands 61 from the camera, so it draws nothing and yet remains
    // in the count once the pins are cleared.
    walker.SetPosition({61, 0, 0});
    tree.DestroyNow();
    EXPECT_THAT(DrawnSpots(), testing::IsEmpty());
    BlobShadows::ClearPins();
    EXPECT_EQ(BlobShadows::Count(), 1u);
}

TEST(BlobShadows, APinnedSpotGoesWhileTheWorldTakesItsDecorAway) {
    TestEngine engine;
    NamedAssets<Material>::Register("BlobShadow", [] { return Material::Unlit("BlobShadow"); });
    SceneObject::Create("Camera").Add<Camera>().isMain = true;
    SceneObject& zone = SceneObject::Create("Zone");
    SceneObject& prop = zone.CreateChild("Sucette");
    Renderer& renderer = prop.Add<MeshRenderer>();
    BlobShadows::Pin(renderer, {3, 0, 4}, 2);
    const auto removals = {
        std::pair<const char*, std::function<void(bool)>>{"its renderer switched off",
                                                          [&](bool on) { renderer.SetEnabled(on); }},
        {"its object put away", [&](bool on) { prop.SetActive(on); }},
        {"its zone put away", [&](bool on) { zone.SetActive(on); }},
    };
    // Each removal is undone before the next is tried, so the spot must come back at the same
    // place and size every time.
    for (const auto& [removal, apply] : removals) {
        apply(false);
        EXPECT_THAT(DrawnSpots(), testing::IsEmpty()) << removal;
        apply(true);
        EXPECT_THAT(DrawnSpots(), testing::ElementsAre(Vec4(3, 0.04f, 4, 2))) << removal;
    }
    renderer.Destroy();
    engine.Step();
    EXPECT_THAT(DrawnSpots(), testing::IsEmpty()) << "its renderer alone gone, the object left";
}

TEST(BlobShadows, AMonsterGetsOneOnALightPresetAndAMissingMaterialIsReportedOnce) {
    Arena arena({.chefAttacks = false});
    const Handle<EnemyBrain> monster = arena.Spawn({}, {20, 0, 0});
    arena.Step();
    EXPECT_EQ(BlobShadows::Count(), 0u);

    QualityPresets::Apply(QualityPreset::Aggressive);
    // The second pass must neither register the monster again nor repeat the report. The material
    // is not registered here, so the entry counts but nothing is drawn.
    for (int i = 0; i < 2; ++i) {
        monster->ApplyTier();
        EXPECT_THAT(DrawnSpots(), testing::IsEmpty());
    }
    EXPECT_EQ(BlobShadows::Count(), 1u);
    EXPECT_THAT(arena.TakeProblems(), testing::ElementsAre(testing::HasSubstr("BlobShadow introuvable")));
}

}  // namespace
}  // namespace pelmora
