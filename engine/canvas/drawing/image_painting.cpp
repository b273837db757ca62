/*
 * Turns an image into quads of a draw list. Slices holds what the copies share: the picture's
 * local and texture coordinates, each cut into a grid of three by three, and its place in the
 * atlas if it has one. PaintImage then draws that grid once or more for each effect and last for
 * the image itself, changing just colour and shift. The size must be positive before Slices is
 * built, since its arithmetic divides by it.
 */
#include <array>

#include "engine/canvas/drawing/graphic_painting.h"
#include "engine/canvas/drawing/ui_atlas.h"
#include "engine/canvas/ui_image.h"
#include "engine/render/sprite.h"

namespace pelmora {

namespace {

/// The lines that cut a picture in nine, on both axes at once. Without borders only the middle has a size.
using Cuts = std::array<Vec2, 4>;

struct Picture {
    const Texture& texture;
    Rect region;  ///< In the texture's pixels.
    SpriteBorder border;
};

Picture PictureOf(const UiImage& image) {
    // A sprite wins over a plain texture. Its borders count when the fit is sliced, and otherwise
    // the middle cell is the whole picture.
    if (const Sprite* sprite = image.sprite.get())
        return {*sprite->texture, sprite->region,
                image.fit == ImageFit::Sliced ? sprite->border : SpriteBorder()};
    const Texture& texture = image.texture ? *image.texture : *Texture::White();
    return {texture, {{0, 0}, texture.Size()}};
}

Cuts Cut(const Rect& whole, const SpriteBorder& border, Vec2 scale) {
    return {whole.min, whole.min + Vec2(border.left, border.bottom) * scale,
            whole.max - Vec2(border.right, border.top) * scale, whole.max};
}

/// Local units to one of the picture's pixels: in its borders if it has any, or else all over.
Vec2 UnitsPerTexel(const UiImage& image, const Picture& picture, Vec2 room) {
    if (picture.border != SpriteBorder()) {
        const SpriteBorder& border = picture.border;
        // At least 1, so that an axis without borders does not divide by zero. Borders too big for
        // the room shrink: 30 and 30 pixels in 40 units, at 1 pixel per unit, give min(40 / 60,
        // 1), so each takes 20 units and no middle is left.
        const Vec2 both = glm::max(Vec2(border.left + border.right, border.bottom + border.top), 1.0f);
        return glm::min(room / both, 1 / image.borderPixelsPerUnit);
    }
    const Vec2 stretch = room / picture.region.Size();
    const bool keepsAspect = image.fit == ImageFit::KeepAspect && (image.sprite || image.texture);
    return keepsAspect ? Vec2(std::min(stretch.x, stretch.y)) : stretch;
}

/// An image ready to be drawn several times over.
class Slices {
public:
    Slices(const UiImage& image, const PaintContext& context) : _context(context) {
        const Picture picture = PictureOf(image);
        Rect area = context.placement.bounds;
        const Vec2 unitsPerTexel = UnitsPerTexel(image, picture, area.Size());
        if (image.fit == ImageFit::KeepAspect) {
            // Scales both corners towards the pivot at local zero. A 50 by 50 picture in 200 by
            // 100 gets 2 units per texel, so `filled` is (0.5, 1) and x from -100..100 becomes
            // -50..50.
            const Vec2 filled = picture.region.Size() * unitsPerTexel / area.Size();
            area = {area.min * filled, area.max * filled};
        }
        _local = Cut(area, picture.border, unitsPerTexel);

        const Vec2 pixelsPerTexel = unitsPerTexel * context.placement.Scale();
        const auto packed =
            context.atlas.FindPicture(picture.texture, 1 / std::max(pixelsPerTexel.x, pixelsPerTexel.y));
        // The cuts become fractions of the whole texture, then are laid into its packed copy, or
        // into the unit square when it is drawn from its own texture.
        const Rect home = packed.value_or(Rect{{0, 0}, {1, 1}});
        _texture = packed ? nullptr : &picture.texture;
        _uv = Cut(picture.region, picture.border, Vec2(1));
        for (Vec2& cut : _uv) cut = home.min + home.Size() * cut / Vec2(picture.texture.Size());
    }

    void Draw(Color color, Vec2 shift) const {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const Rect cell = Cell(_local, column, row);
                // Empty cells are dropped by AddQuad, so an image without borders costs one quad.
                _context.list.AddQuad(_context.placement, {cell.min + shift, cell.max + shift},
                                      Cell(_uv, column, row), {_texture, color}, _context.clip);
            }
        }
    }

private:
    static Rect Cell(const Cuts& cuts, int column, int row) {
        return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
    }

    const PaintContext& _context;
    const Texture* _texture = nullptr;
    Cuts _local;
    Cuts _uv;
};

}  // namespace

void PaintImage(const UiImage& image, const PaintContext& context) {
    const Vec2 size = context.placement.bounds.Size();
    if (size.x <= 0 || size.y <= 0) return;
    const Slices slices(image, context);
    const float alpha = image.color.a * context.alpha;
    // The first effect is drawn last, over the others.
    for (std::size_t i = image.effects.size(); i-- > 0;) {
        const UiEffect& effect = image.effects[i];
        const Color color = effect.color.WithAlpha(effect.color.a * alpha);
        slices.Draw(color, effect.distance);
        if (effect.kind != UiEffect::Kind::Outline) continue;
        // The draw above took the distance as it is; these mirror it to the other three corners.
        for (const Vec2 flip : {Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
            slices.Draw(color, effect.distance * flip);
    }
    slices.Draw(image.color.WithAlpha(alpha), {});
}

}  // namespace pelmora
