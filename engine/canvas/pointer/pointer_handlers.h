#pragma once

#include "engine/maths/vectors.h"

// A component hears pointers by deriving from these as well. A pointer hits the topmost graphic that takes
// taps, and each kind of event climbs from there to the nearest object with a running handler for it.
namespace pelmora {

/// A finger or the mouse, in pixels from the screen's bottom left.
struct UiPointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;            ///< In a drag: since the last `OnDrag`, or for the first one since the press.
    bool dragged = false;  ///< Whether this press has become a drag.
};

/// The nearest object with one of these or with a `ClickHandler` is the pressed one.
class PressHandler {
public:
    virtual void OnPointerDown(const UiPointer&) {}

    /// The pointer was lifted, wherever that was, or cancelled, or taken by another object's drag. It follows
    /// every down, even if the object has been deactivated since.
    virtual void OnPointerUp(const UiPointer&) {}

    /// The pointer slid off the pressed object.
    virtual void OnPointerExit(const UiPointer&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and lifted on this object. A drag cancels the click, unless this object handled that drag too.
    virtual void OnClick(const UiPointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    /// A pointer went down, and may go on to drag.
    virtual void OnGrab(const UiPointer&) {}
    virtual void OnDrag(const UiPointer& pointer) = 0;

    /// Follows every grab, even if the object has been deactivated since.
    virtual void OnRelease(const UiPointer&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace pelmora
