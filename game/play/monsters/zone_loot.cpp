/*
 * Gives the ids of all piece variants of the island under the position; off the islands, or where
 * there are no variants, the definition's own drops.
 */
#include "game/play/monsters/zone_loot.h"

#include "core/items/piece_catalog.h"
#include "core/zones/world_layout.h"

namespace pelmora::ZoneLoot {

std::vector<std::string> IdsFor(Vec3 position, const EnemyDefinition& definition) {
    std::vector<std::string> ids;
    if (const std::optional<ZoneId> zone = WorldLayout::IslandAt(position.x, position.z)) {
        for (const PieceVariant& variant : PieceCatalog::VariantsOf(*zone)) ids.push_back(variant.Id);
    }
    return ids.empty() ? definition.drops : ids;
}

}  // namespace pelmora::ZoneLoot
