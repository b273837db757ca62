/*
 * Makes item records for the catalogue's variants by copying a base item and replacing what the
 * variant changes. Ids link the two: Build finds the base by its id, and the lookups go from a
 * variant's id back to its tint or base.
 */
#include "game/play/data/piece_factory.h"

#include "core/items/piece_catalog.h"
#include "game/world/zone_space.h"

namespace pelmora::PieceFactory {

namespace {

// Works on a copy, so the base stays as it is. What is not replaced, such as the icon, carries
// over.
ItemAsset VariantOf(ItemAsset item, const PieceVariant& variant) {
    item.id = variant.Id;
    item.displayName.append(" ").append(variant.Suffix);
    item.slot = variant.Slot;
    item.rarity = variant.Rarity;
    item.source = "Butin " + std::string(ZoneSpace::NameAfterDe(variant.Zone));
    // A bonus of 10 at a scale of 1.5 becomes 15.
    for (StatEntry& entry : item.perLevel) entry.value *= variant.ScaleFor(entry.stat);
    return item;
}

}  // namespace

std::vector<ItemAsset> Build(std::span<const ItemAsset> items) {
    std::vector<ItemAsset> variants;
    for (const PieceVariant& variant : PieceCatalog::Variants()) {
        const auto base = std::ranges::find(items, variant.BaseId, &ItemAsset::id);
        // A variant whose base is not among the given items is left out.
        if (base != items.end()) variants.push_back(VariantOf(*base, variant));
    }
    return variants;
}

bool IsVariant(std::string_view id) {
    return PieceCatalog::Variant(id) != nullptr;
}

Color TintOf(std::string_view id) {
    const PieceVariant* variant = PieceCatalog::Variant(id);
    return variant ? Color{variant->Tint[0], variant->Tint[1], variant->Tint[2]} : Colors::White;
}

std::string ModelOf(std::string_view id) {
    const PieceVariant* variant = PieceCatalog::Variant(id);
    return std::string(variant ? variant->BaseId : id);
}

}  // namespace pelmora::PieceFactory
