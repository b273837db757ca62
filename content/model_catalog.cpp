/*
 * Gathers the recipes of the sampler, the chef, the gates, the monsters of each zone and the props
 * of each island into one list, in that order, and drops repeats.
 */
#include "content/model_catalog.h"

#include "content/chef/chef.h"
#include "content/islands/islands.h"
#include "content/kit/sampler.h"
#include "content/monsters/bestiary.h"
#include "content/world/gate_template.h"
#include "content/world/island.h"

namespace pelmora {

std::vector<ModelRecipe> AllModels() {
    std::vector<ModelRecipe> all;
    const auto add = [&](std::span<const ModelRecipe> table) {
        // Islands may borrow each other's props.
        for (const ModelRecipe& recipe : table) {
            // Name and maker must both match: a recipe that shares only its name with an earlier
            // one is kept, so a name may occur twice.
            const auto same = [&](const ModelRecipe& known) {
                return known.name == recipe.name && known.make == recipe.make;
            };
            if (std::none_of(all.begin(), all.end(), same)) all.push_back(recipe);
        }
    };
    add(SamplerModels());
    add(ChefModels());
    add(GateModels());
    for (const ZoneId zone : AllZones) add(RecipesOf(RosterOf(zone)));
    for (const IslandEntry& entry : AllIslands()) {
        const Island island = entry.describe();
        add(PropModelsOf(island, LayOut(island)));
    }
    return all;
}

}  // namespace pelmora
