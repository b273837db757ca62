#pragma once

#include "base/calendar.h"
#include "core/respawn/respawn_rules.h"
#include "engine/scene/component.h"
#include "game/play/data/enemy_definition.h"
#include "game/play/session/respawn_key.h"

namespace pelmora {

class EnemyBrain;

/// Keeps monsters of one kind alive around it, as its children. Each one eaten comes back after its rank's
/// delay, for one of the day's charges.
class Spawner final : public Component {
public:
    static auto Authored() {
        return std::tuple{&Spawner::definition, &Spawner::maxAlive, &Spawner::radius, &Spawner::persistKey};
    }

    /// The enabled spawners, the oldest first.
    static const std::vector<Handle<Spawner>>& All();

    Ref<const EnemyDefinition> definition;
    int maxAlive = 5;
    float radius = 6;
    RespawnKey persistKey = RespawnKey::None;  ///< The deadline is also saved under this.

    int AliveCount() const;
    bool IsEmpty() const { return AliveCount() == 0; }

    /// Its key in the save: the record's name and its place in the zone. Moving it loses its saved state.
    const std::string& ChargeKey() const;

    RespawnRule Rule() const { return RespawnRules::For(definition->rank); }
    float RespawnDelay() const { return static_cast<float>(Rule().RespawnSeconds); }
    int DailyChargeCount() const { return Rule().DailyCharges(std::max(0, maxAlive)); }
    bool IsOutOfCharges() const { return RemainingCharges() == 0; }

    /// Until midnight when it is out of charges; nothing when no monster is awaited.
    std::optional<double> SecondsUntilNextSpawn() const;

    /// Whether `RefillCharges` would change anything.
    bool NeedsRefill() const;

    /// Gives back the day's charges, and for normal monsters ends every wait. It does not save.
    void RefillCharges();

private:
    struct Pending {
        float Due;         ///< On game time.
        UnixSeconds Unix;  ///< The same moment, for the save.
        bool Free;         ///< Uses no charge, and is not saved.
    };

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::vector<UnixSeconds> SavedQueue() const;
    void StoreQueue() const;
    int RemainingCharges() const;
    bool TryUseCharge();
    void Spawn();
    void OnEaten(EnemyBrain& monster);

    std::vector<Handle<EnemyBrain>> _alive;
    std::vector<Pending> _pending;
    UnixSeconds _outOfChargesUntilUtc = std::numeric_limits<UnixSeconds>::min();
    mutable std::string _chargeKey;
};

}  // namespace pelmora
