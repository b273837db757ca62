#pragma once

#include "tools/viewer/options.h"

namespace pelmora {

/// Performs one piece of the game's music and writes it as a 16-bit stereo WAV file.
void WriteMusic(const ViewerOptions& options);

}  // namespace pelmora
