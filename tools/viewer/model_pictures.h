#pragma once

#include "tools/viewer/options.h"

// Each throws when a name matches no model, or when the picture cannot be made or written.
namespace pelmora {

void ListModels(const ViewerOptions& options);
void WriteTurntable(const ViewerOptions& options);
void WriteModelSheet(const ViewerOptions& options);
void WriteIcon(const ViewerOptions& options);

}  // namespace pelmora
