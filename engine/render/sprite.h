#pragma once

#include "engine/maths/bounds.h"
#include "engine/render/texture.h"

namespace pelmora {

/// The edges of a sprite that keep their size when it is stretched, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr SpriteBorder All(float pixels) { return {pixels, pixels, pixels, pixels}; }
    bool operator==(const SpriteBorder&) const = default;
};

/// A picture for the interface or the world: a texture, or a part of one.
class Sprite final : public Tracked {
public:
    /// Shows the whole texture, and takes its name.
    static Ref<Sprite> Create(Ref<Texture> texture, SpriteBorder border = {});

    /// In pixels.
    Vec2 Size() const { return region.Size(); }

    /// `region` in texture coordinates.
    Rect UvRect() const;

    std::string name;
    Ref<Texture> texture;
    Rect region;       ///< In pixels from the texture's bottom left.
    Vec2 pivot{0.5f};  ///< 0..1 across the region.
    float pixelsPerUnit = 100;
    SpriteBorder border;
};

}  // namespace pelmora
