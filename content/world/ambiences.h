#pragma once

#include "game/atmosphere/ambience/zone_ambience.h"

namespace pelmora {

/// A zone's record in this run, from "assets/ambiences/". The first call reads all nine, and throws
/// `RecordError` if one is wrong.
Ref<const ZoneAmbience> AmbienceOf(ZoneId zone);

/// In the order of the zones' ids.
const std::vector<Ref<const ZoneAmbience>>& AllAmbiences();

}  // namespace pelmora
