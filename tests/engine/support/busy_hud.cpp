/*
 * Fills a root rectangle with a fixed set of widgets whose colours and texts differ from chip to
 * chip. The discs are painted in code, so no image files are needed. The masked map is added after
 * fifteen chips, so that chips stand on both sides of it among the root's children.
 */
#include "tests/engine/support/busy_hud.h"

#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_mask.h"
#include "engine/canvas/ui_text.h"
#include "engine/render/sprite.h"

namespace pelmora {

namespace {

Ref<Sprite> Disc(Color color) {
    // At 128 pixels a side, alpha is 64 minus the distance from the centre in pixels: 1 at 63
    // pixels and 0 at 64, a soft edge one pixel wide. The border of 63 leaves two pixels in the
    // middle to stretch.
    const auto paint = [=](Vec2 uv) { return color.WithAlpha(64 - 128 * Distance(uv, Vec2(0.5f))); };
    return Sprite::Create(Texture::Paint("Disc", {128, 128}, paint), SpriteBorder::All(63));
}

void AddChip(UiRect& root, int index) {
    // Three chips to a row: index 4 falls in column 1 of row 1, at 540, 210.
    UiRect& chip =
        root.CreateBox("Chip", {0, 0}, Vec2(190 + index % 3 * 350, 80 + index / 3 * 130), {320, 100});
    UiImage& image = chip.Add<UiImage>();
    image.sprite = Disc({0.9f, index / 30.0f, 0.2f});
    image.fit = ImageFit::Sliced;
    image.borderPixelsPerUnit = 1.4f;

    UiText& label = chip.CreateChild("Label").Add<UiText>();
    label.text = "Épices : " + std::to_string(index * 37);
    label.style = {.size = 40, .alignment = TextAlign::Center};
    label.AddOutline({0.22f, 0.13f, 0.08f, 0.85f}, {3, -3});
}

void AddMap(UiRect& root) {
    UiRect& map = root.CreateBox("Map", {1, 1}, {-230, -230}, {400, 400});
    map.Add<UiMask>().shape = Disc(Colors::White);
    map.CreateChild("Photo").Add<UiImage>().texture = Texture::Paint("Photo", {512, 512}, [](Vec2 uv) {
        return Color{uv.x, 0.6f, uv.y};
    });
    map.CreateBox("Dot", {0.5f, 0.5f}, {}, {22, 22}).Add<UiImage>().sprite = Disc(Colors::White);
}

}  // namespace

void BuildBusyHud(UiRect& root) {
    for (int index = 0; index < 30; ++index) {
        if (index == 15) AddMap(root);
        AddChip(root, index);
    }
}

}  // namespace pelmora
