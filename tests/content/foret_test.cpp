/*
 * Lays out the forest island from its plan, without an engine, and checks by geometry what stands
 * between a camera and its subject, what intrudes on the monsters' ground and where one named tree
 * grows. The last test paints the arena's ground and measures how light it is. The fixture holds
 * the island and its layout, while the reach of each model is measured once and kept for the tests
 * that follow.
 */
#include "content/islands/foret/foret.h"

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "content/islands/foret/plan.h"
#include "content/kit/painting.h"
#include "content/world/island.h"

namespace pelmora {
namespace {

/// How far each kind of prop reaches up and round its pivot, at scale 1.
struct Reach {
    float height;
    float radius;
};

// Measuring means building the model, so the result is kept under the recipe's name. The keys are
// only views, so the names must outlive the static map, and two recipes must not share a name. The
// radius is the farthest side from the pivot: a box from -1 to 2 in x and from -1.5 to 1 in z
// gives 2.
Reach ReachOf(const ModelRecipe& recipe) {
    static std::map<std::string_view, Reach> known;
    if (const auto found = known.find(recipe.name); found != known.end()) return found->second;
    const Bounds box = recipe.make().Extent();
    const float radius = std::max({-box.min.x, box.max.x, -box.min.z, box.max.z});
    return known[recipe.name] = {box.max.y, radius};
}

/// A photograph of the wood, and how near its subject a prop may stand in its way: that prop is the subject.
struct Sight {
    std::string_view view;
    Vec3 from;
    Vec3 to;
    float subjectDepth;
};

constexpr Sight Sights[] = {
    {"a structure", {18, 6, 4}, {24, 3.5f, 15}, 4.5f},
    {"vegetation", {6.5f, 2.8f, -18}, {13.5f, 1.6f, -26}, 3.5f},
    {"the water at the bridge", {8, 4.5f, 3.5f}, {0.3f, 0.3f, 10}, 3},
    {"the arena from above", {0.2f, 12, 6}, {0, 2.5f, 21}, 6.5f},
    {"the camp", {7, 5.5f, -12}, {-4.5f, 1, -24}, 5},
    {"the camp at dusk", {8, 1.8f, -12}, {-3, 1.6f, -24.5f}, 5},
    {"the arena floor", {-4.4f, 0.35f, 17.4f}, {0.5f, 0.45f, 21.4f}, 1},
    {"the roster, whose front row stands at z -8", {2, 5, 18}, {2, 2.6f, -13.5f}, 5.6f},
    {"the mini-boss", {1.4f, 2, -12.4f}, {0, 1.75f, -6}, 1.5f},
    {"the boss", {0.3f, 3.4f, 8.6f}, {0, 4.6f, 21}, 3},
    {"the wood at dusk, looking north", {-3, 1.7f, -27.2f}, {1.6f, 0.9f, -6}, 8},
};

class ForetLayout : public testing::Test {
protected:
    // Must stay above the layout, which is made from it: members are initialised in the order of
    // their declaration.
    const Island _island = ForetIsland();
    const Layout _layout = LayOut(_island);
};

TEST_F(ForetLayout, LetsEveryPhotographSeeItsSubject) {
    // A prop's sides curve in, so only the inner part of its widest reach is taken to hide anything.
    constexpr float Core = 0.7f, Step = 0.2f;
    for (const Sight& sight : Sights) {
        // The stretch that must be clear ends short of the subject. The mini-boss is about 6.6 m
        // from its camera, and with a depth of 1.5 the first 5.1 m are examined.
        const float open = Distance(sight.from, sight.to) - sight.subjectDepth;
        const Vec3 way = Normalized(sight.to - sight.from);
        for (const PlacedProp& placed : _layout.Props()) {
            const Reach reach = ReachOf(placed.prop->model);
            for (float along = 0; along < open; along += Step) {
                const Vec3 eye = sight.from + way * along;
                // Takes the prop for an upright cylinder round its pivot. With a radius of 2 at
                // scale 1.5, it hides what passes within 2.1 m of the pivot and below its top.
                // There is no lower limit, so a sight line under a crown counts as hidden too.
                const bool hides =
                    Distance(XZ(eye), XZ(placed.position)) < Core * reach.radius * placed.scale &&
                    eye.y < placed.position.y + reach.height * placed.scale;
                if (!hides) continue;
                ADD_FAILURE() << placed.prop->model.name << " at " << placed.position.x << ", "
                              << placed.position.z << " hides " << sight.view;
                // One failure for a prop and a view is enough; the next steps would repeat it.
                break;
            }
        }
    }
}

TEST_F(ForetLayout, LeavesTheRosterItsGround) {
    constexpr Rect Roster{{-2, -20}, {6, -8}};
    for (const PlacedProp& placed : _layout.Props()) {
        if (!placed.prop->solid) continue;
        // Clamping gives the point of the rectangle nearest to the pivot: a prop at 8, -10 is
        // measured from 6, -10. A pivot already inside is left as it is, so the prop is measured
        // against its own middle.
        const Vec2 nearest = glm::clamp(XZ(placed.position), Roster.min, Roster.max);
        EXPECT_GT(placed.Distance(nearest), 0)
            << placed.prop->model.name << " at " << placed.position.x << ", " << placed.position.z;
    }
}

TEST_F(ForetLayout, PlantsTheTreeThatTheWorldFellsAndTheOneNorthOfIt) {
    constexpr Rect Felled{{-17.4f, 13.4f}, {-15.4f, 15.4f}};
    const auto isNamed = [](const PlacedProp& placed) { return placed.prop->name == "F_Arbre2A"; };
    // Stops the test here if the tree is absent, because the next line dereferences what find_if
    // returns.
    ASSERT_EQ(std::ranges::count_if(_layout.Props(), isNamed), 1);
    const PlacedProp& felled = *std::ranges::find_if(_layout.Props(), isNamed);
    const Vec2 at = XZ(felled.position);
    EXPECT_TRUE(Felled.Contains(at)) << at.x << ", " << at.y;

    // Looks for another solid prop up to 16 m north of the tree and less than 3 m to either side.
    // The height of over 5 m is the model's at scale 1, whatever the scale of the placed prop.
    const bool hasNeighbour = std::ranges::any_of(_layout.Props(), [&](const PlacedProp& other) {
        const Vec2 offset = XZ(other.position) - at;
        return &other != &felled && other.prop->solid && ReachOf(other.prop->model).height > 5 &&
               offset.y > 0 && std::abs(offset.x) < 3 && offset.y < 16;
    });
    EXPECT_TRUE(hasNeighbour);
}

TEST_F(ForetLayout, PavesTheArenaWithStoneThatTheLowSunLights) {
    // The close-up of the floor has the sun a few degrees up: most of a floor darker than this reads as black
    // there, the slate it was once painted with among them.
    constexpr float Lightest = 0.3f;
    using IslandGrid::Arena;
    const Vec2 reach(Foret::ArenaRadius);
    // Covers only the square that bounds the arena and starts from the island's base colour, over
    // which the island's own paint function then works.
    Painting ground(Int2(256), {Arena - reach, Arena + reach}, _island.ground.color);
    _island.ground.paint(ground, _island.terrain);
    std::vector<float> lightness;
    for (float x = -reach.x; x <= reach.x; x += 0.1f) {
        for (float z = -reach.y; z <= reach.y; z += 0.1f) {
            // The square's corners lie outside the round floor, and the last half metre before the
            // rim is left out as well.
            if (Length(Vec2(x, z)) > Foret::ArenaRadius - 0.5f) continue;
            // These weights give luminance from linear light only, so the colour is converted
            // first.
            const Color seen = ground.At(Arena + Vec2(x, z)).Linear();
            lightness.push_back(0.2126f * seen.r + 0.7152f * seen.g + 0.0722f * seen.b);
        }
    }
    const auto middle = lightness.begin() + static_cast<std::ptrdiff_t>(lightness.size() / 2);
    // Puts just the median in its place, which is all that is needed. Unlike an average, it is not
    // pulled up by a few very bright spots.
    std::ranges::nth_element(lightness, middle);
    EXPECT_GT(*middle, Lightest);
}

}  // namespace
}  // namespace pelmora
