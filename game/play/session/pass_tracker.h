#pragma once

#include "core/zones/zone_id.h"
#include "engine/scene/component.h"

namespace pelmora {

class EnemyBrain;

/// Turns play into points of the season pass, and starts a new season when the month turns.
class PassTracker final : public Component {
public:
    static constexpr float RefreshEvery = 30;  ///< Unscaled seconds.

private:
    void Start() override;
    void Update() override;
    void OnEnemyEaten(EnemyBrain& enemy, std::int64_t spices);

    float _nextRefresh = 0;
};

}  // namespace pelmora
