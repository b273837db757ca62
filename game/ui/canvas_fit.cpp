/*
 * Reads the screen size at every update and, when it has changed to a usable one, picks which side
 * the canvas scales by.
 */
#include "game/ui/canvas_fit.h"

#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"

namespace pelmora {

void CanvasFit::Update() {
    const Int2 size = Screen::Size();
    if (size.x <= 0 || size.y <= 0 || size == _size) return;
    _size = size;

    Canvas& canvas = *Object().Get<Canvas>();
    const bool isTall = size.y * canvas.referenceSize.x >= size.x * canvas.referenceSize.y;
    canvas.match = isTall ? 0 : 1;
}

}  // namespace pelmora
