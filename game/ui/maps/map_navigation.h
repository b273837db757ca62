#pragma once

#include "core/zones/ground_point.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// On the image that lies under the world map: drags pan the map's square, a pinch or the wheel zooms it.
class MapNavigation final : public Component, public ClickHandler, public DragHandler {
public:
    static constexpr float MaxZoom = 3.5f;
    static constexpr float WheelStep = 1.15f;

    explicit MapNavigation(UiRect& square) : _square(square) {}

    Signal<GroundPoint> Tapped;  ///< With the point of the world under the pointer.
    Signal<float> Zoomed;

    float Zoom() const { return _zoom; }

    /// From 1, which shows the whole map in the middle of the screen, to `MaxZoom`.
    void SetZoom(float zoom);

    /// Once a frame, while the map is open.
    void HandlePinchAndWheel();

    /// Back to the whole map.
    void Reset();

private:
    void OnClick(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void PanTo(Vec2 position);

    Handle<UiRect> _square;
    float _zoom = 1;
    float _pinchDistance = 0;  ///< Pixels between the two fingers; 0 when there is no pinch.
};

}  // namespace pelmora
