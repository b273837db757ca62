#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// Slides a child up and down behind its own rectangle, by drag and wheel, and lets it coast on real time.
/// Give its object a `UiMask`, and a transparent image so that the gaps in the content take drags too.
class UiScrollView final : public UiElement, public DragHandler, public WheelHandler {
public:
    /// A child. It never leaves a gap at the top, nor one at the bottom unless it is too short.
    Handle<UiRect> content;

    /// Canvas units to a notch.
    float wheelSensitivity = 60;

    static auto Authored() { return std::tuple{&UiScrollView::content, &UiScrollView::wheelSensitivity}; }

    void StopMotion() { _velocity = _draggedThisFrame = 0; }

private:
    void LateUpdate() override;
    void OnDisable() override { StopMotion(); }
    void OnGrab(const UiPointer& pointer) override;
    void OnDrag(const UiPointer& pointer) override;
    void OnRelease(const UiPointer& pointer) override;
    void OnWheel(float notches) override;

    void Coast(float seconds);

    /// Moves the content up. False if an end stopped it.
    bool ScrollBy(float distance);

    std::optional<int> _holder;  ///< The pointer that holds the content.
    float _draggedThisFrame = 0;
    float _velocity = 0;  ///< Units a second, upward.
};

}  // namespace pelmora
