/*
 * Keeps the picture's size and safe area together for the run; Resize replaces both, so a narrower
 * area has to be set after it.
 */
#include "engine/platform/screen.h"

#include "engine/runtime/per_run.h"

namespace pelmora::Screen {

namespace {

struct Shape {
    Int2 size;
    Rect safeArea;
};

}  // namespace

Int2 Size() {
    return PerRun<Shape>().size;
}

Rect SafeArea() {
    return PerRun<Shape>().safeArea;
}

void Resize(Int2 size) {
    PerRun<Shape>() = {size, {{}, Vec2(size)}};
}

void SetSafeArea(Rect area) {
    PerRun<Shape>().safeArea = area;
}

}  // namespace pelmora::Screen
