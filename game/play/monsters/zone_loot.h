#pragma once

#include "engine/maths/vectors.h"
#include "game/play/data/enemy_definition.h"

namespace pelmora::ZoneLoot {

/// What a monster that dies there may drop: the island's variants if it has any, or else its own items.
std::vector<std::string> IdsFor(Vec3 position, const EnemyDefinition& definition);

}  // namespace pelmora::ZoneLoot
