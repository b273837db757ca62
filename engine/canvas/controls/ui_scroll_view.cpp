/*
 * Moves the content at once on a drag or a wheel notch, and once a frame either measures the
 * finger's velocity or coasts on it. All motion goes through `ScrollBy`, which keeps the content
 * within its ends. Distances are in canvas units, positive upward.
 */
#include "engine/canvas/controls/ui_scroll_view.h"

#include <utility>

#include "engine/runtime/time.h"

namespace pelmora {

namespace {

/// How quickly the velocity follows the finger's, and how quickly it dies once let go, a second.
constexpr float FollowRate = 25;
constexpr float FrictionRate = 2.5f;

/// Units a second.
constexpr float RestingSpeed = 5;

}  // namespace

void UiScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (seconds <= 0) return;
    if (_holder || dragged != 0) {
        // The exponential makes the smoothing the same at any frame rate. A finger held still
        // gives 0 here, so the velocity dies before the release.
        _velocity = Lerp(dragged / seconds, _velocity, std::exp(-FollowRate * seconds));
        ScrollBy(0);  // the content may have shrunk
    } else {
        Coast(seconds);
    }
}

void UiScrollView::Coast(float seconds) {
    const float kept = std::exp(-FrictionRate * seconds);
    // The exact distance covered while the velocity decays over the frame. Let go at 1000 units a
    // second, the content would coast towards 1000 / 2.5 = 400 units.
    const bool isFree = ScrollBy(_velocity * (1 - kept) / FrictionRate);
    _velocity = isFree && std::abs(_velocity) > RestingSpeed ? _velocity * kept : 0;
}

void UiScrollView::OnGrab(const UiPointer& pointer) {
    _holder = pointer.id;
    StopMotion();
}

void UiScrollView::OnDrag(const UiPointer& pointer) {
    if (!_holder) _holder = pointer.id;
    const float scale = Rect().ScreenScale().y;
    if (_holder != pointer.id || scale == 0) return;
    _draggedThisFrame += pointer.delta.y / scale;
    ScrollBy(pointer.delta.y / scale);
}

void UiScrollView::OnRelease(const UiPointer& pointer) {
    if (_holder == pointer.id) _holder.reset();
}

void UiScrollView::OnWheel(float notches) {
    StopMotion();
    ScrollBy(-notches * wheelSensitivity);
}

bool UiScrollView::ScrollBy(float distance) {
    if (!content) return false;
    const Placement view{.bounds = Rect().Place().bounds};
    const pelmora::Rect inView = content->PlaceIn(view).ScreenBounds();
    const float scrolled = inView.max.y - view.bounds.max.y;
    const float range = std::max(inView.Size().y - view.bounds.Size().y, 0.0f);
    // With 600 units of range and 550 scrolled, a request for 100 moves 50 and returns false. If
    // the content shrinks, the upper limit turns negative and even a distance of 0 pulls it back.
    const float allowed = Clamp(distance, -scrolled, range - scrolled);
    content->anchoredPosition.y += allowed;
    return allowed == distance;
}

}  // namespace pelmora
