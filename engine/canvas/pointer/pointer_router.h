#pragma once

#include <vector>

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/runtime/service.h"
#include "engine/scene/handle.h"

namespace pelmora {

class SceneObject;

/// Turns what fingers and the mouse do into the events of "pointer_handlers.h".
class PointerRouter : public Service<PointerRouter> {
public:
    /// How far a pointer goes from its press before it drags, in pixels.
    static constexpr float DragThreshold = 10;

    /// Routes what the devices did since the last frame.
    void RouteInput();

    // These also play a pointer by hand, in pixels from the bottom left. Unlike `Input::Send`, they run the
    // handlers at once.

    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    void Cancel(int id);  ///< Ends a press with no click.

private:
    struct Press {
        UiPointer pointer;
        Vec2 draggedTo;  ///< What the drag's handlers last heard, or where it went down.
        Handle<SceneObject> pressed;
        Handle<SceneObject> clickable;
        Handle<SceneObject> draggable;
        bool isOverPressed = true;
    };

    Press* Find(int id);
    void TrackExit(int id);
    void TrackDrag(int id);

    /// Handlers may call back in, so no reference into this is held while one runs.
    std::vector<Press> _presses;
};

}  // namespace pelmora
