/*
 * Walks each running canvas depth-first and lets its graphics add quads to one list and pictures
 * to one atlas. A `PaintContext` carries the placement, alpha and clip down the tree. It is passed
 * by value, so what an object changes reaches its descendants and not its siblings.
 */
#include "engine/canvas/drawing/canvas_painter.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/graphic_painting.h"
#include "engine/canvas/ui_group.h"
#include "engine/canvas/ui_image.h"
#include "engine/canvas/ui_mask.h"
#include "engine/canvas/ui_text.h"
#include "engine/platform/screen.h"

namespace pelmora {

namespace {

void PaintGraphic(UiGraphic& graphic, const PaintContext& context) {
    if (graphic.color.a <= 0) return;
    if (const auto* image = graphic.As<UiImage>()) PaintImage(*image, context);
    if (const auto* text = graphic.As<UiText>()) PaintText(*text, context);
}

UiClip Narrowed(UiClip clip, const UiMask& mask, const Rect& box) {
    // Boxes intersect, so a mask can only narrow what is above it. A shape replaces the outer one,
    // of which only the box still counts.
    clip.box = {glm::max(clip.box.min, box.min), glm::min(clip.box.max, box.max)};
    return mask.shape ? UiClip{clip.box, mask.shape.get(), box} : clip;
}

void PaintTree(const SceneObject& object, PaintContext context) {
    if (const auto* group = FindRunning<UiGroup>(object)) context.alpha *= group->alpha;
    const Vec2 scale = context.placement.Scale();
    // Nothing below could show either, so the whole branch is skipped.
    if (context.alpha <= 0 || scale.x == 0 || scale.y == 0) return;

    // Painted before the mask narrows the clip, so a mask cuts its descendants and not its own
    // object's graphic.
    if (auto* graphic = FindRunning<UiGraphic>(object)) PaintGraphic(*graphic, context);
    if (const auto* mask = FindRunning<UiMask>(object)) {
        context.clip = Narrowed(context.clip, *mask, context.placement.ScreenBounds());
        if (const Vec2 opening = context.clip.box.Size(); opening.x <= 0 || opening.y <= 0) return;
    }

    // Kept aside because the loop overwrites `context.placement` for each child.
    const Placement placement = context.placement;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        const UiRect* rect = child.IsActive() ? child.Find<UiRect>() : nullptr;
        if (!rect) continue;
        context.placement = rect->PlaceIn(placement);
        PaintTree(child, context);
    }
}

}  // namespace

const UiDrawList& CanvasPainter::Paint(Int2 targetSize) {
    PaintCanvases(targetSize);
    if (_atlas.IsFull()) {
        // Nothing ever leaves the atlas by itself: start it afresh with what is shown now.
        _atlas.Clear();
        // The quads of the first pass point at places that the clearing gave up, so everything is
        // painted again. This happens once a call at most.
        PaintCanvases(targetSize);
    }
    return _list;
}

void CanvasPainter::PaintCanvases(Vec2 targetSize) {
    _list.vertices.clear();
    _list.batches.clear();
    const Vec2 stretch = targetSize / Vec2(glm::max(Screen::Size(), 1));
    for (const Canvas* canvas : Canvas::Running()) {
        const Placement onScreen = canvas->Place();
        const Placement onTarget{onScreen.bounds, onScreen.origin * stretch, onScreen.xAxis * stretch,
                                 onScreen.yAxis * stretch};
        PaintTree(canvas->Object(), {_list, _atlas, onTarget, {.box = {{0, 0}, targetSize}}});
    }
}

}  // namespace pelmora
