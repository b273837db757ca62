/*
 * Turns an island's description into a layout, then gathers the models that this layout and the
 * transition props need.
 */
#include "content/world/island.h"

namespace pelmora {

Layout LayOut(const Island& island) {
    constexpr float RoomToSpawn = 0.5f;
    std::vector<Clearing> clearings = island.clearings;
    // A spawner of radius 1.5 keeps 2 metres clear round it.
    for (const SpawnerPlan& spawner : island.spawners)
        clearings.push_back({Vec2(spawner.at), spawner.radius + RoomToSpawn});
    Layout layout(island.zone, island.terrain, std::move(clearings));
    if (island.lay) island.lay(layout);
    // After `lay`, so that the props it placed are counted.
    layout.SealNarrowGaps();
    return layout;
}

std::vector<ModelRecipe> PropModelsOf(const Island& island, const Layout& layout) {
    std::vector<ModelRecipe> models;
    const auto add = [&](const Prop& prop) {
        // Recipes that share a name count as one, and the first met is kept.
        const auto same = [&](const ModelRecipe& known) { return known.name == prop.model.name; };
        if (std::none_of(models.begin(), models.end(), same)) models.push_back(prop.model);
    };
    for (const PlacedProp& placed : layout.Props()) add(*placed.prop);
    for (const Prop* prop : island.transitionProps) add(*prop);
    return models;
}

}  // namespace pelmora
