/*
 * Records where each child anchored to the top was built, then on every late update works out the
 * covered height and, when it changes, places those children again from that record.
 */
#include "game/ui/safe_area_inset.h"

#include "engine/platform/screen.h"

namespace pelmora {

void SafeAreaInset::Start() {
    _canvas = Object().Get<Canvas>();
    for (const Handle<SceneObject>& child : Object().Children()) {
        UiRect* rect = child->Find<UiRect>();
        if (rect && rect->anchorMin.y >= 1 && rect->anchorMax.y >= 1)
            _base.push_back({rect, rect->anchoredPosition});
    }
}

void SafeAreaInset::LateUpdate() {
    if (!_canvas) return;
    const float scale = _canvas->ScaleFactor();
    const float coveredPixels = std::max(0.0f, Screen::Size().y - Screen::SafeArea().max.y);
    const float inset = coveredPixels / (scale > 0 ? scale : 1);
    if (inset == _applied) return;

    _applied = inset;
    // Measured from the recorded position, so successive changes do not add up.
    for (const auto& [rect, builtPosition] : _base) {
        if (rect) rect->anchoredPosition = builtPosition - Vec2(0, inset);
    }
}

}  // namespace pelmora
