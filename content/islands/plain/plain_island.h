#pragma once

#include "content/world/island.h"

/// Islands that share one plan, with two crossing paths, a camp, a bridged stream and an arena, and differ
/// only in what their `Theme` says.
namespace pelmora::Plain {

struct Palette {
    int ground;
    int dark;  ///< Patches of the ground, as is `light`.
    int light;
    int shade;  ///< Under props.
    int path;
    int edge;    ///< Of paths and floors, and the wet of the shores.
    int accent;  ///< The arena's pattern.
};

struct Stream {
    Liquid liquid = Liquid::Water;
    Color shallow = Color::Hex(0x62D2DC);
    Color deep = Color::Hex(0x2492D2);
};

struct Theme {
    Palette palette;
    Stream stream;

    const Prop* bridge;
    PropChoice hedge;
    PropChoice tall;   ///< Also the backdrop.
    PropChoice low;    ///< Also rings the arena.
    PropChoice small;  ///< Not solid.

    std::vector<RespawnKey> keys;  ///< Of the elites and the boss, in the roster's order.
    Vec2 combatCenter{0.6f, -5.5f};
    std::vector<Vec2> keptClear;  ///< The three chests, then the places where the chef is stood.

    const Prop* building = nullptr;  ///< Stands in a few places, with its front to the camera.
    void (*placeLandmarks)(Layout&) = nullptr;
    void (*addAtmosphere)(const IslandScene&) = nullptr;
    void (*addTitle)(SceneObject&) = nullptr;
    ZoneContract& (*addContract)(SceneObject&) = nullptr;
};

/// Throws std::out_of_range for a zone that has an island of its own.
const Theme& ThemeOf(ZoneId zone);

Island Describe(ZoneId zone);
void PaintGround(const Theme& theme, Painting& ground, const Terrain& terrain);
void PaintPatches(const Palette& palette, Painting& ground);
void Lay(const Theme& theme, Layout& layout);

}  // namespace pelmora::Plain

namespace pelmora {

template <ZoneId Zone>
Island PlainIsland() {
    using namespace Plain;
    Island island = Describe(Zone);
    island.ground.paint = [](Painting& ground, const Terrain& land) {
        PaintGround(ThemeOf(Zone), ground, land);
    };
    island.ground.paintFar = [](Painting& ground, const Terrain&) {
        PaintPatches(ThemeOf(Zone).palette, ground);
    };
    island.lay = [](Layout& layout) { Lay(ThemeOf(Zone), layout); };
    return island;
}

}  // namespace pelmora
