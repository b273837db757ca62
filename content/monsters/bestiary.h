#pragma once

#include <span>

#include "content/monsters/monster_look.h"
#include "core/zones/zone_id.h"
#include "game/play/data/enemy_definition.h"

namespace pelmora {

/// The monsters of an island, whose records are in "assets/monsters/", in a file named after it.
std::span<const MonsterLook> RosterOf(ZoneId zone);

/// A kind of monster with its template, made once a run. Prepare its model first, or this waits for it.
/// Throws a `RecordError` for a name that no roster has, or a record that is wrong.
Ref<const EnemyDefinition> MonsterNamed(std::string_view recordName);

}  // namespace pelmora
