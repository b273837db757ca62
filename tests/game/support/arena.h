#pragma once

#include "core/save/save_data.h"
#include "engine/input/input.h"
#include "game/play/chef/player_vitals.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/play/monsters/spawner.h"
#include "game/play/session/game_session.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

struct ArenaSetup {
    EngineConfig engine;
    std::optional<SaveData> save;  ///< Written before the session starts.
    bool chefAttacks = true;
    std::function<void(Scene&)> furnish;  ///< Adds to the scene before anything in it runs.
};

/// The twelve items, with no pictures.
std::vector<ItemAsset> PlainItems();

/// Gives a kind of monster a template with a brain, an agent and a rig, and no looks.
Ref<const EnemyDefinition> PlainMonster(EnemyDefinition definition);

/// Adds a session, effects, a camera, and a chef with no looks who stands on `start`.
void AddPlainCast(Scene& scene, SceneObject& start, bool chefAttacks = true);

/// Adds a flat, walkable square of side 64 around the origin. Await it last: it bakes the navigation.
Routine AddPlainGround(Scene& scene);

/// The game with none of its content: the chef at the origin of a bare "Zone1", one frame in.
class Arena : public TestEngine {
public:
    explicit Arena(ArenaSetup setup = {});

    GameSession& Session() const { return *GameSession::Instance(); }
    PlayerVitals& Chef() const { return *PlayerVitals::Instance(); }

    /// A monster that is ready from the next frame.
    Handle<EnemyBrain> Spawn(EnemyDefinition definition, Vec3 position);
    Spawner& AddSpawner(EnemyDefinition definition, Vec3 position, int maxAlive = 1);

    /// What is in the save file now.
    SaveData Saved() const;
};

}  // namespace pelmora
