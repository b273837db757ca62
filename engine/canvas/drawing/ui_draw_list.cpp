/*
 * Appends a quad's four vertices and counts it in the last batch, or in a new one when its texture
 * or clip differs.
 */
#include "engine/canvas/drawing/ui_draw_list.h"

namespace pelmora {

namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void UiDrawList::AddQuad(const Placement& placement, const Rect& local, const Rect& uv, const UiBrush& brush,
                         const UiClip& clip) {
    Placement quad = placement;
    quad.bounds = local;
    // The test takes the upright box around a turned quad, so it may keep one that lies just
    // outside the clip.
    if (local.min.x >= local.max.x || local.min.y >= local.max.y || !Overlap(quad.ScreenBounds(), clip.box))
        return;

    // Earlier batches are not searched for a match, as joining one would draw the quad beneath
    // later ones.
    if (batches.empty() || batches.back().texture != brush.texture || batches.back().clip != clip)
        batches.push_back({brush.texture, clip, static_cast<int>(vertices.size() / 4)});
    ++batches.back().quadCount;

    const Color32 color = Color32::From(brush.color);
    const auto add = [&](Vec2 corner, Vec2 texel) {
        vertices.push_back({quad.ToScreen(corner), texel, brush.ramp, color});
    };
    add(local.min, uv.min);
    add({local.min.x, local.max.y}, {uv.min.x, uv.max.y});
    add(local.max, uv.max);
    add({local.max.x, local.min.y}, {uv.max.x, uv.min.y});
}

}  // namespace pelmora
