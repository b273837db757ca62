#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/zones/zone_id.h"

namespace pelmora {

struct MapEntry {
    ZoneId Zone;
    std::string Arg;  ///< What follows "-map".
    std::string Scene;
    std::string Title;
    std::string Subtitle;
};

/// The table of the zone scenes, and the switch that starts one of them alone.
namespace MapLauncher {

/// In `ZoneId` order. The rows last as long as the program.
std::span<const MapEntry> All();

/// Both ignore letter case, and give null when no row matches.
const MapEntry* FindByArg(std::string_view arg);
const MapEntry* FindByScene(std::string_view scene);

/// The zone's place in the unlock order, from 1.
int Number(ZoneId zone);

/// The scene that "-map" names. Warns of a name that it does not know.
std::optional<std::string> RequestedScene();

/// Start-up hook: starts with the requested scene.
void Boot();

}  // namespace MapLauncher

}  // namespace pelmora
