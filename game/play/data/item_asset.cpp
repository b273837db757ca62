/*
 * Turns item records into the core's own definitions, leaving behind what is only for show, such
 * as the icon and the source.
 */
#include "game/play/data/item_asset.h"

#include "core/items/piece_catalog.h"

namespace pelmora {

StatBlock StatEntry::ToBlock(std::span<const StatEntry> entries) {
    StatBlock block;
    for (const StatEntry& entry : entries) block[entry.stat] += entry.value;
    return block;
}

ItemDefinition ItemAsset::ToCore() const {
    return {id, displayName, slot, StatEntry::ToBlock(perLevel), rarity, PieceCatalog::AbilityOf(id), true};
}

}  // namespace pelmora
