#pragma once

#include "game/ui/toolkit/ui_theme.h"

namespace pelmora {

/// The game's one theme, painted at its first use and kept for the run.
const UiTheme& GameTheme();

}  // namespace pelmora
