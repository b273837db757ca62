#pragma once

#include "tools/viewer/options.h"

namespace pelmora {

/// The chef on one sheet: in every piece of gear, in each motion, and with further arms, variants and a skin.
void WriteChefSheet(const ViewerOptions& options);

}  // namespace pelmora
