#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pelmora {

/// Saves hold a zone by its name, and tables per zone are indexed by its value.
enum class ZoneId { Potager, Glace, Sable, Ville, Lave, Cimetiere, Bonbons, Asie, Foret };

inline constexpr std::size_t ZoneCount = 9;

inline constexpr std::array<ZoneId, ZoneCount> AllZones = {ZoneId::Potager, ZoneId::Glace, ZoneId::Sable,
                                                           ZoneId::Ville,   ZoneId::Lave,  ZoneId::Cimetiere,
                                                           ZoneId::Bonbons, ZoneId::Asie,  ZoneId::Foret};

/// The zone's place in a table per zone. Raises an out-of-range error for a value that is no zone.
std::size_t IndexOf(ZoneId zone);

/// The name of the enumeration's member.
std::string_view NameOf(ZoneId zone);

enum class LetterCase { Exact, Ignored };

/// The zone with that member name or that decimal value, blanks around it aside; nothing for any other text.
std::optional<ZoneId> ParseZone(std::string_view text, LetterCase letterCase);

}  // namespace pelmora
