#pragma once

namespace pelmora {

/// Renders the items' icons and the window's from their models, into "assets/icons/".
void BakeIcons();

}  // namespace pelmora
