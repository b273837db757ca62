#include "content/islands/islands.h"

#include "content/islands/potager/potager.h"

namespace pelmora {

std::span<const IslandEntry> AllIslands() {
    static constexpr IslandEntry Islands[] = {
        {ZoneId::Potager, PotagerIsland},
    };
    return Islands;
}

}  // namespace pelmora
