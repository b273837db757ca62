#pragma once

#include <string_view>

namespace pelmora {

/// The nine islands from above, as `viewer bake-map` photographs them.
inline constexpr std::string_view WorldMapAsset = "pictures/world-map.png";

/// Start-up hook: the world map shows that picture, when the build carries it, in place of its painted
/// sketch.
void RegisterWorldMapPhoto();

}  // namespace pelmora
