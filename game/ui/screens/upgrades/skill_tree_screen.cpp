/*
 * Shows the upgrade tree and sells the selected node. Each tap ends in `SelectNode`, which stores
 * the choice and calls `Refresh`, the one place that redraws the balance, the graph and the card.
 * A purchase goes to the session's upgrades, whose change event leads back to the same `Refresh`.
 * That subscription lasts only from `Show` to `Hide`, and `Build` must come before both.
 */
#include "game/ui/screens/upgrades/skill_tree_screen.h"

#include "core/economy/upgrades.h"
#include "game/play/session/game_session.h"
#include "game/ui/safe_area_inset.h"
#include "game/ui/screens/frame/menu_screen.h"
#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/screens/upgrades/upgrade_texts.h"
#include "game/ui/toolkit/ui_anim.h"

namespace pelmora {

namespace {

using UiFactory::Caption;
using UiFactory::Theme;

constexpr Color Background{0.09f, 0.055f, 0.04f};
constexpr Color EffectColor{1, 0.92f, 0.75f};
constexpr float PunchAmount = 0.25f;
constexpr float PunchSeconds = 0.3f;

}  // namespace

void SkillTreeScreen::Build(UiRect& root) {
    UiRect& layer = UiFactory::Panel(root, "SkillTree", Background).Rect();
    // The whole background is a button: a tap beside the tree clears the selection.
    layer.Add<UiButton>().AddListener([this] { SelectNode(nullptr); });
    _panel = layer.Object();
    _panel->SetActive(false);

    // Everything but the background sits on this card. It is what the animations and the safe-area
    // offset act on, so the background goes on covering the screen.
    _card = UiFactory::Rect(layer, "Card");
    MenuWidgets::Title(*_card, "ARBRE D'ÉPICES", 76, UiArea::AlongTop({60, -190}, {-250, -60}));
    UiFactory::CloseButton(*_card, [this] { Hide(); });
    BuildBalance();
    // The graph reports a node by reference and its address is kept as the selection, so nodes
    // must outlive it.
    _graph.Build(UiFactory::Rect(*_card, "Tree", UiSquare{.position = {0, 150}, .size = 1000}),
                 [this](const UpgradeNode& node) { SelectNode(&node); });
    BuildDetail();
}

void SkillTreeScreen::BuildBalance() {
    const UiArea area = UiArea::At(Anchor::Top, {-260, -310}, {260, -210});
    UiRect& pill = UiFactory::RoundedPanel(*_card, "Balance", UiTheme::Leather, area).Rect();
    const Ref<Sprite>& spice = Theme().spice;
    // A theme without a spice sprite gets a plain mustard disc instead.
    UiFactory::Icon(pill, spice ? spice : UiFactory::Disc(), spice ? Colors::White : UiTheme::Mustard,
                    {Anchor::Left, {64, 0}, 64});
    _balance = Caption(pill, "Amount", {.offsetMin = {110, 4}, .offsetMax = {-16, 0}}, "",
                       {56, TextAlign::Left, UiTheme::Cream});
}

// The texts start empty, and `Describe` or `ShowHint` fills them at the first refresh.
void SkillTreeScreen::BuildDetail() {
    UiRect& plank = UiFactory::WoodPanel(*_card, "Fiche", UiArea::AlongBottom({30, 40}, {-30, 440}));
    plank.Parent()->Add<UiButton>();  // a tap that reached the background would clear the selection

    _name = Caption(plank, "Nom", UiArea::AlongTop({30, -100}, {-30, -20}), "",
                    {58, TextAlign::Left, UiTheme::Cream});
    _effect = Caption(plank, "Effet", {.offsetMin = {30, 140}, .offsetMax = {-30, -105}}, "",
                      {.size = 38, .alignment = TextAlign::TopLeft, .color = EffectColor, .outline = false});
    _status = Caption(plank, "Etat", UiArea::AlongBottom({30, 128}, {-30, 175}), "",
                      {32, TextAlign::Left, UiTheme::Mustard});
    _buy = UiFactory::Button(plank, "Acheter",
                             {.sprite = Theme().buttonGreen,
                              .text = "ACHETER",
                              .fontSize = 48,
                              .onClick = [this] { BuySelected(); },
                              .area = UiArea::AlongBottom({30, 14}, {-30, 122})});
}

// The panel is activated first because `Refresh` does nothing while `IsOpen` is false.
// `SelectNode` then clears the last visit's choice and makes the first drawing.
void SkillTreeScreen::Show() {
    _panel->SetActive(true);
    _panel->MoveToLastSibling();
    // The close button is the only way out, and a notch would hide it.
    if (const auto inset = Object().Get<SafeAreaInset>()) _card->SetOffsets({0, 0}, {0, -inset->Applied()});
    _onUpgradesChanged = GameSession::Instance()->Upgrades().Changed.Connect([this] { Refresh(); });
    SelectNode(nullptr);
    Run(UiAnim::PopIn(_card, MenuScreen::PopInSeconds));
}

// Disconnects at once, but the panel stays active until the animation ends, so `IsOpen` remains
// true until then. The callback holds its own handle and tests it, in case the panel is destroyed
// first.
void SkillTreeScreen::Hide() {
    if (!IsOpen()) return;
    _onUpgradesChanged.Disconnect();
    Run(UiAnim::PopOut(_card, MenuScreen::PopOutSeconds, [panel = _panel] {
        if (panel) panel->SetActive(false);
    }));
}

void SkillTreeScreen::Select(std::string_view id) {
    SelectNode(UpgradeTree::Find(id));
}

std::optional<std::string_view> SkillTreeScreen::SelectedId() const {
    return _selected ? std::optional(_selected->Id) : std::nullopt;
}

// The only place that changes the selection. While the screen is closed nothing is drawn, and the
// next `Show` resets the choice.
void SkillTreeScreen::SelectNode(const UpgradeNode* node) {
    _selected = node;
    Refresh();
}

// The selection is tested before it is dereferenced. The game is saved only after an accepted
// purchase, and the redraw is left to the upgrades' change event.
bool SkillTreeScreen::BuySelected() {
    GameSession& session = *GameSession::Instance();
    if (!_selected || !session.Upgrades().Buy(_selected->Id)) return false;
    session.Save();
    Run(UiAnim::Punch(_graph.DiscOf(*_selected), PunchAmount, PunchSeconds));
    return true;
}

void SkillTreeScreen::Refresh() {
    if (!IsOpen()) return;
    const Upgrades& upgrades = GameSession::Instance()->Upgrades();
    _balance->text = UpgradeTexts::Spices(upgrades.Spices());
    _graph.Refresh(upgrades, _selected);
    // With no node selected there is nothing to buy, so the button is hidden and not just dimmed.
    _buy->Object().SetActive(_selected != nullptr);
    if (_selected) {
        Describe(*_selected, upgrades);
    } else {
        ShowHint();
    }
}

// Everything is read afresh from the upgrades, so after a purchase the card shows the new level
// and its price. A node that cannot be bought keeps its button, dimmed.
void SkillTreeScreen::Describe(const UpgradeNode& node, const Upgrades& upgrades) {
    const int level = upgrades.Level(node.Id);
    _name->text = UpgradeTexts::Name(node, level);
    _effect->text = UpgradeTexts::Effect(node, level);
    _status->text = UpgradeTexts::Status(node, upgrades);
    MenuWidgets::Present(*_buy, {.text = UpgradeTexts::BuyCaption(node, upgrades),
                                 .available = upgrades.CanBuy(node),
                                 .sprite = Theme().buttonGreen,
                                 .otherwise = MenuWidgets::UnavailableLook::Dimmed});
}

// The status is cleared, or the line of the node selected before would remain under the hint.
void SkillTreeScreen::ShowHint() {
    _name->text = "Touche une amélioration";
    _effect->text =
        "Les épices tombent des monstres. Chaque branche s'ouvre quand tu as acheté l'amélioration juste en "
        "dessous.";
    _status->text.clear();
}

}  // namespace pelmora
