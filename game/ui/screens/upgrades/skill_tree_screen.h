#pragma once

#include <optional>
#include <string_view>

#include "game/ui/screens/upgrades/upgrade_graph.h"

namespace pelmora {

class UiButton;

/// Where spices are spent: the upgrade tree, and a card with the selected node and its buy button. It covers
/// the whole screen, and holds no pause of its own, since it opens only from the bag.
class SkillTreeScreen final : public Component {
public:
    /// Builds it hidden.
    void Build(UiRect& root);

    /// Opens in front of everything, with nothing selected.
    void Show();
    void Hide();
    bool IsOpen() const { return _panel && _panel->IsActiveSelf(); }

    /// An unknown id selects nothing.
    void Select(std::string_view id);
    std::optional<std::string_view> SelectedId() const;

    /// Buys one level and saves the game. False, with nothing changed, if that is refused.
    bool BuySelected();

private:
    void BuildBalance();
    void BuildDetail();

    void SelectNode(const UpgradeNode* node);
    void Refresh();
    void Describe(const UpgradeNode& node, const Upgrades& upgrades);
    void ShowHint();

    Handle<SceneObject> _panel;
    Handle<UiRect> _card;
    UpgradeGraph _graph;
    Handle<UiText> _balance;
    Handle<UiText> _name;
    Handle<UiText> _effect;
    Handle<UiText> _status;
    Handle<UiButton> _buy;

    const UpgradeNode* _selected = nullptr;
    Connection _onUpgradesChanged;  ///< From `Show` to `Hide`.
};

}  // namespace pelmora
