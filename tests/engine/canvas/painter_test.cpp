/*
 * Paints small canvases without a window and inspects the resulting draw list: its batches,
 * vertices and atlas patches. Each test changes the tree under the root, calls Paint and reads the
 * list, while the painter keeps its atlas from one Paint to the next.
 */
#include <gtest/gtest.h>

#include "engine/canvas/drawing/canvas_painter.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"
#include "tests/engine/support/busy_hud.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

class Painting : public testing::Test {
protected:
    const UiDrawList& Paint() { return painter.Paint(HeadlessScreenSize); }

    static Ref<Texture> Blank(Int2 size) {
        return Texture::Create("Blank", size, std::vector<Color32>(size.x * size.y));
    }

    // Members are built in this order, so the engine is running before the canvas is created.
    TestEngine engine;
    UiRect& root = TestUi::CreateCanvas();
    CanvasPainter painter;
};

TEST_F(Painting, ABusyHudTakesFewDrawsAndPacksItsPicturesOnce) {
    BuildBusyHud(root);
    EXPECT_EQ(Paint().batches.size(), 4u);
    // Taking the patches also clears them, so whatever is found after the second Paint could only
    // come from that one.
    EXPECT_FALSE(painter.TakeAtlasPatches().empty());
    Paint();
    EXPECT_TRUE(painter.TakeAtlasPatches().empty());
}

TEST_F(Painting, AnImageFitsItsRectangle) {
    UiRect& bar = root.CreateChild("Bar", {0, 0}, {0, 0}, {0, 0}, {200, 34});
    UiImage& image = bar.Add<UiImage>();
    image.sprite = Sprite::Create(Blank({64, 64}), SpriteBorder::All(31));
    // The bar is 200 by 34. Keeping the aspect gives a square of 34 starting at (200 - 34) / 2 =
    // 83. Sliced borders need 31 + 31 = 62, which fits the width but not the height, so only their
    // height shrinks, to 17.
    const struct {
        ImageFit fit;
        Rect firstQuad;
    } cases[] = {{ImageFit::Stretch, {{0, 0}, {200, 34}}},
                 {ImageFit::KeepAspect, {{83, 0}, {117, 34}}},
                 {ImageFit::Sliced, {{0, 0}, {31, 17}}}};
    for (const auto& [fit, firstQuad] : cases) {
        image.fit = fit;
        const std::vector<UiVertex>& vertices = Paint().vertices;
        EXPECT_LT(Distance(vertices.at(0).position, firstQuad.min), 0.01f);
        EXPECT_LT(Distance(vertices.at(2).position, firstQuad.max), 0.01f);
    }
    bar.ownSize.x = -10;
    EXPECT_TRUE(Paint().vertices.empty());
}

TEST_F(Painting, GroupsMultiplyTheirAlphaDown) {
    root.Add<UiGroup>().alpha = 0.5f;
    UiRect& panel = root.CreateChild("Panel");
    panel.Add<UiGroup>().alpha = 0.4f;
    panel.CreateChild("Fill").Add<UiImage>();
    // 255 * 0.5 * 0.4 = 51.
    EXPECT_EQ(Paint().vertices.at(0).color.a, 51);
}

TEST_F(Painting, AFullAtlasStartsAfresh) {
    UiImage& image = root.CreateChild("Picture").Add<UiImage>();
    for (int picture = 0; picture < 60; ++picture) {
        image.texture = Blank({256, 256});
        // However many pictures have gone before, the new one must not need a batch with a texture
        // of its own, and it costs exactly one patch.
        ASSERT_EQ(Paint().batches.at(0).texture, nullptr);
        ASSERT_EQ(painter.TakeAtlasPatches().size(), 1u);
    }
}

}  // namespace
}  // namespace pelmora
