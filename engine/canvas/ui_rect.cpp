#include "engine/canvas/ui_rect.h"

#include "engine/canvas/canvas.h"

namespace pelmora {

UiRect& UiRect::CreateChild(std::string name, Vec2 childAnchorMin, Vec2 childAnchorMax, Vec2 offsetMin,
                            Vec2 offsetMax) {
    UiRect& child = Object().CreateChild(std::move(name)).Add<UiRect>();
    child.SetAnchors(childAnchorMin, childAnchorMax);
    child.SetOffsets(offsetMin, offsetMax);
    return child;
}

UiRect& UiRect::CreateBox(std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    UiRect& child = CreateChild(std::move(name), anchor, anchor);
    child.anchoredPosition = position;
    child.ownSize = size;
    return child;
}

UiRect* UiRect::Parent() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Find<UiRect>() : nullptr;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    ownSize = max - min;
    anchoredPosition = min + ownSize * pivot;
}

void UiRect::SetAngle(float degrees) {
    Object().SetLocalRotation(Euler(0, 0, degrees));
}

void UiRect::SetScreenPosition(Vec2 screen) {
    const Placement parent = PlaceParent();
    if (const auto local = parent.ToLocal(screen)) anchoredPosition = *local - AnchorPointIn(parent.bounds);
}

Placement UiRect::Place() const {
    const Canvas* canvas = Object().Find<Canvas>();
    return canvas ? canvas->Place() : PlaceIn(PlaceParent());
}

Placement UiRect::PlaceIn(const Placement& parent) const {
    const Vec2 size = parent.bounds.Size() * (anchorMax - anchorMin) + ownSize;
    const Quat rotation = Object().LocalRotation();
    const Vec3 scale = Object().LocalScale();
    return {.bounds = {-size * pivot, size * (1.0f - pivot)},
            .origin = parent.ToScreen(AnchorPointIn(parent.bounds) + anchoredPosition),
            .xAxis = parent.DirectionToScreen(Vec2(rotation * Axis::Right) * scale.x),
            .yAxis = parent.DirectionToScreen(Vec2(rotation * Axis::Up) * scale.y)};
}

Placement UiRect::PlaceParent() const {
    const UiRect* parent = Parent();
    return parent ? parent->Place() : Placement();
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

}  // namespace pelmora
