#pragma once

#include "engine/maths/color.h"
#include "game/play/data/item_asset.h"

/// Turns the catalogue's zone variants into item records like any other.
namespace pelmora::PieceFactory {

/// The variants of the given base items, in catalogue order.
std::vector<ItemAsset> Build(std::span<const ItemAsset> items);

bool IsVariant(std::string_view id);

/// White for anything but a variant.
Color TintOf(std::string_view id);

/// The id of the base item whose model shows this one.
std::string ModelOf(std::string_view id);

}  // namespace pelmora::PieceFactory
