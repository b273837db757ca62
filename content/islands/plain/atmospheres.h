#pragma once

#include "content/world/island.h"

/// What moves in each plain island's air, and the landmarks that it comes from.
namespace pelmora::Plain {

void AddSugar(const IslandScene& scene);
void AddBlownSand(const IslandScene& scene);  ///< It is the desert's title claimant too.

}  // namespace pelmora::Plain
