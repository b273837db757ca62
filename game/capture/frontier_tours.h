#pragma once

namespace pelmora {

/// Start-up hook: each tour whose folder switch is given photographs the seams of one zone with its
/// neighbours and its closed edges, view after view, then quits.
void BootFrontierTours();

}  // namespace pelmora
