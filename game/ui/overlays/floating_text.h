#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

class EnemyBrain;
class HiddenChest;
class StatBlock;

/// Short labels that rise from points of the world and fade: damage, spices, alerts and gains. They run on
/// game time, so they stand still in a pause.
class FloatingText final : public Component {
public:
    /// The box of one kind of label, and how it moves. Lengths are in canvas units.
    struct Kind {
        const char* name;
        Vec2 size;
        float jitter = 0;  ///< The most that it starts to either side of its point.
        float rise = 0;
        float seconds = 0;
    };

    static constexpr Color SpiceColor{1, 0.55f, 0.12f};

    /// One line a stat that grew: "+2,5 PV".
    static std::string Describe(const StatBlock& gains);

    void Build(UiRect& root);

private:
    /// The point of the world that a label rises from.
    struct Source {
        Vec3 foot;
        float lift = 0;                     ///< Metres above the foot.
        Handle<SceneObject> followed = {};  ///< Carries the foot along for as long as it lasts.
    };

    void ShowDamage(EnemyBrain& enemy, float amount);
    void ShowSpices(EnemyBrain& enemy, std::int64_t amount);
    void ShowAlert(EnemyBrain& enemy);
    void ShowEnrage(EnemyBrain& boss);
    void ShowChest(HiddenChest& chest, std::int64_t spices);
    void ShowGains(const StatBlock& gains);

    /// Gives the box to fill, which is already on its way up.
    UiRect& Launch(const Kind& kind, Source source);
    Routine Rise(Handle<UiRect> box, Kind kind, Source source);

    Handle<UiRect> _layer;
};

}  // namespace pelmora
