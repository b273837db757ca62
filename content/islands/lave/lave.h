#pragma once

#include "content/monsters/monster_look.h"
#include "content/world/island.h"

namespace pelmora {

/// The volcano's kitchen.
Island LaveIsland();

std::span<const MonsterLook> LaveMonsters();

}  // namespace pelmora
