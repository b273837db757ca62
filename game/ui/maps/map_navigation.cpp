/*
 * Turns drags, pinches and wheel turns into the position and scale of the map's square. Zoom
 * changes pass through SetZoom, which limits the pan again before raising Zoomed.
 * HandlePinchAndWheel also records the finger distance that tells OnDrag to stay still.
 */
#include "game/ui/maps/map_navigation.h"

#include "engine/input/input.h"
#include "game/ui/maps/map_square.h"

namespace pelmora {

void MapNavigation::SetZoom(float zoom) {
    _zoom = Clamp(zoom, 1, MaxZoom);
    _square->Object().SetLocalScale(_zoom);
    PanTo(_square->anchoredPosition);
    Zoomed.Raise(_zoom);
}

void MapNavigation::Reset() {
    _pinchDistance = 0;
    SetZoom(1);
}

void MapNavigation::PanTo(Vec2 position) {
    // At zoom 2 the pan may reach 520 units either way; at zoom 1 the limit is 0, which centres
    // the map.
    const float limit = (_zoom - 1) * MapSquare::MapSide / 2;
    _square->anchoredPosition = {Clamp(position.x, -limit, limit), Clamp(position.y, -limit, limit)};
}

void MapNavigation::HandlePinchAndWheel() {
    const std::optional<Vec2> first = Input::PressedAt(0);
    const std::optional<Vec2> second = Input::PressedAt(1);
    const float spread = first && second ? Distance(*first, *second) : 0;
    // The first frame of a pinch has no earlier distance and is just recorded. From 200 to 220
    // pixels, zoom 2 becomes 2.2.
    if (spread > 1 && _pinchDistance > 1) SetZoom(_zoom * spread / _pinchDistance);
    _pinchDistance = spread;

    const float notches = Input::Wheel().notches;
    if (std::abs(notches) > 0.01f) SetZoom(notches > 0 ? _zoom * WheelStep : _zoom / WheelStep);
}

void MapNavigation::OnDrag(const UiPointer& pointer) {
    if (_pinchDistance > 0) return;
    const float scale = _square->Parent()->ScreenScale().x;
    PanTo(_square->anchoredPosition + pointer.delta / (scale > 0 ? scale : 1));
}

void MapNavigation::OnClick(const UiPointer& pointer) {
    if (pointer.dragged) return;
    if (const std::optional<Vec2> local = _square->ToLocal(pointer.position))
        Tapped.Raise(MapSquare::PointAt(*local));
}

}  // namespace pelmora
