#pragma once

#include <string>
#include <vector>

#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/screens/frame/purchase_confirmation.h"

namespace pelmora {

class MessageLine;
class UiButton;
class UiText;

/// The season pass: the progress made, the purchase of the paid track, and the rewards of every tier.
class PassScreen final : public MenuScreen {
public:
    /// The button that opens it, whose badge counts the rewards waiting to be claimed.
    void AddHudButton(UiRect& root);
    void Build(UiRect& root);

    /// Grants a tier's reward. False, and silent, when it cannot be claimed.
    bool Claim(int tier, bool paid);

    int RowCount() const { return static_cast<int>(_rows.size()); }
    const std::string& SeasonText() const;
    bool ConfirmPending() const;

private:
    void OnShow() override;
    void Update() override;

    void BuildProgress(UiRect& plank);
    void BuildTierList(UiRect& plank);

    void UpdateBadge();
    void Refresh();
    void RefreshProgress();
    void RefreshBuyButton();
    void RebuildRows();
    void AddRow(int tier);
    void BuildCell(UiRect& cell, int tier, bool paid);

    void TapBuy();
    void BuyPass();

    Handle<SceneObject> _badge;
    Handle<UiText> _badgeText;
    Handle<UiText> _season;
    Handle<UiText> _tier;
    Handle<UiText> _points;
    Handle<UiRect> _barFill;
    Handle<UiButton> _buy;
    Handle<UiRect> _content;
    std::vector<Handle<SceneObject>> _rows;
    Handle<MessageLine> _message;
    PurchaseConfirmation _confirmation;  ///< Stays armed across closing and opening.
};

}  // namespace pelmora
