#pragma once

#include "game/atmosphere/ambience/zone_ambience.h"

namespace pelmora {

/// A zone's record in this run, from "assets/ambiences/". The first call reads all nine, and throws
/// `RecordError` if one is wrong.
Ref<const ZoneAmbience> AmbienceOf(ZoneId zone);

/// "ambiences/" and the zone's name.
std::string AmbienceFile(ZoneId zone);

/// A zone's record from the text of its file. Throws `RecordError`.
Ref<const ZoneAmbience> ReadAmbience(ZoneId zone, std::string_view text);

/// In the order of the zones' ids.
const std::vector<Ref<const ZoneAmbience>>& AllAmbiences();

}  // namespace pelmora
