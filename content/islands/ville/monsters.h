#pragma once

#include "content/monsters/monster_look.h"

namespace pelmora {

/// The normal ones, then the elites, then the boss.
std::span<const MonsterLook> VilleMonsters();

}  // namespace pelmora
