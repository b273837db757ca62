#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/economy/entitlements.h"
#include "core/economy/skin_catalog.h"
#include "core/store/store_grant.h"

namespace pelmora {

/// The shop's tabs.
enum class StoreShelf { Diamonds, Stats, TimeSavers, Cosmetics, Pass };

/// An exact sum of money.
struct Euros {
    std::int64_t cents = 0;

    bool operator==(const Euros&) const = default;
};

/// Has one of its two prices; the other is 0.
struct StoreProduct {
    std::string Id;
    StoreShelf Shelf = StoreShelf::Diamonds;
    std::string Name;
    std::int64_t PriceDiamonds = 0;
    Euros PriceEuros;
    StoreGrant Grant;

    bool IsRealMoney() const { return PriceEuros.cents > 0; }
};

/// The products last as long as the program.
namespace StoreCatalog {

inline constexpr std::string_view BoosterSpices = Entitlements::SpiceBooster;
inline constexpr std::string_view SeasonSkin = SkinCatalog::SeasonSkin;

std::span<const StoreProduct> Products();
std::vector<const StoreProduct*> OnShelf(StoreShelf shelf);

/// Null for an unknown id.
const StoreProduct* Find(std::string_view id);

}  // namespace StoreCatalog

}  // namespace pelmora
