/*
 * Keeps the list of running canvases as they are switched on and off, and works out how each lies
 * over the screen.
 */
#include "engine/canvas/canvas.h"

#include "engine/platform/screen.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct RunningCanvases {
    std::vector<Canvas*> list;
};

}  // namespace

std::span<Canvas* const> Canvas::Running() {
    return PerRun<RunningCanvases>().list;
}

float Canvas::ScaleFactor() const {
    // On a screen of 2160 by 1920 the default ratios are 2 and 1, giving a factor of about 1.41. A
    // zero screen size counts as 1.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), 1)) / referenceSize;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Placement Canvas::Place() const {
    const float scale = ScaleFactor();
    const Vec2 middle = Vec2(Screen::Size()) * 0.5f;
    return {.bounds = {-middle / scale, middle / scale},
            .origin = middle,
            .xAxis = {scale, 0},
            .yAxis = {0, scale}};
}

void Canvas::OnCreate() {
    Object().GetOrAdd<UiRect>();
}

void Canvas::OnEnable() {
    PerRun<RunningCanvases>().list.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(PerRun<RunningCanvases>().list, this);
}

}  // namespace pelmora
