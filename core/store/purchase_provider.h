#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

struct StoreProduct;

enum class PurchaseStatus { Success, Cancelled, Failed };

struct PurchaseResult {
    PurchaseStatus Status = PurchaseStatus::Failed;
    std::string ProductId;
    std::optional<std::string> Message;  ///< For the player; none on success.

    bool Succeeded() const { return Status == PurchaseStatus::Success; }
};

/// Sells the products that cost real money. Crediting what was bought is the caller's job.
class IPurchaseProvider {
public:
    using Callback = std::function<void(const PurchaseResult&)>;

    virtual ~IPurchaseProvider() = default;

    virtual std::vector<const StoreProduct*> Products() const = 0;

    /// Whether purchases succeed without payment.
    virtual bool IsTest() const = 0;

    /// Calls `done` exactly once, possibly before it returns.
    virtual void Purchase(std::string_view productId, Callback done) = 0;
};

/// Grants every pack of diamonds at once, without payment.
class FakePurchaseProvider final : public IPurchaseProvider {
public:
    std::vector<const StoreProduct*> Products() const override;
    bool IsTest() const override { return true; }
    void Purchase(std::string_view productId, Callback done) override;
};

namespace PurchaseConfig {

inline constexpr bool UseFakeProvider = true;

/// There is no provider that takes payment: asking for one raises a not-supported error.
std::unique_ptr<IPurchaseProvider> Create(bool useFake = UseFakeProvider);

}  // namespace PurchaseConfig

}  // namespace pelmora
