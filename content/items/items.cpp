/*
 * Turns the text of the item list into records, rejects a list that disagrees with the models in
 * `ItemLooks`, and fills game sessions from the result. Parsing is kept apart from loading:
 * `ItemRecords::Read` needs nothing but a string, while `GameItems` goes through `LoadedItems`,
 * which reads the asset, parses it and then adds the icons. The loaded records are held per run,
 * and `AddSession` takes its data from that one set.
 */
#include "content/items/items.h"

#include <fmt/core.h>

#include "content/items/item_looks.h"
#include "content/kit/baked_picture.h"
#include "content/records/record.h"
#include "content/records/stat_entries.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite.h"
#include "engine/runtime/per_run.h"
#include "engine/scene/scene_object.h"
#include "game/play/session/game_session.h"

namespace pelmora {
namespace {

constexpr std::string_view File = "items.json";
constexpr std::string_view SlotNames[] = {"Weapon", "Head", "Body"};
constexpr std::string_view RarityNames[] = {"Common", "Uncommon", "Rare", "Epic", "Legendary"};

ItemAsset ReadItem(const Record& record) {
    ItemAsset item{.id = record["id"].Text(),
                   .displayName = record["displayName"].Text(),
                   .slot = record["slot"].Choice<EquipmentSlot>(SlotNames),
                   .perLevel = ReadStatEntries(record["perLevel"]),
                   .rarity = record["rarity"].Choice<Rarity>(RarityNames),
                   .specialty = record["specialty"].Text(),
                   .source = record["source"].Text()};
    // The slot check dereferences `look`, so it relies on the `Fail` for an unknown id throwing
    // rather than returning.
    const auto look = std::ranges::find(ItemLooks(), item.id, &ItemLook::id);
    if (look == ItemLooks().end()) record["id"].Fail("no model has this id");
    if (look->slot != item.slot) record["slot"].Fail("its model is worn elsewhere");
    return item;
}

std::vector<ItemAsset> ReadItems(const Record& list) {
    std::vector<ItemAsset> items;
    for (const Record& record : list.Elements()) items.push_back(ReadItem(record));
    // Loot, the shop and the season pass grant every one of them.
    for (const ItemLook& look : ItemLooks()) {
        // A count of 0 means a model without an item, and 2 or more a repeated id. With the lookup
        // in `ReadItem`, this keeps the ids of the list and of the models the same set.
        if (std::ranges::count(items, look.id, &ItemAsset::id) != 1)
            list.Fail(fmt::format("\"{}\" must be listed once", look.id));
    }
    return items;
}

struct LoadedItems {
    // Decoded side by side: one after another, they held the main thread for some 15 ms.
    LoadedItems() {
        // Two passes are needed: the first starts all the decoding, the second waits for it. In a
        // single loop each icon would be waited for before the next had begun. `icons[i]` belongs
        // to `records.items[i]`, so the list must not be reordered in between.
        std::vector<std::function<Ref<Texture>()>> icons;
        icons.reserve(records.items.size());
        for (const ItemAsset& item : records.items)
            icons.push_back(LoadBakedPictureAhead(IconAssetOf(item.id)));
        for (std::size_t index = 0; index < icons.size(); ++index)
            records.items[index].icon = Sprite::Create(icons[index]());
    }

    // Initialised here, and so before the constructor's body runs, which already needs the items.
    ItemRecords records = ItemRecords::Read(ReadAsset(File));
};

}  // namespace

ItemRecords ItemRecords::Read(std::string_view text) {
    ItemRecords records;
    Record::Read(File, text, [&](const Record& root) {
        records.baseStats.stats = ReadStatEntries(root["baseStats"]);
        records.items = ReadItems(root["items"]);
        records.starterItem = root["starterItem"].Text();
        // Searches the items just read, so it has to come after them.
        const auto starter = std::ranges::find(records.items, records.starterItem, &ItemAsset::id);
        if (starter == records.items.end() || starter->slot != EquipmentSlot::Weapon)
            root["starterItem"].Fail("not the id of a weapon");
    });
    return records;
}

const ItemRecords& GameItems() {
    return PerRun<LoadedItems>().records;
}

GameSession& AddSession(SceneObject& object) {
    const ItemRecords& records = GameItems();
    GameSession& session = object.Add<GameSession>();
    session.baseStats = records.baseStats;
    session.items = records.items;
    session.starterItem = records.starterItem;
    return session;
}

std::string IconAssetOf(std::string_view itemId) {
    return fmt::format("icons/items/{}.png", itemId);
}

}  // namespace pelmora
