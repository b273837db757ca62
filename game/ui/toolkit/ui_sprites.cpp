/*
 * Paints rounded, vertically shaded sprites and keeps them in one map for the run, together with
 * those that other code makes through Kept. The public functions turn colours into a key and a
 * Look, Get passes both on, and Kept paints through Make and Pixel only when the key has no sprite
 * yet.
 */
#include "game/ui/toolkit/ui_sprites.h"

#include <map>

#include <fmt/core.h>

#include "engine/runtime/per_run.h"
#include "game/ui/toolkit/sprite_painting.h"
#include "game/ui/toolkit/ui_theme.h"

namespace pelmora::UiSprites {

namespace {

// In pixels.
constexpr int Size = 128;
constexpr float Radius = 34;
constexpr float Rim = 6;
// Larger than Radius, so the curved corners stay in the unstretched parts; the 48 pixels between
// the borders stretch.
constexpr float SliceBorder = 40;

struct Look {
    Color top;
    Color bottom;
    Color rim;        ///< Its alpha is how strongly it shows.
    float gloss = 0;  ///< How far the upper part moves towards white.
};

/// The gloss grows between these fractions of the height, and keeps this many pixels from the edge.
constexpr float GlossStart = 0.58f;
constexpr float GlossFull = 0.9f;
constexpr float GlossMargin = 8;

struct Cache {
    std::map<std::string, Ref<Sprite>> sprites;
};

// Colours that round to the same four bytes share one key and so one sprite.
std::string KeyOf(Color color) {
    const Color32 bytes = Color32::From(color);
    return fmt::format("RGBA({}, {}, {}, {})", bytes.r, bytes.g, bytes.b, bytes.a);
}

/// Negative inside.
float DistanceToEdge(Vec2 point) {
    constexpr float Half = Size / 2.0f;
    // At the middle of the right side this gives 64 - 30 - 34 = 0, and at the square's corner
    // about 14, which is outside.
    return Length(glm::max(glm::abs(point - Half) - (Half - Radius), 0.0f)) - Radius;
}

Color Pixel(const Look& look, Vec2 point) {
    const float distance = DistanceToEdge(point);
    const float coverage = Coverage(distance);
    if (coverage <= 0) return Colors::Clear;

    const float height = (point.y - 0.5f) / (Size - 1);
    Color color = Lerp(look.bottom, look.top, height);
    // The gloss stops 8 pixels from the edge, clear of the rim, which ends 7 pixels in. At height
    // 0.74, midway between the two fractions, half of it applies.
    if (distance < -GlossMargin)
        color = Lerp(color, Colors::White, InverseLerp(GlossStart, GlossFull, height) * look.gloss);
    color = Lerp(color, look.rim, look.rim.a * InverseLerp(-Rim - 1, -Rim + 1, distance));
    // The stronger alpha of the two colours holds over the full height, so a gradient towards a
    // clear colour does not fade out.
    return color.WithAlpha(std::max(look.top.a, look.bottom.a) * coverage);
}

Ref<Sprite> Make(const Look& look) {
    return PaintSprite(
        "Gradient", Size, [&](Vec2 point) { return Pixel(look, point); }, SpriteBorder::All(SliceBorder));
}

/// The key alone names the sprite: the look counts only the first time.
const Ref<Sprite>& Get(const std::string& key, const Look& look) {
    return Kept(key, [&] {
        Ref<Sprite> sprite = Make(look);
        sprite->name = key;
        return sprite;
    });
}

}  // namespace

const Ref<Sprite>& Chip() {
    return Get("chip",
               {.top = UiTheme::Chip, .bottom = UiTheme::Chip, .rim = Colors::White.WithAlpha(0.16f)});
}

const Ref<Sprite>& Panel() {
    return Get(
        "panel",
        {.top = UiTheme::Panel, .bottom = {0.47f, 0.30f, 0.18f}, .rim = UiTheme::PanelDark, .gloss = 0.1f});
}

const Ref<Sprite>& Button(Color color) {
    return Get("button" + KeyOf(color), {.top = Lerp(color, Colors::White, 0.28f),
                                         .bottom = color,
                                         .rim = Lerp(color, Colors::Black, 0.55f),
                                         .gloss = 0.22f});
}

const Ref<Sprite>& Gradient(Color top, Color bottom) {
    return Get("grad" + KeyOf(top) + KeyOf(bottom),
               {.top = top, .bottom = bottom, .rim = Lerp(top, Colors::White, 0.55f)});
}

const Ref<Sprite>& Kept(const std::string& key, const std::function<Ref<Sprite>()>& make) {
    Ref<Sprite>& sprite = PerRun<Cache>().sprites[key];
    // An empty result is not remembered as done: the next call runs `make` again. Map entries do
    // not move, so returned references survive later insertions.
    if (!sprite) sprite = make();
    return sprite;
}

}  // namespace pelmora::UiSprites
