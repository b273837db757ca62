#pragma once

#include "tests/game/support/ui_arena.h"

namespace pelmora {

/// An arena with the game's own items, the chef's model, and the whole interface in its theme.
UiArenaSetup DressedArena(SaveData save, Int2 screen = HeadlessScreenSize);

/// Most items in thousands of copies, four armed hands, large stats and much of the upgrade tree.
SaveData VeteranSave();

}  // namespace pelmora
