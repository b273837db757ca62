#pragma once

#include "content/monsters/monster_look.h"
#include "content/world/island.h"

namespace pelmora {

/// The pharaoh's desert.
Island SableIsland();

std::span<const MonsterLook> SableMonsters();

}  // namespace pelmora
