/*
 * Feeds pointer and wheel input to the handlers found by hit test. An id has at most one Press,
 * which remembers the objects chosen when it went down. Move updates it and looks for an exit and
 * a drag, while Up and Cancel remove it and tell its objects. Handlers run inside these calls and
 * may change the list, so a press is copied, or found again by its id, around them.
 */
#include "engine/canvas/pointer/pointer_router.h"

#include <utility>

#include "engine/canvas/pointer/hit_test.h"
#include "engine/input/input.h"
#include "engine/runtime/log.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

namespace {

/// The nearest object, from this one up, with a running handler of one of these kinds.
template <class... Handlers>
Handle<SceneObject> Nearest(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const Handle<Component>& component : object->GetAll<Component>()) {
            if (component->IsRunning() && (component->As<Handlers>() || ...)) return object;
        }
    }
    return {};
}

template <class Handler, class Parameter, class Argument>
void Send(Handle<SceneObject> object, void (Handler::*method)(Parameter), Argument argument,
          Inactive inactive = Inactive::Skip) {
    if (!object) return;
    for (const Handle<Component>& component : object->GetAll<Component>()) {
        // A handler called earlier in this loop may have destroyed this component.
        if (!component || component->IsDestroyed()) continue;
        Handler* handler = component->As<Handler>();
        if (handler && (inactive == Inactive::Skip ? component->IsRunning() : component->IsEnabled()))
            Log::Guarded(component->TypeName(), [&] { (handler->*method)(argument); });
    }
}

}  // namespace

void PointerRouter::RouteInput() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        switch (event.phase) {
            case PointerPhase::Down: Down(event.id, event.position); break;
            case PointerPhase::Move: Move(event.id, event.position); break;
            case PointerPhase::Up: Up(event.id, event.position); break;
            case PointerPhase::Cancel: Cancel(event.id); break;
        }
    }
    if (const WheelEvent wheel = Input::Wheel(); wheel.notches != 0)
        Send(Nearest<WheelHandler>(HitTest(wheel.position)), &WheelHandler::OnWheel, wheel.notches);
}

void PointerRouter::Down(int id, Vec2 position) {
    // A second down with the same id first ends the old press, so its objects still get their up
    // and release.
    Cancel(id);
    SceneObject* hit = HitTest(position);
    const Press press{.pointer = {.id = id, .position = position},
                      .draggedTo = position,
                      .pressed = Nearest<PressHandler, ClickHandler>(hit),
                      .clickable = Nearest<ClickHandler>(hit),
                      .draggable = Nearest<DragHandler>(hit)};
    // Stored before the handlers run, so that one which calls Cancel finds it. The sends use the
    // local copy.
    _presses.push_back(press);
    Send(press.pressed, &PressHandler::OnPointerDown, press.pointer);
    Send(press.draggable, &DragHandler::OnGrab, press.pointer);
}

void PointerRouter::Move(int id, Vec2 position) {
    Press* press = Find(id);
    if (!press || press->pointer.position == position) return;
    press->pointer.position = position;
    // `press` may dangle after this, so TrackDrag looks it up again.
    TrackExit(id);
    TrackDrag(id);
}

void PointerRouter::Up(int id, Vec2 position) {
    Move(id, position);
    // The move may have run a handler that ended the press. It may also have begun a drag that
    // cost the click, so the copy is taken after it.
    if (!Find(id)) return;
    const Press press = *Find(id);
    // Tested before the release, which may move what is under the pointer.
    const bool clicks = press.clickable == Nearest<ClickHandler>(HitTest(position));
    Cancel(id);
    // Comes after the up and the release. With nothing clickable, null equals null above and Send
    // ignores it.
    if (clicks) Send(press.clickable, &ClickHandler::OnClick, press.pointer);
}

void PointerRouter::Cancel(int id) {
    if (!Find(id)) return;
    const Press press = *Find(id);
    // Removed first, so that a handler which cancels again finds nothing and the ends are not sent
    // twice.
    std::erase_if(_presses, [id](const Press& other) { return other.pointer.id == id; });
    Send(press.pressed, &PressHandler::OnPointerUp, press.pointer, Inactive::Include);
    Send(press.draggable, &DragHandler::OnRelease, press.pointer, Inactive::Include);
}

PointerRouter::Press* PointerRouter::Find(int id) {
    for (Press& press : _presses) {
        if (press.pointer.id == id) return &press;
    }
    return nullptr;
}

void PointerRouter::TrackExit(int id) {
    Press* press = Find(id);
    if (!press || !press->pressed) return;
    const SceneObject* hit = HitTest(press->pointer.position);
    const bool isOver = hit && hit->IsInside(*press->pressed);
    // Sent on the step from over to off; coming back over the object arms it again.
    if (std::exchange(press->isOverPressed, isOver) && !isOver)
        Send(press->pressed, &PressHandler::OnPointerExit, press->pointer);
}

void PointerRouter::TrackDrag(int id) {
    Press* press = Find(id);
    if (!press || !press->draggable) return;
    const Vec2 delta = press->pointer.position - press->draggedTo;
    // `draggedTo` stays at the press until the threshold is reached: after a down at x = 100, a
    // move to 106 is ignored, one to 112 drags by 12, and one to 113 then drags by 1.
    if (!press->pointer.dragged && Length(delta) < DragThreshold) return;
    press->pointer.dragged = true;
    press->draggedTo = press->pointer.position;

    const Handle<SceneObject> draggable = press->draggable;
    UiPointer pointer = press->pointer;
    pointer.delta = delta;
    if (press->clickable != draggable) press->clickable = {};
    // Cleared as it is told, so that Cancel does not send it a second up. From here on copies are
    // used, as a handler may remove the press.
    if (press->pressed != draggable)
        Send(std::exchange(press->pressed, {}), &PressHandler::OnPointerUp, pointer, Inactive::Include);
    Send(draggable, &DragHandler::OnDrag, pointer);
}

}  // namespace pelmora
