/*
 * Sells the catalogue's diamond packs without taking payment: a purchase only looks the product up
 * and reports the outcome through the callback, before the call returns.
 */
#include "core/store/purchase_provider.h"

#include "core/errors.h"
#include "core/store/store_catalog.h"

namespace pelmora {

std::vector<const StoreProduct*> FakePurchaseProvider::Products() const {
    return StoreCatalog::OnShelf(StoreShelf::Diamonds);
}

void FakePurchaseProvider::Purchase(std::string_view productId, Callback done) {
    const StoreProduct* product = StoreCatalog::Find(productId);
    // A product priced in diamonds is refused here just like an unknown id.
    if (product && product->IsRealMoney()) {
        done({.Status = PurchaseStatus::Success, .ProductId = product->Id});
    } else {
        done({.Status = PurchaseStatus::Failed,
              .ProductId = std::string(productId),
              .Message = "Produit inconnu"});
    }
}

std::unique_ptr<IPurchaseProvider> PurchaseConfig::Create(bool useFake) {
    // Throws rather than returning null, so what this returns can be used without a check.
    if (!useFake) {
        throw NotSupportedError(
            "Google Play Billing n'est pas encore branché : voir docs/economie/systeme-payant.md");
    }
    return std::make_unique<FakePurchaseProvider>();
}

}  // namespace pelmora
