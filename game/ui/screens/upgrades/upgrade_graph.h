#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

class UiImage;
class UiText;
class Upgrades;
struct UpgradeNode;

/// The picture of the upgrade tree: a disc for each node, joined to the one that it requires or to the start.
class UpgradeGraph {
public:
    /// The centre of a cell of the tree's grid, from the centre of the picture, in canvas units.
    static constexpr Vec2 Place(float col, float row) {
        return {col * ColStep + ColStep / 2, (row - 2.5f) * RowStep};
    }

    void Build(UiRect& area, const std::function<void(const UpgradeNode&)>& onTap);

    /// `selected` may be null.
    void Refresh(const Upgrades& upgrades, const UpgradeNode* selected);

    UiRect& DiscOf(const UpgradeNode& node) const;

private:
    static constexpr float ColStep = 172;
    static constexpr float RowStep = 186;

    struct NodeView {
        const UpgradeNode* node = nullptr;
        Handle<UiImage> ring = {};  ///< The outer disc, which carries the rest but for the edge.
        Handle<UiImage> fill = {};
        Handle<UiImage> icon = {};
        Handle<UiText> level = {};
        Handle<SceneObject> padlock = {};
        Handle<UiImage> edge = {};  ///< The one that leads to it.

        void Refresh(const Upgrades& upgrades) const;
    };

    static NodeView BuildNode(UiRect& edges, UiRect& discs, const UpgradeNode& node,
                              std::function<void()> onTap);

    std::vector<NodeView> _nodes;
    Handle<UiRect> _selector;
};

}  // namespace pelmora
