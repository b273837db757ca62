#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/store/store_catalog.h"
#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/screens/frame/purchase_confirmation.h"

namespace pelmora {

class MessageLine;
class UiImage;
class UiText;

/// The shop: a tab for each shelf, a row for each product, and the wardrobe of the skins already owned.
class ShopScreen final : public MenuScreen {
public:
    void Build(UiRect& root);

    /// The shelf stays the current one across closing and opening.
    void SelectShelf(StoreShelf shelf);
    StoreShelf CurrentShelf() const { return _shelf; }

    /// A tap on the product's button: the first arms the purchase, the second makes it.
    void Buy(std::string_view productId);

    /// "+300 PV, +30 dégâts". With `scale`, as much as the player's furthest zone makes of them.
    static std::string StatGain(const StatBlock& stats, bool scale);

    std::optional<std::string> PendingProduct() const;
    const std::string& BalanceText() const;
    bool TestBannerVisible() const { return _testBanner->IsActiveSelf(); }
    int RowCount() const { return static_cast<int>(_rows.size()); }

private:
    struct Tab {
        StoreShelf shelf;
        Handle<UiImage> image;
    };

    void OnShow() override;
    void OnHide() override { _confirmation.Disarm(); }
    void Update() override;

    void BuildTabs(UiRect& plank);
    void RefreshBalance();
    void RefreshRows();
    void RefreshRowsIfOpen();

    UiRect& AddRow(std::string_view id, std::string_view name, std::string_view description);
    void AddWardrobeRows();
    void AddProductRow(const StoreProduct& product);
    void AddWearButton(UiRect& row, std::string name, std::string skin);
    void AddPriceButton(UiRect& row, const StoreProduct& product);

    void Confirm(const StoreProduct& product);
    void Wear(const std::string& skin);

    Handle<UiText> _balance;
    Handle<SceneObject> _testBanner;
    std::vector<Tab> _tabs;
    Handle<UiRect> _list;
    std::vector<Handle<SceneObject>> _rows;
    Handle<MessageLine> _message;
    PurchaseConfirmation _confirmation;
    StoreShelf _shelf = StoreShelf::Diamonds;
    float _rowHeight = 0;
};

}  // namespace pelmora
