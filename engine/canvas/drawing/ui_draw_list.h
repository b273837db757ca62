#pragma once

#include <vector>

#include "engine/canvas/placement.h"
#include "engine/maths/color.h"

namespace pelmora {

class Sprite;
class Texture;

struct UiVertex {
    Vec2 position;  ///< In pixels of the target, from its bottom left.
    Vec2 uv;
    Vec2 ramp;  ///< The sampled alpha is multiplied by x, added to y and held to 0..1: a glyph's edge.
    Color32 color;
};

/// What the masks above leave of a quad, in pixels of the target.
struct UiClip {
    Rect box;
    const Sprite* shape = nullptr;
    Rect shapeBox;  ///< What the shape is stretched over.

    bool operator==(const UiClip&) const = default;
};

/// Quads that are drawn in one go.
struct UiBatch {
    const Texture* texture = nullptr;  ///< Null for the atlas.
    UiClip clip;
    int firstQuad = 0;
    int quadCount = 0;
};

/// How one quad is filled.
struct UiBrush {
    const Texture* texture = nullptr;  ///< Null for the atlas.
    Color color;
    Vec2 ramp{1, 0};
};

/// One frame of the interface, from back to front. It owns no asset, so draw it at once.
struct UiDrawList {
    /// Four to a quad: bottom left, top left, top right, bottom right.
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;

    /// `local` is in the placement's units. A quad that is empty or clipped away is dropped.
    void AddQuad(const Placement& placement, const Rect& local, const Rect& uv, const UiBrush& brush,
                 const UiClip& clip);
};

}  // namespace pelmora
