#pragma once

#include "content/monsters/monster_look.h"

/// The monsters of the plain islands: the normal ones, then the elites, then the boss.
namespace pelmora::Plain {

std::span<const MonsterLook> BonbonsMonsters();

}  // namespace pelmora::Plain
