#include "core/zones/zone_id.h"

#include "core/errors.h"

namespace pelmora {

namespace {
constexpr std::array<std::string_view, ZoneCount> Names = {"Potager",   "Glace",   "Sable", "Ville", "Lave",
                                                           "Cimetiere", "Bonbons", "Asie",  "Foret"};
}

std::size_t IndexOf(ZoneId zone) {
    const auto index = static_cast<std::size_t>(zone);
    if (index >= ZoneCount) throw ArgumentOutOfRangeError("zone");
    return index;
}

std::string_view NameOf(ZoneId zone) {
    return Names[IndexOf(zone)];
}

}  // namespace pelmora
