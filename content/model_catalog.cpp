#include "content/model_catalog.h"

#include "content/chef/chef.h"
#include "content/islands/potager/monsters.h"
#include "content/kit/sampler.h"
#include "content/world/gate_template.h"

namespace pelmora {

std::vector<ModelRecipe> AllModels() {
    std::vector<ModelRecipe> all;
    const auto add = [&](std::span<const ModelRecipe> table) {
        all.insert(all.end(), table.begin(), table.end());
    };
    add(SamplerModels());
    add(ChefModels());
    add(RecipesOf(PotagerMonsters()));
    add(GateModels());
    return all;
}

}  // namespace pelmora
