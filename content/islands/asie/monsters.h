/*
 * Declares where the Asie island's monster looks can be read.
 */
#pragma once

#include "content/monsters/monster_look.h"

namespace pelmora {

std::span<const MonsterLook> AsieMonsters();

}  // namespace pelmora
