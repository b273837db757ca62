#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/canvas/ui_rect.h"

namespace pelmora {

enum class RevealStyle { Big, Discreet };

/// Flies each item won from the chef into the bag button, on real time and letting taps through. A new or
/// evolved item stops on a large card, one after another; a mere copy goes straight there.
class ItemReveal final : public Component {
public:
    // In seconds.
    static constexpr float FlyIn = 0.45f;
    static constexpr float Hold = 1.4f;
    static constexpr float FlyOut = 0.5f;
    static constexpr float Flight = 0.6f;
    static constexpr float DiscreetGap = 0.15f;

    /// Copies of one item that have just been won.
    struct Grant {
        std::string id;
        int level = 0;  ///< Owned now.
        int copies = 0;
        int before = 0;
    };

    /// `arrived` runs each time an item lands in the bag, which is bumped unless `bagWiggling` says that it
    /// is moving already.
    void Build(UiRect& root, UiRect& bag, std::function<void()> arrived, std::function<bool()> bagWiggling);
    SceneObject& Layer() const { return _layer->Object(); }

    /// A negative `before` stands for `level - copies`.
    void Show(std::string id, int level, int copies, int before);
    RevealStyle LastStyle() const { return _lastStyle; }
    bool ShowsCard() const { return !_queue.empty(); }

private:
    Routine PlayQueue();
    Routine PlayBig(Grant grant);
    Routine PlayDiscreet(Grant grant, float delay);

    // In canvas units from the bottom left.
    Vec2 ChefPoint() const;
    Vec2 BagPoint() const;

    RevealStyle _lastStyle = RevealStyle::Big;
    std::deque<Grant> _queue;
    RoutineHandle _player;
    Handle<UiRect> _layer;
    Handle<UiRect> _bag;
    std::function<void()> _arrived;
    std::function<bool()> _bagWiggling;
    float _nextDiscreet = 0;  ///< On the unscaled clock.
};

}  // namespace pelmora
