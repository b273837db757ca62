#pragma once

#include <vector>

#include "engine/canvas/ui_group.h"

namespace pelmora {

class BannerQueue;
class DeathScreen;
class ItemReveal;

/// Fades the parts of the HUD out of the way of larger words, so that no text is read through another: all of
/// them under the title, the passing texts under the death screen, a banner under an item's card, and the
/// counters and buttons under a banner. It goes on the canvas object, beside those parts.
class HudVeil final : public Component {
public:
    static constexpr float FadeSeconds = 0.3f;

    /// What is left of a button under a banner, since it can still be tapped.
    static constexpr float CrossedButtonAlpha = 0.25f;

    /// Takes charge of all that has been built on `root` so far, save what has a group of its own.
    void Build(UiRect& root);

private:
    enum class Role {
        Steady,
        AtTheTop,  ///< Hangs from the top edge, where a banner may cross it.
        Passing,   ///< A layer of texts that come and go.
        Banners,
    };

    struct Part {
        Handle<UiGroup> group;
        Role role;
    };

    void LateUpdate() override;

    Role RoleOf(const UiRect& rect) const;
    float WantedAlpha(const Part& part) const;
    bool DeathIsShown() const;

    std::vector<Part> _parts;
    Handle<BannerQueue> _banners;
    Handle<ItemReveal> _reveal;
    Handle<DeathScreen> _death;
};

}  // namespace pelmora
