/*
 * Builds small models from recipes and checks what reaches the scene: where the parts stand, which
 * mesh and materials their renderers hold, and how far the boxes extend. The cart goes through
 * Request and Instantiate, while the trees go straight from a Model to Models::Build on an object
 * of their own. The last test makes every recipe in the catalogue without a scene and reads its
 * geometry directly.
 */
#include "content/kit/models.h"

#include <set>

#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/model_catalog.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/decor/prop_in_parts.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr ModelRecipe Cart[] = {
    {"cart", [] {
         // The body, the root's own geometry; the glowing ball joins it as a second surface, so
         // the root's renderer ends up with two materials, Standard before Glowing.
         Model cart(Block({1, 1, 2}));
         cart.AddSurface("", Sphere(0.1f).Glowing(), Surfaces::Standard);
         cart.Add({.name = "axle", .pivot = {0, 0.5f, 0}});
         cart.Add({.name = "left", .parent = "axle", .pivot = {-1, 0, 0}}, Sphere(0.5f));
         // Pivots are relative to the parent, so both wheels ride at the axle's height of 0.5, and
         // the copy takes its mesh from "left".
         cart.AddCopy({.name = "right", .parent = "axle", .pivot = {1, 0, 0}}, "left");
         return cart;
     }}};

TEST(Models, InstancesFollowTheTreeAndShareTheirAssets) {
    TestEngine engine;
    SceneObject& yard = SceneObject::Create("Yard");
    Models::Request(Cart);
    SceneObject& first = Models::Instantiate(Cart[0], yard);
    SceneObject& second = Models::Instantiate(Cart[0], yard, {0, 0, 5});

    const Handle<SceneObject> wheel = second.FindInChildren("right");
    // x is the wheel's own 1, y the axle's 0.5, and z the 5 that the second cart was placed at.
    EXPECT_EQ(wheel->Position(), Vec3(1, 0.5f, 5));
    EXPECT_EQ(wheel->Get<MeshRenderer>()->GetMesh(),
              first.FindInChildren("left")->Get<MeshRenderer>()->GetMesh());
    EXPECT_EQ(first.Get<MeshRenderer>()->materials,
              (std::vector{Models::MaterialOf(Surfaces::Standard), Models::MaterialOf(Surfaces::Glowing)}));
    // The wheels set the width, not the body: centres at -1 and 1 with a radius of 0.5 reach from
    // -1.5 to 1.5.
    EXPECT_NEAR(Models::ExtentOf(Cart[0]).Size().x, 3, 1e-3f);
    EXPECT_FALSE(first.Get<PropInParts>()) << "a plain model's parts are hidden one by one";
}

/// The crown is drawn by its own renderer, whose box starts where the stem is cut, above the chef's chest;
/// the stem stands whole, and roots, when there are some, are the lowest part.
TEST(Models, ACrownedPropDrawsItsCrownApartFromWhereItStarts) {
    TestEngine engine;
    const Shape stem = Cylinder(0.2f, 4), crown = Sphere(1).Moved(0, 4, 0), roots = Cylinder(1.5f, 0.3f);
    struct Case {
        Model model;
        std::string_view stemPart;
    };
    for (const auto& [model, stemPart] : {Case{Crowned(stem, crown, OverTheChest), ""},
                                          Case{Crowned(stem, crown, OverTheChest, roots), "stem"}}) {
        SceneObject& tree = SceneObject::Create("Tree");
        Models::Build(model, tree);
        // An empty name means the root's own renderer. Without roots the root draws the stem; with
        // them it draws the roots and the stem becomes a child.
        const auto boxOf = [&](std::string_view part) {
            const SceneObject& object = part.empty() ? tree : *tree.FindInChildren(part);
            return object.Get<MeshRenderer>()->WorldBounds();
        };
        EXPECT_NEAR(boxOf("crown").min.y, OverTheChest, 1e-3f) << stemPart;
        EXPECT_NEAR(boxOf("crown").max.y, 5, 0.05f) << stemPart;
        EXPECT_NEAR(boxOf(stemPart).min.y, 0, 1e-3f) << stemPart;
        EXPECT_NEAR(boxOf(stemPart).max.y, 4, 1e-3f) << stemPart;
        EXPECT_NEAR(boxOf(stemPart).Size().x, 0.4f, 0.05f) << stemPart;
        if (!stemPart.empty()) {
            EXPECT_NEAR(boxOf("").max.y, 0.3f, 1e-3f);
        }
        EXPECT_TRUE(tree.Get<PropInParts>()) << stemPart;
    }
    SceneObject& oak = SceneObject::Create("Oak");
    Models::Build(TrunkAndCrown(stem, crown, OverTheChest, roots), oak);
    EXPECT_TRUE(oak.Get<PropInParts>()) << "the trunk and the foot go with the crown near an edge";
}

TEST(ModelCatalog, EveryRecipeHasItsOwnNameAndMakesSoundGeometry) {
    std::set<std::string_view> names;
    for (const ModelRecipe& recipe : AllModels()) {
        EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name;
        const Model model = recipe.make();
        EXPECT_GT(model.TriangleCount(), 0u) << recipe.name;
        // One NaN or infinity among the values added makes the whole sum non-finite, so a single
        // check per recipe is enough.
        float sum = 0;
        for (const auto& [mesh, surfaces] : model.Geometries()) {
            for (std::size_t i = 0; i < mesh.positions.size(); ++i)
                sum += mesh.positions[i].x + mesh.normals[i].x + mesh.colors[i].r;
        }
        EXPECT_TRUE(std::isfinite(sum)) << recipe.name;
    }
}

}  // namespace
}  // namespace pelmora
