/*
 * Checks the store's catalogue and the test purchase provider. Products are priced either in real
 * money or in diamonds, and what they grant must exist in the skin and item catalogues. Purchases
 * report through a callback, whether they succeed or not.
 */
#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/items/piece_catalog.h"
#include "core/store/purchase_provider.h"
#include "core/store/store_catalog.h"

namespace pelmora {

TEST(StoreCatalog, EveryProductHasOnePriceAndGivesSomethingThatExists) {
    EXPECT_TRUE(StoreGrant().IsEmpty());
    for (const StoreProduct& product : StoreCatalog::Products()) {
        SCOPED_TRACE(product.Id);
        // Find must return the catalogue's own entry, not a copy, so the addresses are compared.
        EXPECT_EQ(StoreCatalog::Find(product.Id), &product);
        EXPECT_EQ(product.IsRealMoney(), product.Shelf == StoreShelf::Diamonds);
        // Exactly one of the two prices applies: a real-money product has no price in diamonds,
        // and any other needs one above 0.
        EXPECT_NE(product.IsRealMoney(), product.PriceDiamonds > 0);
        EXPECT_FALSE(product.Grant.IsEmpty());
        EXPECT_TRUE(!product.Grant.Skin || SkinCatalog::Find(*product.Grant.Skin));
        for (const auto& [item, copies] : product.Grant.ItemCopies)
            EXPECT_NE(PieceCatalog::AbilityOf(item), Ability::None);
    }
    EXPECT_FALSE(StoreCatalog::Find("PASS_GOURMET"));
}

TEST(StoreCatalog, ShelvesKeepTheCataloguesOrder) {
    using enum StoreShelf;
    // The 6u makes the count unsigned for all rows, to match size() below.
    for (auto [shelf, count, last] : {std::tuple{Diamonds, 6u, "7500 diamants"},
                                      {Stats, 8, "Lot de 5 vestes de grand chef"},
                                      {TimeSavers, 4, "Coffres cachés de l'île rouverts"},
                                      {Cosmetics, 4, "Chef de nuit"},
                                      {Pass, 1, "Pass Gourmet"}}) {
        const auto products = StoreCatalog::OnShelf(shelf);
        // The check must stop on a wrong count, as back() on an empty list is undefined.
        ASSERT_EQ(products.size(), count);
        EXPECT_EQ(products.back()->Name, last);
    }
}

TEST(PurchaseProvider, TheTestProviderGrantsOnlyPacksOfDiamonds) {
    const auto provider = PurchaseConfig::Create();
    EXPECT_TRUE(provider->IsTest());
    for (auto [id, sold] : {std::pair{"diamants_1300", true}, {"skin_nuit", false}, {"diamants_1", false}}) {
        std::vector<PurchaseResult> results;
        // The answer must arrive before Purchase returns, and only once, since the results are
        // read straight away.
        provider->Purchase(id, [&](const PurchaseResult& result) { results.push_back(result); });
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].Succeeded(), sold) << id;
        EXPECT_EQ(results[0].ProductId, id);
        // The skin is refused like an unknown product, because this provider sells only diamonds.
        EXPECT_EQ(results[0].Message.value_or(""), sold ? "" : "Produit inconnu");
    }
    // Asking for a provider other than the test one throws instead of quietly returning the test
    // one.
    EXPECT_THROW(PurchaseConfig::Create(false), NotSupportedError);
}

}  // namespace pelmora
