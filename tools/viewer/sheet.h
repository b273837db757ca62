#pragma once

#include <span>
#include <string>

#include "engine/image/bitmap.h"

namespace pelmora {

struct SheetCell {
    Bitmap picture;
    std::string label;
};

/// Pictures of one size in rows from the top left, each above its label. There must be at least one.
Bitmap ComposeSheet(std::span<const SheetCell> cells, int columns);

}  // namespace pelmora
