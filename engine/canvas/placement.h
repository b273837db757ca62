#pragma once

#include <optional>

#include "engine/maths/bounds.h"

namespace pelmora {

/// Where a rectangle of the interface lies: its extent around its pivot, and how that maps to screen pixels.
struct Placement {
    Rect bounds;  ///< In local units. Inside out when the size is negative.
    Vec2 origin;  ///< The pivot, in pixels from the screen's bottom left.
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 DirectionToScreen(Vec2 local) const { return xAxis * local.x + yAxis * local.y; }
    Vec2 ToScreen(Vec2 local) const { return origin + DirectionToScreen(local); }

    /// Nothing while it is scaled to zero.
    std::optional<Vec2> ToLocal(Vec2 screen) const;

    /// Pixels to a local unit, along its own axes.
    Vec2 Scale() const { return {Length(xAxis), Length(yAxis)}; }

    bool Contains(Vec2 screen) const;

    /// The smallest upright box of the screen that holds it.
    Rect ScreenBounds() const;
};

}  // namespace pelmora
