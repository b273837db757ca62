#pragma once

#include "tools/viewer/options.h"

namespace pelmora {

/// Throws when the scene cannot be loaded, or when a picture cannot be made or written.
void WriteSceneViews(const ViewerOptions& options);

}  // namespace pelmora
