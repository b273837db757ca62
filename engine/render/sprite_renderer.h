#pragma once

#include "engine/render/quad_renderer.h"
#include "engine/render/sprite.h"

namespace pelmora {

/// Shows a sprite in its object's x-y plane, with the pivot at the origin.
class SpriteRenderer final : public QuadRenderer {
public:
    static auto Authored() {
        return std::tuple_cat(
            QuadRenderer::Authored(),
            std::tuple{&SpriteRenderer::color, &SpriteRenderer::_sprite, &SpriteRenderer::_slicedSize});
    }

    SpriteRenderer() = default;
    explicit SpriteRenderer(Ref<Sprite> sprite) : _sprite(std::move(sprite)) {}

    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);

    /// In local units: the sliced size if it has one, or else the sprite's own.
    Vec2 Size() const;

    /// Stretches the sprite's middle to this size. Its borders keep theirs, or shrink to fit.
    void SetSlicedSize(Vec2 size);

    Bounds WorldBounds() const override;
    void AppendQuads(const ViewAxes& view, std::vector<WorldQuad>& quads) const override;
    const Texture* OwnTexture() const override { return _sprite ? _sprite->texture.get() : nullptr; }

    Color color = Colors::White;

private:
    Rect LocalRect() const;

    Ref<Sprite> _sprite;
    std::optional<Vec2> _slicedSize;
};

}  // namespace pelmora
