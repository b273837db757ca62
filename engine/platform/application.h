#pragma once

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/platform/product_info.h"
#include "engine/platform/user_folders.h"

namespace pelmora {
class FileSystem;
}

/// The running program, as the game sees it. What it reads here comes from the `EngineConfig`.
namespace pelmora::Application {

/// The command line less the program's name and the engine's own switches.
const std::vector<std::string>& Arguments();

/// True exactly when there is no graphics context. A headless run that draws is not in batch mode.
bool IsBatchMode();

const ProductInfo& Product();
const UserFolders& Folders();

/// For every file of the player's, so that a test can stand in for the disk.
FileSystem& Files();

/// True when the window is minimised or sent to the background, false when it is back. Frames go on.
const Signal<bool>& PauseChanged();

/// For the window, and for tests. Raises `PauseChanged` if this is a change.
void SetPaused(bool paused);

/// Raised once, after the last frame and before anything is destroyed.
const Signal<>& Quitting();

/// Makes this frame the last. The first status other than 0 is the one that the program exits with.
void Quit(int status = 0);
bool IsQuitRequested();
int ExitStatus();

}  // namespace pelmora::Application
