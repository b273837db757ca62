#pragma once

#include "content/monsters/monster_look.h"
#include "content/world/island.h"

namespace pelmora {

/// The enchanted wood.
Island ForetIsland();

/// The normal ones, then the elites, then the boss.
std::span<const MonsterLook> ForetMonsters();

}  // namespace pelmora
