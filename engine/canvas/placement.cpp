/*
 * Maps screen points back into a placement's local units and finds its upright bounds on the
 * screen.
 */
#include "engine/canvas/placement.h"

namespace pelmora {

std::optional<Vec2> Placement::ToLocal(Vec2 screen) const {
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return std::nullopt;
    const Vec2 offset = screen - origin;
    // Inverts the two axes: with (2, 0) and (0, 2), an offset of (10, 4) gives (20, 8) / 4 = (5,
    // 2).
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
}

bool Placement::Contains(Vec2 screen) const {
    const std::optional<Vec2> local = ToLocal(screen);
    return local && bounds.Contains(*local);
}

Rect Placement::ScreenBounds() const {
    const Vec2 center = ToScreen(bounds.Center());
    const Vec2 half = bounds.Size() * 0.5f;
    const Vec2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
    return {center - reach, center + reach};
}

}  // namespace pelmora
