#pragma once

#include "content/world/island.h"

/// What moves in each plain island's air, and the landmarks that it comes from.
namespace pelmora::Plain {

void AddSugar(const IslandScene& scene);

}  // namespace pelmora::Plain
