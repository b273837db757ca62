#pragma once

#include "engine/maths/vectors.h"

// Places inside a parent. Anchors are fractions of it, from its bottom left; all else is in canvas units.
namespace pelmora {

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// A rectangle given by two corners, each an offset from an anchor. By default it fills its parent.
struct UiArea {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};

    /// Both corners from one anchor.
    static constexpr UiArea At(Vec2 anchor, Vec2 min, Vec2 max) { return {anchor, anchor, min, max}; }

    /// Across the parent, with both corners measured from its top edge, or both from its bottom edge.
    static constexpr UiArea AlongTop(Vec2 min, Vec2 max) {
        return {Anchor::TopLeft, Anchor::TopRight, min, max};
    }
    static constexpr UiArea AlongBottom(Vec2 min, Vec2 max) {
        return {Anchor::BottomLeft, Anchor::BottomRight, min, max};
    }

    /// The parent's whole width, between two fractions of its height.
    static constexpr UiArea Band(float bottom, float top) { return {{0, bottom}, {1, top}}; }

    /// The parent less a margin on every side.
    static constexpr UiArea Inset(float margin) {
        return {.offsetMin = {margin, margin}, .offsetMax = {-margin, -margin}};
    }
};

/// A rectangle of a fixed size, whose centre is `position` away from one anchor.
struct UiBox {
    Vec2 anchor = Anchor::Center;
    Vec2 position{0, 0};
    Vec2 size{0, 0};

    operator UiArea() const { return UiArea::At(anchor, position - size / 2.0f, position + size / 2.0f); }
};

/// A `UiBox` that is as high as it is wide.
struct UiSquare {
    Vec2 anchor = Anchor::Center;
    Vec2 position{0, 0};
    float size = 0;

    operator UiArea() const { return UiBox{anchor, position, Vec2(size)}; }
};

}  // namespace pelmora
