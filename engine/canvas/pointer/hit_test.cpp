/*
 * Searches the running canvases for the object under a screen point, from the last canvas and the
 * last child to the first. Children are tried before their parent, and the first hit ends the
 * search.
 */
#include "engine/canvas/pointer/hit_test.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/ui_graphic.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_mask.h"

namespace pelmora {

namespace {

SceneObject* HitIn(SceneObject& object, const Placement& placement, Vec2 screen) {
    const auto* group = FindRunning<UiGroup>(object);
    // A running group that takes no taps shuts out its whole subtree.
    if (group && !group->takesTaps) return nullptr;
    const bool inside = placement.Contains(screen);
    // Without a mask the search goes on, as children may reach outside their parent's bounds.
    if (!inside && FindRunning<UiMask>(object)) return nullptr;

    for (std::size_t i = object.ChildCount(); i-- > 0;) {
        SceneObject& child = object.Child(i);
        const UiRect* rect = child.IsActive() ? child.Find<UiRect>() : nullptr;
        if (SceneObject* hit = rect ? HitIn(child, rect->PlaceIn(placement), screen) : nullptr) return hit;
    }
    const auto* graphic = inside ? FindRunning<UiGraphic>(object) : nullptr;
    return graphic && graphic->takesTaps ? &object : nullptr;
}

}  // namespace

SceneObject* HitTest(Vec2 screen) {
    const std::span<Canvas* const> canvases = Canvas::Running();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        if (SceneObject* hit = HitIn(canvases[i]->Object(), canvases[i]->Place(), screen)) return hit;
    }
    return nullptr;
}

}  // namespace pelmora
