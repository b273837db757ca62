/*
 * Renders a canvas offscreen and reads the pixels back to see what was really drawn. Draw takes
 * the picture, and Bands reduces one column of it to a short string of colours. Elements are
 * placed in canvas units while pictures are read in pixels, so at scale 1 a length is divided by
 * four between the two.
 */
#include <gtest/gtest.h>

#include "engine/canvas/pointer/hit_test.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_mask.h"
#include "engine/canvas/ui_text.h"
#include "engine/image/bitmap.h"
#include "engine/render/gl/objects.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "tests/engine/support/test_ui.h"

namespace pelmora {
namespace {

/// A black screen of 270 pixels a side, on which a canvas unit is a quarter of a pixel.
class CanvasDrawing : public testing::Test {
protected:
    static Bitmap Draw(int scale = 1) {
        const gl::Target& screen = Graphics::Get().DrawScreen(scale);
        Bitmap picture(screen.Size());
        // glReadPixels reads the bound framebuffer, bottom row first, so y counts upwards in the
        // picture.
        screen.Bind();
        glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.Pixels().data());
        return picture;
    }

    /// The colours met going up a column, pure ones only: "k" black, "r" red, "w" white.
    static std::string Bands(const Bitmap& picture, int x) {
        std::string bands;
        for (int y = 0; y < picture.Height(); ++y) {
            // Blended pixels at an edge match none of the three and are skipped: black, grey,
            // white gives "kw".
            for (const auto& [name, color] :
                 {std::pair{'k', Color32{}}, {'r', {255, 0, 0}}, {'w', {255, 255, 255}}}) {
                if (picture.At(x, y) == color && !bands.ends_with(name)) bands += name;
            }
        }
        return bands;
    }

    TestEngine engine{{.output = Output::Offscreen, .screenSize = Int2(270)}};
    UiRect& root = TestUi::CreateCanvas();
};

TEST_F(CanvasDrawing, AMaskClipsDrawingAndTaps) {
    // 400 units are 100 pixels, and centred on a screen of 270 they cover 85 to 185.
    UiRect& window = root.CreateBox("Window", {0.5f, 0.5f}, {}, {400, 400});
    UiMask& mask = window.Add<UiMask>();
    const Color32 orange{255, 128, 0};
    // The fill reaches past the window on all sides, so what stops at 85 is the work of the mask.
    window.CreateChild("Fill", {-1, -1}, {2, 2}).Add<UiImage>().color = orange.ToColor();
    Bitmap picture = Draw();
    EXPECT_EQ(picture.At(85, 85), orange);
    EXPECT_EQ(picture.At(84, 135), Color32());
    EXPECT_TRUE(HitTest({86, 135}));
    EXPECT_FALSE(HitTest({84, 135}));

    mask.shape = Sprite::Create(Texture::Paint(
        "Corner", {64, 64}, [](Vec2 uv) { return Color::Grey(1, uv.x > 0.5f && uv.y > 0.5f); }));
    // At scale 2 the window covers 170 to 370. The shape is opaque only in its upper right
    // quarter, from 270 on, so (320, 320) shows, (320, 220) lies below the quarter and (380, 320)
    // outside the window.
    picture = Draw(2);
    EXPECT_EQ(picture.At(320, 320), orange);
    EXPECT_EQ(picture.At(320, 220), Color32());
    EXPECT_EQ(picture.At(380, 320), Color32());
}

TEST_F(CanvasDrawing, PicturesStandUprightInTheAtlasOrOutOfIt) {
    UiImage& image = root.CreateChild("Picture").Add<UiImage>();
    for (const int side : {16, 300}) {
        image.texture = Texture::Paint("Flag", Int2(side), [](Vec2 uv) {
            return uv.y < 0.5f ? Color{1, 0, 0} : Colors::White;
        });
        // Red lies below white, and no "k" appears because the picture fills the whole column.
        EXPECT_EQ(Bands(Draw(), 135), "rw") << side;
    }
}

TEST_F(CanvasDrawing, PicturesKeepTheirPlaceAsTheAtlasGrows) {
    const auto flag = [](int side, Color top) {
        return Texture::Paint("Flag", Int2(side), [=](Vec2 uv) {
            return uv.y < 0.5f ? Color{1, 0, 0} : top;
        });
    };
    UiImage& image = root.CreateChild("Picture").Add<UiImage>();
    const Ref<Texture> first = flag(16, Colors::White);
    image.texture = first;
    ASSERT_EQ(Bands(Draw(), 135), "rw");
    // Eight to a shelf of the atlas, so that forty fill over a thousand rows of it.
    for (int count = 0; count < 40; ++count) {
        // The top colour alternates, so a picture left over from the round before would be
        // noticed.
        image.texture = flag(250, count % 2 ? Colors::White : Colors::Black);
        EXPECT_EQ(Bands(Draw(), 135), count % 2 ? "rw" : "rk") << count;
    }
    image.texture = first;
    EXPECT_EQ(Bands(Draw(), 135), "rw");
}

TEST_F(CanvasDrawing, AnAccentedCapitalIsDrawnWholeAtEverySize) {
    // The box is only 20 units high, far less than letters of 200 or 800, and must not cut them.
    UiText& label = root.CreateBox("Label", {0.5f, 0.5f}, {}, {900, 20}).Add<UiText>();
    label.text = "É";
    for (const int size : {200, 800}) {
        label.style = {.size = size, .alignment = TextAlign::Center};
        // Removes the outline of the round before, so that the plain letter is looked at first.
        label.effects.clear();
        EXPECT_EQ(Bands(Draw(), 137), "kwkwkwkwk") << "three bars and the accent, at " << size;
        label.AddOutline({1, 0, 0}, {16, -16});
        const std::string bands = Bands(Draw(), 137);
        // Only the two ends are compared, since outlines can fill the gaps between the bars.
        EXPECT_TRUE(bands.starts_with("krwr") && bands.ends_with("rwrk")) << bands;
    }
}

}  // namespace
}  // namespace pelmora
