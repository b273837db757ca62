/*
 * Ties each zone to the function that describes its island, in one constant table that callers
 * view through a span; an island is built only when an entry's function is called.
 */
#include "content/islands/islands.h"

#include "content/islands/asie/asie.h"
#include "content/islands/bonbons/bonbons.h"
#include "content/islands/cimetiere/cimetiere.h"
#include "content/islands/foret/foret.h"
#include "content/islands/glace/glace.h"
#include "content/islands/lave/lave.h"
#include "content/islands/potager/potager.h"
#include "content/islands/sable/sable.h"
#include "content/islands/ville/ville.h"

namespace pelmora {

std::span<const IslandEntry> AllIslands() {
    // Static, because the returned span points into this table, which must outlive the call.
    static constexpr IslandEntry Islands[] = {
        {ZoneId::Potager, PotagerIsland},     {ZoneId::Ville, VilleIsland}, {ZoneId::Asie, AsieIsland},
        {ZoneId::Foret, ForetIsland},         {ZoneId::Glace, GlaceIsland}, {ZoneId::Bonbons, BonbonsIsland},
        {ZoneId::Cimetiere, CimetiereIsland}, {ZoneId::Sable, SableIsland}, {ZoneId::Lave, LaveIsland},
    };
    return Islands;
}

}  // namespace pelmora
