#pragma once

#include "engine/image/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {

/// An engine that draws off screen, with a main camera that looks straight down at the origin from 10 m on
/// a black background, and no light of any kind.
class TestPicture {
public:
    explicit TestPicture(Int2 size = {96, 96});

    MeshRenderer& Add(Ref<Mesh> mesh, Ref<Material> material, Vec3 position = {}, Vec3 scale = Vec3(1));

    /// Wider than the view, with its top at height 0.
    MeshRenderer& AddGround(Ref<Material> material = Material::Lit("Ground", Colors::White, 0));

    Light& AddSun(Vec3 eulerDegrees);

    /// Draws the screen.
    Bitmap Take() const;

    /// Draws the screen, and gives the pixel that shows a point of the world.
    Color32 At(Vec3 point) const;

    TestEngine engine;
    Camera& camera;
};

}  // namespace pelmora
