#include "content/kit/models.h"

#include <set>

#include <gtest/gtest.h>

#include "content/kit/kit.h"
#include "content/model_catalog.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

using namespace Kit;

constexpr ModelRecipe Cart[] = {
    {"cart", [] {
         Model cart(Block({1, 1, 2}));
         cart.AddSurface("", Sphere(0.1f).Glowing(), Surfaces::Standard);
         cart.Add({.name = "axle", .pivot = {0, 0.5f, 0}});
         cart.Add({.name = "left", .parent = "axle", .pivot = {-1, 0, 0}}, Sphere(0.5f));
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
    EXPECT_EQ(wheel->Position(), Vec3(1, 0.5f, 5));
    EXPECT_EQ(wheel->Get<MeshRenderer>()->GetMesh(),
              first.FindInChildren("left")->Get<MeshRenderer>()->GetMesh());
    EXPECT_EQ(first.Get<MeshRenderer>()->materials,
              (std::vector{Models::MaterialOf(Surfaces::Standard), Models::MaterialOf(Surfaces::Glowing)}));
    EXPECT_NEAR(Models::ExtentOf(Cart[0]).Size().x, 3, 1e-3f);
}

TEST(ModelCatalog, EveryRecipeHasItsOwnNameAndMakesSoundGeometry) {
    std::set<std::string_view> names;
    for (const ModelRecipe& recipe : AllModels()) {
        EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name;
        const Model model = recipe.make();
        EXPECT_GT(model.TriangleCount(), 0u) << recipe.name;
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
