#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/play/data/item_asset.h"

namespace pelmora {

class GameSession;
class SceneObject;

/// What the chef starts with, and all that he can find.
struct ItemRecords {
    /// From the text of "items.json", with no icons. Throws a `RecordError`.
    static ItemRecords Read(std::string_view text);

    PlayerBaseStatsAsset baseStats;
    std::vector<ItemAsset> items;
    std::string starterItem;
};

/// The game's own, with their icons. They are read once a run.
const ItemRecords& GameItems();

/// Adds a session with those records to an object of a scene that is being built.
GameSession& AddSession(SceneObject& object);

/// The asset that holds the picture of an item's model.
std::string IconAssetOf(std::string_view itemId);

}  // namespace pelmora
