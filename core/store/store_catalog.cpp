/*
 * Builds the shop's fixed list of products and searches it. Small factories fill in the fields
 * that one kind of product needs and leave the rest at their defaults, which is how each product
 * ends up with a single price. Products creates the list on its first call; OnShelf and Find hand
 * out pointers into that same list, so callers can keep them but must not delete them.
 */
#include "core/store/store_catalog.h"

#include <algorithm>
#include <utility>

namespace pelmora::StoreCatalog {

namespace {

// Id and name both derive from the amount: 330 gives "diamants_330" and "330 diamants". Two packs
// of the same size would share an id, and Find would only ever return the first.
StoreProduct Pack(std::int64_t diamonds, Euros price) {
    const std::string count = std::to_string(diamonds);
    return {.Id = "diamants_" + count,
            .Shelf = StoreShelf::Diamonds,
            .Name = count + " diamants",
            .PriceEuros = price,
            .Grant = {.Diamonds = diamonds}};
}

StoreProduct ForDiamonds(StoreShelf shelf, std::string_view id, std::string_view name, std::int64_t price,
                         StoreGrant grant) {
    // The price in euros stays at 0, so IsRealMoney is false and a purchase provider that checks
    // it will not sell the product.
    return {.Id = std::string(id),
            .Shelf = shelf,
            .Name = std::string(name),
            .PriceDiamonds = price,
            .Grant = std::move(grant)};
}

StoreProduct StatLot(std::string_view id, std::string_view name, std::int64_t price, StatType stat,
                     double amount) {
    // The amount is stored unscaled; the flag leaves the scaling to the code that applies the
    // grant.
    return ForDiamonds(StoreShelf::Stats, id, name, price,
                       {.Stats = StatBlock::Of({{stat, amount}}), .ScaleWithZone = true});
}

StoreProduct ItemLot(std::string_view id, std::string_view name, std::int64_t price, std::string_view item,
                     int copies) {
    // Item lots sit on the same shelf as the stat lots, so OnShelf returns both for Stats.
    return ForDiamonds(StoreShelf::Stats, id, name, price, {.ItemCopies = {{std::string(item), copies}}});
}

StoreProduct SpiceBooster(std::string_view id, std::string_view name, std::int64_t price, int minutes) {
    // The duration is in minutes: 24 h is passed as 1440. The name states it separately, so the
    // two must be changed together.
    return ForDiamonds(StoreShelf::TimeSavers, id, name, price,
                       {.Booster = std::string(BoosterSpices), .BoosterMinutes = minutes});
}

StoreProduct Skin(std::string_view id, std::int64_t price) {
    // One id serves as the product's and as the skin's, and also fetches the name, so it has to be
    // the one the skin catalogue uses.
    return ForDiamonds(StoreShelf::Cosmetics, id, SkinCatalog::NameOf(id), price, {.Skin = std::string(id)});
}

}  // namespace

std::span<const StoreProduct> Products() {
    // Initialised once, even if several threads make the first call together. The order of the
    // rows is the order in which OnShelf lists the products of a shelf.
    static const StoreProduct products[] = {
        Pack(100, {.cents = 99}),
        Pack(330, {.cents = 299}),
        Pack(600, {.cents = 499}),
        Pack(1300, {.cents = 999}),
        Pack(2800, {.cents = 1999}),
        Pack(7500, {.cents = 4999}),
        StatLot("stats_degats_30", "Petit lot de dégâts", 50, StatType::Damage, 30),
        StatLot("stats_degats_130", "Lot de dégâts", 200, StatType::Damage, 130),
        StatLot("stats_degats_350", "Grand lot de dégâts", 550, StatType::Damage, 350),
        StatLot("stats_vie_300", "Petit lot de PV", 50, StatType::Health, 300),
        StatLot("stats_vie_1300", "Lot de PV", 200, StatType::Health, 1300),
        StatLot("stats_vie_3500", "Grand lot de PV", 550, StatType::Health, 3500),
        ItemLot("lot_hachoir", "Lot de 5 hachoirs du boucher", 250, "hachoir", 5),
        ItemLot("lot_veste", "Lot de 5 vestes de grand chef", 250, "veste_chef", 5),
        SpiceBooster("booster_epices_1h", "Épices ×2 pendant 1 h", 100, 60),
        SpiceBooster("booster_epices_24h", "Épices ×2 pendant 24 h", 400, 1440),
        ForDiamonds(StoreShelf::TimeSavers, "recharge_generateurs", "Recharge des générateurs de l'île", 150,
                    {.RefillSpawners = true}),
        ForDiamonds(StoreShelf::TimeSavers, "reinit_coffres", "Coffres cachés de l'île rouverts", 80,
                    {.ResetChests = true}),
        Skin("skin_tablier_rouge", 300),
        Skin("skin_tablier_bleu", 300),
        Skin("skin_toque_doree", 500),
        Skin("skin_nuit", 800),
        ForDiamonds(StoreShelf::Pass, "pass_gourmet", "Pass Gourmet", 800, {.Pass = true}),
    };
    return products;
}

std::vector<const StoreProduct*> OnShelf(StoreShelf shelf) {
    std::vector<const StoreProduct*> products;
    // Binding by reference matters: the address of a copy would dangle as soon as its iteration
    // ended.
    for (const StoreProduct& product : Products()) {
        if (product.Shelf == shelf) products.push_back(&product);
    }
    return products;
}

const StoreProduct* Find(std::string_view id) {
    const auto products = Products();
    const auto found = std::ranges::find(products, id, &StoreProduct::Id);
    // The span is local but its elements are static, so the pointer outlives this call.
    return found == products.end() ? nullptr : &*found;
}

}  // namespace pelmora::StoreCatalog
