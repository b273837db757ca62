/*
 * Runs the post effects on a dark scene with flat cards and checks single pixels in and around
 * them. The fixture's volume holds a profile that the tests fill, and View draws the scene with
 * the effects set at that moment. A card is 80 pixels wide, so its edge lies at Middle + 40:
 * smaller offsets read the card, larger ones the light spread past it.
 */
#include "engine/render/post/post_chain.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/gl/objects.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post/post_volume.h"
#include "engine/render/quality.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

constexpr int Side = 400;
constexpr int Middle = Side / 2;

/// A camera in the dark that looks north, and two cards that it sees in its left and right halves.
class PostChainTest : public testing::Test {
protected:
    PostChainTest() {
        camera.fieldOfView = 90;
        camera.clearMode = ClearMode::Color;
        camera.background = Colors::Black;
        SceneObject::Create("Volume").Add<PostVolume>().profile = profile;
    }

    /// Whatever its distance, it covers 80 pixels a side, centred on column `x` of the middle row.
    static void AddCard(int x, float distance, Color color) {
        const Ref<Material> material = Material::Unlit("Card", nullptr, Blend::Opaque);
        material->color = color;
        SceneObject& card = SceneObject::Create("Card");
        // With a 90 degree view, half the picture at distance d is d wide, or 200 pixels. For x =
        // 80 the offset is -0.6 * d, and a side of 0.4 * d covers 0.4 * 200 = 80 pixels, so the
        // distance cancels out.
        card.SetPosition(Vec3(static_cast<float>(x - Middle) / Middle, 0, 1) * distance);
        card.SetLocalScale(0.4f * distance);
        card.Add<MeshRenderer>(Primitives::Quad(), material);
    }

    Bitmap View() { return Capture::View(camera, Int2(Side)); }

    // Members are built in this order: the engine comes before the camera's scene object, and the
    // profile is ready when the constructor's body hands it to the volume.
    TestEngine engine{{.output = Output::Offscreen, .screenSize = Int2(16)}};
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    Ref<PostProfile> profile = PostProfile::Create("Look");
};

TEST_F(PostChainTest, BloomSpreadsOnlyFromWhatGlows) {
    // The grey of 2 is brighter than white and feeds the bloom. The white card is the control: 6
    // pixels beyond its edge the picture must stay black.
    AddCard(80, 5, Color::Grey(2));
    AddCard(320, 5, Colors::White);
    for (const Bloom& bloom :
         {Bloom{.intensity = 0.7f, .maxIterations = 4, .highQualityFiltering = true},
          Bloom{.intensity = 0.7f, .downscale = BloomDownscale::Quarter, .maxIterations = 3}}) {
        profile->Set(bloom);
        const Bitmap view = View();
        EXPECT_GT(view.At(80, Middle + 46).g, 40);
        EXPECT_GT(view.At(80, Middle + 46).g, view.At(80, Middle + 60).g);
        EXPECT_EQ(view.At(320, Middle + 46).g, 0);
    }
    camera.postEffects = false;
    EXPECT_EQ(View().At(80, Middle + 46).g, 0);
}

// Once the preset has turned bloom off, its programs and copies go after a while, and come back with it.
TEST_F(PostChainTest, WhatNoPictureHasUsedInAWhileGoes) {
    AddCard(80, 5, Color::Grey(2));
    RenderStats stats;
    PostChain chain{stats};
    gl::Target scene, screen;
    scene.Ensure({.size = Int2(64), .color = GL_SRGB8_ALPHA8, .depth = GL_DEPTH_COMPONENT24});
    screen.Ensure({.size = Int2(64)});
    // One Draw followed by one LetIdleGo makes a frame, the unit in which idleness is counted.
    const auto frames = [&](std::uint64_t count) {
        for (std::uint64_t frame = 0; frame < count; ++frame) {
            chain.Draw(camera, scene, screen, false);
            chain.LetIdleGo();
        }
    };
    const Bloom glowing{.intensity = 0.7f, .maxIterations = 4};
    profile->Set(glowing);
    frames(1);
    EXPECT_EQ(chain.ShaderCount(), 3u) << "the glow, the blur and the finish with bloom";
    EXPECT_EQ(chain.TargetCount(), 4u);

    profile->Set(Bloom{.intensity = 0});
    // The finish without bloom joins the three programs, 3 + 1 = 4. Being idle for IdleFrames
    // frames is not yet enough to go; the single frame after that leaves only the plain finish.
    frames(PostChain::IdleFrames);
    EXPECT_EQ(chain.ShaderCount(), 4u) << "kept a while";
    EXPECT_EQ(chain.TargetCount(), 4u);
    frames(1);
    EXPECT_EQ(chain.ShaderCount(), 1u);
    EXPECT_EQ(chain.TargetCount(), 0u);

    profile->Set(glowing);
    frames(1);
    // The three bloom programs are back beside the plain finish, which has been idle for just one
    // frame.
    EXPECT_EQ(chain.ShaderCount(), 4u);
    EXPECT_EQ(chain.TargetCount(), 4u);
    EXPECT_GT(View().At(80, Middle + 46).g, 40) << "the bloom is as before";
}

TEST_F(PostChainTest, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    AddCard(80, 2, Colors::White);
    AddCard(320, 20, Colors::White);
    for (auto [focus, sharp, blurred] : {std::tuple{2.0f, 80, 320}, {20.0f, 320, 80}}) {
        profile->Set(DepthOfField{.focusDistance = focus, .aperture = 1, .focalLength = 85});
        const Bitmap view = View();
        // Offset 38 is 2 pixels inside the edge, where a sharp card is still full white and a
        // blurred one has lost light. Offset 41 is just outside, where only blur can bring any.
        EXPECT_EQ(view.At(sharp, Middle + 38).g, 255) << focus;
        EXPECT_LT(view.At(blurred, Middle + 38).g, 250) << focus;
        EXPECT_GT(view.At(blurred, Middle + 41).g, 40) << focus;
    }
}

TEST_F(PostChainTest, TheToneCurveKeepsBrightColoursSaturatedAndWhitesApart) {
    // The colours are given in linear light and encoded by Srgb. Clipping each channel would make
    // red 2 and green 1 equal; the curve has to keep green at half of red.
    AddCard(60, 5, Color{2, 1, 0.05f}.Srgb());
    AddCard(200, 5, Color::Grey(1.2f).Srgb());
    AddCard(340, 5, Color::Grey(2).Srgb());
    profile->Set(ToneCurve{.shoulder = 0.4f});
    const Bitmap view = View();
    const Color orange = view.At(60, Middle).ToColor().Linear();
    EXPECT_NEAR(orange.g / orange.r, 0.5f, 0.05f);
    EXPECT_LT(view.At(200, Middle).g + 5, view.At(340, Middle).g);
    EXPECT_LT(view.At(340, Middle).g, 255);
}

TEST_F(PostChainTest, WithoutHighDynamicRangeThePictureKeepsItsCurveAndItsBloom) {
    camera.background = Color::Hex(0x304060);
    AddCard(60, 5, Color::Grey(3.6f).Srgb());
    AddCard(200, 5, Color{2, 1, 0.05f}.Srgb());
    AddCard(340, 5, Color::Grey(1.2f).Srgb());
    profile->Set(ToneCurve{.shoulder = 0.4f});
    profile->Set(Bloom{.intensity = 0.7f, .downscale = BloomDownscale::Quarter, .maxIterations = 3});
    const Bitmap high = View();
    Quality().highDynamicRange = false;
    const Bitmap low = View();
    // If the setting changed nothing, the closeness checked below would prove nothing.
    EXPECT_NE(low, high);
    // Column 106 is 6 pixels right of the first card and 270 lies between the other two, so the
    // bloom is compared as well as the curve.
    for (const int x : {60, 106, 200, 270, 340})
        EXPECT_NEAR(low.At(x, Middle).g, high.At(x, Middle).g, 4) << x;
}

TEST_F(PostChainTest, AdjustmentsActEverywhereAndTheVignetteOnlyTowardsTheCorners) {
    camera.background = Color{0, 0.25f, 0}.Srgb();
    profile->Set(ColorAdjustment{.exposure = 1, .saturation = 0});
    profile->Set(Vignette{.intensity = 0.5f});
    const Bitmap view = View();
    const Color centre = view.At(Middle, Middle).ToColor().Linear();
    // One stop doubles green from 0.25 to 0.5. Without saturation each channel takes the
    // luminance, in which green weighs 0.7152, giving 0.358; the vignette halves that to 0.179 in
    // the corner.
    EXPECT_NEAR(centre.r, 0.5f * 0.7152f, 0.01f);
    EXPECT_EQ(centre.r, centre.g);
    EXPECT_NEAR(view.At(0, 0).ToColor().Linear().r, centre.r / 2, 0.01f);
}

}  // namespace
}  // namespace pelmora
