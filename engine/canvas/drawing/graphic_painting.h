#pragma once

#include "engine/canvas/drawing/ui_draw_list.h"

namespace pelmora {

class UiAtlas;
class UiImage;
class UiText;

/// Where a graphic goes, and what it inherits from the objects above it.
struct PaintContext {
    UiDrawList& list;
    UiAtlas& atlas;
    Placement placement;  ///< Into pixels of the target.
    UiClip clip;
    float alpha = 1;
};

/// Each adds the graphic's effects, then the graphic.
void PaintImage(const UiImage& image, const PaintContext& context);
void PaintText(const UiText& text, const PaintContext& context);

}  // namespace pelmora
