#pragma once

#include "engine/canvas/ui_rect.h"

namespace pelmora {

/// Thirty sprites, all different, each with an outlined text on it, and halfway through a picture in a mask.
void BuildBusyHud(UiRect& root);

}  // namespace pelmora
