#pragma once

#include "core/zones/world_layout.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"
#include "tests/game/support/arena.h"

namespace pelmora {

class BossGate;

/// Where things stand on a plain zone, from its centre.
namespace PlainZone {
inline constexpr Vec3 Start{0, 0, -4};
inline constexpr Vec3 Normals{-16, 0, 16};
inline constexpr Vec3 Boss{18, 0, 18};
inline constexpr Vec3 Tree{-20, 0, -20};

/// A flat island with ground past its cell, a hedge all round, a tall "Arbre", two spawners and the cast.
Routine Build(Scene& scene);
}  // namespace PlainZone

/// A machine so slow that all the work which is cut into slices really takes many frames.
class SlowTime final : public SteppedTime {
public:
    explicit SlowTime(double secondsPerReading) : SteppedTime(TestStartUtc), _step(secondsPerReading) {}

    double SecondsSinceStart() const override { return SteppedTime::SecondsSinceStart() + (_lost += _step); }

private:
    double _step;
    mutable double _lost = 0;
};

struct WorldSetup {
    std::vector<std::string> arguments;
    std::vector<ZoneId> defeated;         ///< The bosses that the save counts as eaten.
    std::vector<SceneDefinition> scenes;  ///< These take the place of the plain ones of the same name.
    EngineConfig engine;
};

/// The single world, made of nine plain zones, with a chef who never attacks.
class PlainWorld : public TestEngine {
public:
    /// Plays until the world and the chef's zone are ready.
    explicit PlainWorld(const WorldSetup& setup = {});

    WorldManager& Manager() const { return *WorldManager::Instance(); }
    GameSession& Session() const { return *GameSession::Instance(); }
    PlayerVitals& Chef() const { return *PlayerVitals::Instance(); }
    ZoneRoot& Root(ZoneId zone) const { return *Manager().GetRoot(zone); }
    WorldManager::State StateOf(ZoneId zone) const { return Manager().Record(zone).state; }
    BossGate& Gate(ZoneId a, ZoneId b) const;

    template <class T>
    std::vector<Handle<T>> AllOf(ZoneId zone) const {
        return Root(zone).Object().GetAllInChildren<T>(Inactive::Include);
    }

    /// Plays until the zone is ready.
    void Load(ZoneId zone);

    /// Puts the chef there, and plays until the zone is ready and the world has seen him on it.
    void GoTo(ZoneId zone, Vec3 local = {});

    /// Holds the stick towards a world point. False if he is not there in time.
    [[nodiscard]] bool WalkTo(Vec3 point, double mostSeconds = 20);
};

}  // namespace pelmora
