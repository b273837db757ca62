/*
 * Makes and places the symbols drawn over the maps, and keeps a pool of monster dots. Between
 * Begin and End, Add takes the next pooled image or makes one. End hides the leftover images but
 * keeps them, so the pool grows to the busiest frame.
 */
#include "game/ui/maps/map_markers.h"

#include "game/ui/toolkit/ui_factory.h"

namespace pelmora {

namespace MapMarkers {

MarkerStyle Style(SpawnRank rank) {
    if (rank == SpawnRank::Elite) return {UiFactory::Theme().skull, UiTheme::Cream, 44};
    if (rank == SpawnRank::Boss) return {UiFactory::Theme().crown, UiTheme::Mustard, 64};
    return {UiFactory::Disc(), UiTheme::Tomato, 22};
}

UiImage& Create(UiRect& parent, std::string name, const MarkerStyle& style, float outlineAlpha) {
    UiImage& image =
        UiFactory::Picture(parent, std::move(name), style.sprite, style.color, UiSquare{.size = style.size});
    image.fit = ImageFit::KeepAspect;
    image.AddOutline(UiTheme::Ink.WithAlpha(outlineAlpha));
    return image;
}

UiRect& CreateChef(UiRect& parent, float size, float ringWidth, Color core) {
    UiRect& chef =
        UiFactory::Picture(parent, "Chef", UiFactory::Ring(), UiTheme::Ink, UiSquare{.size = size}).Rect();
    UiFactory::Picture(chef, "Core", UiFactory::Disc(), core, UiArea::Inset(ringWidth));
    return chef;
}

void Place(UiRect& marker, Vec2 anchor) {
    marker.SetAnchors(anchor);
    // An offset left from creation or an earlier move would shift the marker off its anchor.
    marker.anchoredPosition = Vec2(0);
}

void KeepOnTop(UiRect& marker) {
    SceneObject& object = marker.Object();
    const SceneObject& parent = *object.Parent();
    // Compares first, so a marker that is already last causes no reordering when this runs each
    // frame.
    if (&parent.Child(parent.ChildCount() - 1) != &object) object.MoveToLastSibling();
}

}  // namespace MapMarkers

void MonsterDots::Add(SpawnRank rank, Vec2 anchor, float scale) {
    constexpr float OutlineAlpha = 0.8f;
    const MarkerStyle style = MapMarkers::Style(rank);
    if (_count == _pool.size()) _pool.emplace_back(MapMarkers::Create(*_layer, "Dot", style, OutlineAlpha));

    UiImage& dot = *_pool[_count++];
    // The slot may have held another rank before, so sprite, colour and size are written again.
    dot.sprite = style.sprite;
    dot.color = style.color;
    dot.SetEnabled(true);
    UiRect& rect = dot.Rect();
    rect.ownSize = Vec2(style.size * scale);
    MapMarkers::Place(rect, anchor);
}

void MonsterDots::End() {
    for (std::size_t i = _count; i < _pool.size(); ++i) _pool[i]->SetEnabled(false);
}

}  // namespace pelmora
