/*
 * Turns a sprite into at most nine quads in world space. The sprite's rectangle, in local units,
 * and its region of the texture are each cut into a grid of three by three by the same borders,
 * and cells with the same index are paired. The bounds come from the same local rectangle, so
 * setting a sprite or a size invalidates them.
 */
#include "engine/render/sprite_renderer.h"

#include <array>

namespace pelmora {

namespace {

using Cuts = std::array<Vec2, 4>;

/// The two edges of a rectangle on each axis, and between them the two cuts of its borders.
Cuts Slice(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    // The floor keeps the next line from dividing by zero on an axis without borders.
    const Vec2 borders = glm::max(lowBorder + highBorder, Vec2(NegligibleLength));
    // Below 1 only where the borders together are longer than the rectangle: two of 30 in a width
    // of 40 give 2/3, so each becomes 20 and nothing is left of the middle.
    const Vec2 fit = glm::min(rect.Size() / borders, Vec2(1));
    return {rect.min, rect.min + lowBorder * fit, rect.max - highBorder * fit, rect.max};
}

Rect Cell(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

void SpriteRenderer::SetSprite(Ref<Sprite> sprite) {
    _sprite = std::move(sprite);
    InvalidateBounds();
}

Vec2 SpriteRenderer::Size() const {
    return _slicedSize.value_or(_sprite ? _sprite->Size() / _sprite->pixelsPerUnit : Vec2());
}

void SpriteRenderer::SetSlicedSize(Vec2 size) {
    _slicedSize = size;
    InvalidateBounds();
}

Rect SpriteRenderer::LocalRect() const {
    if (!_sprite) return {};
    // A negative sliced size counts as zero, so that the rectangle is never inside out.
    const Vec2 size = glm::max(Size(), Vec2(0));
    return {-_sprite->pivot * size, (1.0f - _sprite->pivot) * size};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    return Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(Object().WorldMatrix());
}

void SpriteRenderer::AppendQuads(const ViewAxes& /*view*/, std::vector<WorldQuad>& quads) const {
    if (!_sprite) return;
    // Without a sliced size the borders are zero, and the middle cell alone covers the sprite.
    const SpriteBorder border = _slicedSize ? _sprite->border : SpriteBorder();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 textureSize(_sprite->texture->Size());
    const Cuts places = Slice(LocalRect(), low / _sprite->pixelsPerUnit, high / _sprite->pixelsPerUnit);
    const Cuts uvs = Slice(_sprite->UvRect(), low / textureSize, high / textureSize);

    const Mat4& world = Object().WorldMatrix();
    for (int index = 0; index < 9; ++index) {
        const Rect cell = Cell(places, index % 3, index / 3);
        const Vec2 half = cell.Size() * 0.5f;
        // Drops the cells that have no area, such as the outer eight of a sprite without borders.
        if (half.x <= 0 || half.y <= 0) continue;
        quads.push_back({.center = TransformPoint(world, Vec3(cell.Center(), 0)),
                         .halfRight = Vec3(world[0]) * half.x,
                         .halfUp = Vec3(world[1]) * half.y,
                         .color = Color32::From(color),
                         .uv = Cell(uvs, index % 3, index / 3)});
    }
}

}  // namespace pelmora
