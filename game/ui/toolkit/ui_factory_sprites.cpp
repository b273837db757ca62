/*
 * Paints the toolkit's plain white shapes, whose alpha is computed from a pixel's place relative
 * to the centre. The makers hand an alpha function to PaintWhite, and the public functions call
 * them through UiSprites::Kept, so a shape is painted once and then reused. The keys share one map
 * with the gradients of UiSprites, so a new name must not repeat one in use there.
 */
#include "game/ui/toolkit/sprite_painting.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_sprites.h"

namespace pelmora::UiFactory {

namespace {

/// `alphaAt` is given pixels from the sprite's centre.
template <class AlphaAt>
Ref<Sprite> PaintWhite(std::string name, int size, const AlphaAt& alphaAt, SpriteBorder border = {}) {
    const auto paint = [&](Vec2 point) { return Colors::White.WithAlpha(alphaAt(point - size / 2.0f)); };
    return PaintSprite(std::move(name), size, paint, border);
}

Ref<Sprite> MakeRounded(int size, float radius) {
    const auto alphaAt = [=](Vec2 point) {
        // The distance to an inner square of half side 2 (64 / 2 - 30), less the radius, is zero
        // on the rounded edge. The 31-pixel borders leave 2 pixels in the middle to stretch.
        return Coverage(Length(glm::max(glm::abs(point) - (size / 2.0f - radius), 0.0f)) - radius);
    };
    return PaintWhite("Rounded", size, alphaAt, SpriteBorder::All(radius + 1));
}

/// `inner` is the hole's share of the radius.
Ref<Sprite> MakeRing(int size, float inner) {
    return PaintWhite(inner > 0 ? "Ring" : "Disc", size, [inner, radius = size / 2.0f](Vec2 point) {
        const float distance = Length(point);
        // A disc skips the second factor, which with no hole would fade the pixels within one
        // pixel of the centre.
        return Clamp01(radius - distance) * (inner > 0 ? Clamp01(distance - radius * inner) : 1);
    });
}

Ref<Sprite> MakeSoftDisc(int size) {
    return PaintWhite("Soft", size,
                      [=](Vec2 point) { return 1 - SquaredLength(point) / Square(size / 2.0f); });
}

Ref<Sprite> MakeGear(int size) {
    constexpr int Teeth = 8;
    // Shares of the sprite's half size.
    constexpr float Hole = 0.28f;
    constexpr float ToothFoot = 0.72f;
    constexpr float ToothTip = 0.98f;
    return PaintWhite("Gear", size, [half = size / 2.0f](Vec2 point) {
        const float distance = Length(point);
        // The sine repeats eight times a turn, once for a tooth. Tripling it makes the flanks
        // steep: the blend goes from 0 to 1 while the sine goes from -1/6 to 1/6.
        const float edge =
            Lerp(ToothFoot, ToothTip, 3 * std::sin(Teeth * std::atan2(point.y, point.x)) + 0.5f);
        return Clamp01(distance - Hole * half) * Clamp01(edge * half - distance);
    });
}

}  // namespace

const Ref<Sprite>& Rounded() {
    return UiSprites::Kept("Rounded", [] { return MakeRounded(64, 30); });
}

const Ref<Sprite>& Ring() {
    return UiSprites::Kept("Ring", [] { return MakeRing(256, 0.78f); });
}

const Ref<Sprite>& Disc() {
    return UiSprites::Kept("Disc", [] { return MakeRing(256, 0); });
}

const Ref<Sprite>& Soft() {
    return UiSprites::Kept("Soft", [] { return MakeSoftDisc(128); });
}

const Ref<Sprite>& Gear() {
    return UiSprites::Kept("Gear", [] { return MakeGear(128); });
}

}  // namespace pelmora::UiFactory
