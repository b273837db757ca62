#pragma once

#include <optional>
#include <string_view>

#include "engine/maths/vectors.h"
#include "game/world/launch/map_launcher.h"

namespace pelmora {

class Component;

/// Lets code work in a zone's own coordinates, whether the zone runs alone or stands in the world.
namespace ZoneSpace {

/// The origin of the component's zone root; zero when it has none.
Vec3 Offset(const Component& component);
Vec3 ToWorld(const Component& component, Vec3 local);
Vec3 ToLocal(const Component& component, Vec3 world);

/// By its zone root, or else by the name of its scene.
std::optional<ZoneId> ZoneOf(const Component& component);
std::optional<ZoneId> FromScene(std::string_view sceneName);

const MapEntry& Entry(ZoneId zone);
const std::string& Title(ZoneId zone);
std::string_view ShortName(ZoneId zone);
/// "du Potager", "de la Glace", "d'Asie": the short name with "de" and its article.
std::string_view NameAfterDe(ZoneId zone);
std::string_view BossName(ZoneId zone);

/// The island's centre, at height 0.
Vec3 GridOrigin(ZoneId zone);

}  // namespace ZoneSpace

}  // namespace pelmora
