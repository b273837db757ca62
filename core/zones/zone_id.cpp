/*
 * Turns zones into table indices and names, and text back into zones, with one range check behind
 * both lookups.
 */
#include "core/zones/zone_id.h"

#include "base/number_text.h"
#include "base/text.h"
#include "core/errors.h"

namespace pelmora {

namespace {
constexpr std::array<std::string_view, ZoneCount> Names = {"Potager",   "Glace",   "Sable", "Ville", "Lave",
                                                           "Cimetiere", "Bonbons", "Asie",  "Foret"};
}

std::size_t IndexOf(ZoneId zone) {
    const auto index = static_cast<std::size_t>(zone);
    // A negative value turns huge in the unsigned cast, so this one check catches it too.
    if (index >= ZoneCount) throw ArgumentOutOfRangeError("zone");
    return index;
}

std::string_view NameOf(ZoneId zone) {
    return Names[IndexOf(zone)];
}

std::optional<ZoneId> ParseZone(std::string_view text, LetterCase letterCase) {
    const std::string_view name = Trim(text);
    const std::optional<int> number = ParseInt(name);
    for (ZoneId zone : AllZones) {
        // An empty `number` equals no value, so other text matches by name alone.
        if (name == NameOf(zone) || number == static_cast<int>(zone)) return zone;
        if (letterCase == LetterCase::Ignored && EqualsIgnoringCase(name, NameOf(zone))) return zone;
    }
    return std::nullopt;
}

}  // namespace pelmora
