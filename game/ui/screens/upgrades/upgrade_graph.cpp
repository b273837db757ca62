/*
 * Draws the upgrade tree in two layers, edges below and discs above, and recolours it from the
 * state of the upgrades. `Build` makes the parts and keeps a `NodeView` of handles for each node,
 * but gives them only neutral colours and an empty level. `Refresh` must follow it to show the
 * real state, and again after a purchase or a change of selection. Nodes are told apart by
 * address, so the views, the tap listeners and `DiscOf` all count on the tree's own node objects
 * staying where they are.
 */
#include "game/ui/screens/upgrades/upgrade_graph.h"

#include <algorithm>

#include "core/economy/upgrades.h"
#include "game/ui/screens/frame/menu_widgets.h"
#include "game/ui/screens/upgrades/upgrade_texts.h"
#include "game/ui/toolkit/press_scale.h"

namespace pelmora {

namespace {

using UiFactory::Disc;
using UiFactory::Picture;
using UiFactory::Theme;

constexpr Vec2 StartPlace = UpgradeGraph::Place(0, 0);
constexpr float NodeSize = 128;
// The inset of a fill within its ring, on each side: a node of 128 shows a fill of 128 - 2 * 10 =
// 108.
constexpr float RingThickness = 10;
constexpr float EdgeThickness = 14;
constexpr float SelectedScale = 1.08f;

constexpr Color EdgeIdle{0, 0, 0, 0.45f};
constexpr Color EdgeReady = UiTheme::Cream.WithAlpha(0.85f);

/// Sets a level's text apart from the bright edge that may run under it.
constexpr Color LevelHalo{0.09f, 0.055f, 0.04f};

struct DiscColors {
    Color ring;
    Color fill;
};

// The first match wins, so the order matters. A maxed node also has a level above 0, and a node
// that is partly bought keeps its bought colours even while `CanBuy` holds for its next level.
// Cream is left for a node that is unlocked but cannot be bought now.
DiscColors ColorsOf(const UpgradeNode& node, const Upgrades& upgrades) {
    if (upgrades.Maxed(node)) return {UiTheme::Mustard, {0.55f, 0.4f, 0.12f}};
    if (upgrades.Level(node.Id) > 0) return {{1, 0.85f, 0.4f}, {0.3f, 0.2f, 0.1f}};
    if (upgrades.CanBuy(node)) return {UiTheme::Basil, UiTheme::Leather};
    if (upgrades.Unlocked(node)) return {UiTheme::Cream, UiTheme::Leather};
    return {{0.25f, 0.2f, 0.17f}, {0.1f, 0.07f, 0.05f}};
}

struct Emblem {
    Ref<Sprite> icon;
    Color tint;
};

// The pet kinds break out of the switch to the crown at the end. A theme without a spice icon
// falls back on the star.
Emblem EmblemOf(const UpgradeNode& node) {
    const UiTheme& theme = Theme();
    switch (node.Kind) {
        case UpgradeKind::StatPercent: return {theme.StatIcon(node.Stat), UiTheme::StatColor(node.Stat)};
        case UpgradeKind::SpiceGain: return {theme.spice ? theme.spice : theme.star, UiTheme::Mustard};
        case UpgradeKind::LootChance: return {theme.star, UiTheme::Mustard};
        case UpgradeKind::Arm: return {theme.sword, UiTheme::Tomato};
        case UpgradeKind::Pet:
        case UpgradeKind::PetPower:
        case UpgradeKind::PetSpeed: break;
    }
    return {theme.crown, UiTheme::Plum};
}

Vec2 PlaceOf(const UpgradeNode& node) {
    return UpgradeGraph::Place(node.Col, node.Row);
}

// The bar is centred halfway along the span, as long as the span and turned to its angle. From
// cell (0, 0) at (86, -465) to cell (0, 1) at (86, -279) the span is (0, 186), so the centre is
// (86, -372), the length 186 and the angle 90 degrees. A node that requires nothing, or whose
// requirement is not found, is joined to the start.
UiImage& BuildEdge(UiRect& layer, const UpgradeNode& node) {
    const UpgradeNode* required = node.Requires ? UpgradeTree::Find(*node.Requires) : nullptr;
    const Vec2 from = required ? PlaceOf(*required) : StartPlace;
    const Vec2 span = PlaceOf(node) - from;
    UiImage& edge = Picture(layer, "Trait", {}, EdgeIdle,
                            UiBox{.position = from + span / 2.0f, .size = {Length(span), EdgeThickness}});
    edge.Rect().SetAngle(Degrees(std::atan2(span.y, span.x)));
    return edge;
}

void BuildStart(UiRect& layer) {
    UiImage& ring =
        Picture(layer, "Depart", Disc(), UiTheme::Mustard, UiSquare{.position = StartPlace, .size = 150});
    UiImage& core = Picture(ring.Rect(), "Core", Disc(), UiTheme::Leather, UiArea::Inset(RingThickness));
    UiFactory::Label(core.Rect(), "DÉPART", {.size = 30, .color = UiTheme::Cream});
}

void MakeTappable(UiImage& disc, std::function<void()> onTap) {
    // `Picture` turns taps off, so a disc has to turn them on again.
    disc.takesTaps = true;
    auto& button = disc.Rect().Add<UiButton>();
    UiFactory::Tap(button);
    button.AddListener(std::move(onTap));
    disc.Rect().Add<PressScale>();
}

}  // namespace

void UpgradeGraph::Build(UiRect& area, const std::function<void(const UpgradeNode&)>& onTap) {
    // The order of creation is the order of drawing: the edges end under the discs, and the
    // selector, first in its layer, lies behind every disc.
    UiRect& edges = UiFactory::Rect(area, "Traits");
    UiRect& discs = UiFactory::Rect(area, "Noeuds");
    _selector =
        Picture(discs, "Selection", UiFactory::Ring(), UiTheme::Mustard, UiSquare{.size = 168}).Rect();
    BuildStart(discs);
    // This appends, so `Build` is meant to run once for a graph. Each listener holds its own copy
    // of `onTap`, as the caller's may be gone by the time of a tap, but only a reference to the
    // node.
    for (const UpgradeNode& node : UpgradeTree::Nodes())
        _nodes.push_back(BuildNode(edges, discs, node, [onTap, &node] { onTap(node); }));
}

UpgradeGraph::NodeView UpgradeGraph::BuildNode(UiRect& edges, UiRect& discs, const UpgradeNode& node,
                                               std::function<void()> onTap) {
    NodeView view{.node = &node, .edge = BuildEdge(edges, node)};
    view.ring = Picture(discs, std::string("Noeud").append(node.Id), Disc(), Colors::White,
                        UiSquare{.position = PlaceOf(node), .size = NodeSize});
    MakeTappable(*view.ring, std::move(onTap));

    // What follows is parented to the ring, so it moves and scales with it. The edge is in the
    // other layer and keeps its size when the disc grows.
    UiRect& disc = view.ring->Rect();
    view.fill = Picture(disc, "Fond", Disc(), UiTheme::Leather, UiArea::Inset(RingThickness));
    view.icon =
        MenuWidgets::ThemeIcon(disc, EmblemOf(node).icon, Colors::White, {.position = {0, 4}, .size = 70});
    view.level = UiFactory::Caption(disc, "Niveau", UiArea::AlongBottom({-30, -42}, {30, -4}), "",
                                    {.size = 32, .color = UiTheme::Cream});
    view.level->AddOutline(LevelHalo, {4, -4});
    view.padlock =
        MenuWidgets::ThemeIcon(disc, Theme().locked, UiTheme::Mustard, {Anchor::TopRight, {-12, -12}, 44})
            .Object();
    return view;
}

void UpgradeGraph::Refresh(const Upgrades& upgrades, const UpgradeNode* selected) {
    for (const NodeView& view : _nodes) {
        view.Refresh(upgrades);
        // The others are set back to 1, which shrinks the node that was selected before.
        UiAnim::SetScale(view.ring->Object(), view.node == selected ? SelectedScale : 1);
    }
    _selector->Object().SetActive(selected != nullptr);
    if (selected) _selector->anchoredPosition = PlaceOf(*selected);
}

void UpgradeGraph::NodeView::Refresh(const Upgrades& upgrades) const {
    const int bought = upgrades.Level(node->Id);
    const bool unlocked = upgrades.Unlocked(*node);
    const DiscColors colors = ColorsOf(*node, upgrades);
    ring->color = colors.ring;
    fill->color = colors.fill;
    // The fading follows the lock and not the price: an open node that is too dear keeps its full
    // tint.
    icon->color = EmblemOf(*node).tint.WithAlpha(unlocked ? 1 : 0.3f);
    level->text = UpgradeTexts::Level(*node, bought);
    level->color = UiTheme::Cream.WithAlpha(unlocked ? 1 : 0.4f);
    padlock->SetActive(!unlocked);
    edge->color = bought > 0 ? UiTheme::Mustard : unlocked ? EdgeReady : EdgeIdle;
}

// The search compares addresses and counts on a match, so `node` must be one that `Build` went
// through, not a copy of it.
UiRect& UpgradeGraph::DiscOf(const UpgradeNode& node) const {
    return std::ranges::find(_nodes, &node, &NodeView::node)->ring->Rect();
}

}  // namespace pelmora
