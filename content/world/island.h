#pragma once

#include "content/world/layout.h"
#include "content/world/sky.h"
#include "game/play/session/respawn_key.h"

namespace pelmora {

class Material;
class ReflectionProbe;
class SceneObject;
class ZoneContract;

/// The painters run on background threads, over metres of x and z.
struct GroundLook {
    Color color;                         ///< The first coat.
    Color shade = Color::Hex(0x202040);  ///< Of the rings under props.
    Color cliff = Color::Hex(0x8A6444);  ///< Of the island's sides, above the sea.
    float smoothness = 0.05f;

    void (*paint)(Painting&, const Terrain&) = nullptr;     ///< The cell, at about 24 pixels a metre.
    void (*paintFar)(Painting&, const Terrain&) = nullptr;  ///< Out to 130 m, at about 2.5 pixels a metre.

    /// A grey tile 4 m across that multiplies both: mid grey changes nothing. By default a fine mottling.
    void (*paintDetail)(Painting&) = nullptr;
};

/// Whole metres, since the place is part of the spawner's key in the save.
struct SpawnerPlan {
    std::string_view record;
    Int2 at;
    int count = 1;
    float radius = 1.5f;
    RespawnKey key = RespawnKey::None;
};

/// What an island's own finishing touch is given, in a scene that is whole but not yet running.
struct IslandScene {
    SceneObject& ground;  ///< Its children are "Sol", and an "Eau" or a "Lave" for each watercourse.
    SceneObject& decor;   ///< A child for each prop, in the order of the layout.
    Ref<Material> skyDay;
    Ref<Material> skyDusk;
    ReflectionProbe& probe;
};

/// All that is an island's own. `BuildIsland` adds what every zone has, and takes light, fog and grading from
/// the zone's ambience record.
struct Island {
    ZoneId zone;
    Terrain terrain;
    GroundLook ground;

    /// Where nothing solid is scattered or lined up, besides the places of the spawners.
    std::vector<Clearing> clearings;

    void (*lay)(Layout&) = nullptr;  ///< Places the props, on a background thread.

    /// Small, loose props that the world strews along the linked sides.
    PropChoice transitionProps;

    std::vector<SpawnerPlan> spawners;

    IslandSkies skies;  ///< For the photographs, and behind the island when it runs alone.

    /// Adds atmosphere and whatever else only this island has: `SceneObject::Create` makes top-level objects.
    void (*finish)(const IslandScene&) = nullptr;

    // For an island with a class of its own. By default a `MapIdentity` and a plain `ZoneContract`.
    void (*addTitle)(SceneObject&) = nullptr;
    /// An island with a photo tour of its own, in place of the capture director. It is added before the
    /// session, whose save it may choose.
    void (*addCapture)(SceneObject&) = nullptr;
    ZoneContract& (*addContract)(SceneObject&) = nullptr;
};

/// Runs the island's `lay`. Any thread may call it.
Layout LayOut(const Island& island);

/// The model of each kind of prop that it uses.
std::vector<ModelRecipe> PropModelsOf(const Island& island, const Layout& layout);

}  // namespace pelmora
