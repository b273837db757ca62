#pragma once

#include "engine/canvas/drawing/ui_atlas.h"
#include "engine/canvas/drawing/ui_draw_list.h"

namespace pelmora {

/// Turns the running canvases into batches of quads. It needs no graphics device, and once what is shown has
/// been seen before, it allocates nothing.
class CanvasPainter {
public:
    /// For a target of that size, which the screen is stretched over. The list is good until the next call.
    const UiDrawList& Paint(Int2 targetSize);

    /// What `Paint` has added to the atlas, to apply in order before its list is drawn.
    std::vector<UiAtlas::Patch> TakeAtlasPatches() { return _atlas.TakePatches(); }
    int AtlasRows() const { return _atlas.Rows(); }

private:
    void PaintCanvases(Vec2 targetSize);

    UiAtlas _atlas;
    UiDrawList _list;
};

}  // namespace pelmora
