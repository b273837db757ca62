#pragma once

#include "engine/canvas/placement.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Lays its object out inside its parent's rectangle, in canvas units with y up. Every object of a canvas has
/// one. The object's local scale and its rotation about z apply, around the pivot; its position does not.
///
/// Nothing is cached, so every measure is right as soon as a field is written, active or not.
class UiRect final : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    /// Fractions of the parent, from its bottom left. They may lie outside 0..1.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};

    /// A fraction of this rectangle: its local origin. Changing it moves the edges, so set it first.
    Vec2 pivot{0.5f};

    /// Of the pivot, from the matching point between the anchors.
    Vec2 anchoredPosition;

    /// Added to the span of the anchors: the whole size along an axis where they meet.
    Vec2 ownSize;

    static auto Authored() {
        return std::tuple{&UiRect::anchorMin, &UiRect::anchorMax, &UiRect::pivot, &UiRect::anchoredPosition,
                          &UiRect::ownSize};
    }

    /// A new last child, which by default fills this rectangle. The offsets are those of `SetOffsets`.
    UiRect& CreateChild(std::string name, Vec2 childAnchorMin = {0, 0}, Vec2 childAnchorMax = {1, 1},
                        Vec2 offsetMin = {}, Vec2 offsetMax = {});

    /// A new last child of a fixed size, centred `position` away from one anchor.
    UiRect& CreateBox(std::string name, Vec2 anchor, Vec2 position, Vec2 size);

    /// Adds a component to its object.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Object().Add<T>(std::forward<Args>(args)...);
    }

    UiRect* Parent() const;

    void SetAnchors(Vec2 both) { anchorMin = anchorMax = both; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The bottom left corner from `anchorMin`, and the top right one from `anchorMax`.
    Vec2 OffsetMin() const { return anchoredPosition - ownSize * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + ownSize; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In local units, before any scale.
    Vec2 Size() const { return Place().bounds.Size(); }

    /// Turns the object anticlockwise.
    void SetAngle(float degrees);

    // Screen points are in pixels from the bottom left; local points are in units from the pivot.

    Vec2 ToScreen(Vec2 local) const { return Place().ToScreen(local); }
    std::optional<Vec2> ToLocal(Vec2 screen) const { return Place().ToLocal(screen); }
    Rect ScreenBounds() const { return Place().ScreenBounds(); }

    /// Pixels to a local unit: the canvas's factor and every scale down to here.
    Vec2 ScreenScale() const { return Place().Scale(); }

    /// Of the pivot. Setting it does nothing while the parent is scaled to zero.
    Vec2 ScreenPosition() const { return Place().origin; }
    void SetScreenPosition(Vec2 screen);

    Placement Place() const;

    /// For a walk down the tree, which knows the parent's placement already.
    Placement PlaceIn(const Placement& parent) const;

private:
    Placement PlaceParent() const;
    Vec2 AnchorPointIn(const Rect& parent) const;
};

/// A component that goes beside a `UiRect`.
class UiElement : public Component {
public:
    static constexpr int ExecutionOrder = EngineExecutionOrder;

    UiRect& Rect() const { return Object().GetOrAdd<UiRect>(); }
};

/// The object's element of that class, unless it is disabled.
template <std::derived_from<UiElement> T>
T* FindRunning(const SceneObject& object) {
    T* element = object.Find<T>();
    return element && element->IsRunning() ? element : nullptr;
}

}  // namespace pelmora
