#pragma once

namespace pelmora {

/// Photographs the nine islands from straight above, each as the chef finds it, and writes the world map's
/// picture into "assets/".
void BakeWorldMap();

}  // namespace pelmora
