#pragma once

#include "core/balance/ranks.h"
#include "engine/canvas/ui_image.h"

// What both maps draw over their ground.
namespace pelmora {

struct MarkerStyle {
    Ref<Sprite> sprite;
    Color color;
    float size = 0;  ///< Canvas units.
};

namespace MapMarkers {

/// How a living monster shows.
MarkerStyle Style(SpawnRank rank);

/// A marker with an ink outline of that alpha, which lets taps through.
UiImage& Create(UiRect& parent, std::string name, const MarkerStyle& style, float outlineAlpha);

/// A ring of ink round a disc, "Chef".
UiRect& CreateChef(UiRect& parent, float size, float ringWidth, Color core);

/// Centres the marker on a point given in fractions of its parent.
void Place(UiRect& marker, Vec2 anchor);

void KeepOnTop(UiRect& marker);

}  // namespace MapMarkers

/// The dots of the monsters, drawn afresh each frame on images that are made once.
class MonsterDots {
public:
    explicit MonsterDots(Handle<UiRect> layer = {}) : _layer(layer) {}

    void Begin() { _count = 0; }
    void Add(SpawnRank rank, Vec2 anchor, float scale = 1);

    /// Hides the dots that have not been added since `Begin`.
    void End();

    int Count() const { return static_cast<int>(_count); }

private:
    Handle<UiRect> _layer;
    std::vector<Handle<UiImage>> _pool;
    std::size_t _count = 0;
};

}  // namespace pelmora
