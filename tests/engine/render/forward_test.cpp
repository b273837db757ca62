/*
 * Draws small scenes offscreen with the forward renderer and checks the pixels, draw counts and
 * cached resources that result. A test usually adds objects, lights or settings to a TestPicture,
 * then reads one point of the world with At or a whole bitmap with Take. Changes to Quality,
 * Environment or a material show in the next picture taken, so the order of changes and pictures
 * matters. Levels are stored in sRGB, so the 188 that recurs is half of full linear light, where
 * 255 is the whole.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/forward/surface_shaders.h"
#include "engine/render/gl/gpu_cache.h"
#include "engine/render/graphics.h"
#include "engine/render/instanced_draw.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/support/test_picture.h"

namespace pelmora {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};

// Being unlit, the material shows its colour whatever the sun and shadows do, which lets tests
// compare pixels for equality.
Ref<Material> Flat(Color color, Blend blend = Blend::Opaque) {
    Ref<Material> material = Material::Unlit("Flat", nullptr, blend);
    material->color = color;
    return material;
}

// The sun is pitched 45 degrees and shines towards +x, so a block 3 up throws its shadow 3 across,
// onto x = 3, and leaves x = -3 lit. The result must hold for one, two and four cascades alike.
TEST(Forward, AShadowFallsAwayFromTheSun) {
    TestPicture picture;
    picture.AddGround();
    picture.AddSun({45, 90, 0});
    MeshRenderer& block = picture.Add(Primitives::Cube(), nullptr, {0, 3, 0});
    for (const int cascades : {1, 2, 4}) {
        Quality().shadowCascades = cascades;
        EXPECT_LT(picture.At({3, 0, 0}).r, 20) << cascades;
        EXPECT_GT(picture.At({-3, 0, 0}).r, 210) << cascades;
    }

    // ShadowsOnly takes the block out of the picture but not out of the shadow map: the origin,
    // which it covered until now, shows the same lit ground as x = -3.
    block.shadowCasting = ShadowCasting::ShadowsOnly;
    EXPECT_LT(picture.At({3, 0, 0}).r, 20);
    EXPECT_EQ(picture.At({}), picture.At({-3, 0, 0}));
    // From 20 up and 20 back, the 45 degree shadow lands on -20 + 20 = 0. The caster itself is
    // outside the view, so choosing casters by what the camera sees would lose it.
    block.Object().SetPosition({-20, 20, 0});
    EXPECT_LT(picture.At({0, 0, 0}).r, 20) << "from out of sight";
    // A distance of zero switches shadows off, so the same point is lit again with the caster
    // still in place.
    Quality().shadowDistance = 0;
    EXPECT_GT(picture.At({0, 0, 0}).r, 210);
    // Long enough without shadows for the device to give their map back, which they then make anew.
    for (int frame = 0; frame < 400; ++frame) picture.Take();
    Quality().shadowDistance = 45;
    EXPECT_LT(picture.At({0, 0, 0}).r, 20) << "after a long while without";
}

TEST(Forward, AShadowStaysStillOnTheGroundAsTheCameraMoves) {
    TestPicture picture;
    picture.AddGround();
    picture.AddSun({50, 25, 0});
    picture.Add(Primitives::Sphere(), nullptr, {0, 0.5f, 0}).shadowCasting = ShadowCasting::ShadowsOnly;
    picture.camera.fieldOfView = 10;
    Quality().shadowDistance = 280;  // coarse texels, which would be seen to crawl
    // From 10 above the ground, a 10 degree view spans 2 * 10 * tan(5 degrees) = 1.75 metres over
    // 96 pixels, about 0.018 metres each. Moving by whole pixels lets two pictures be compared
    // without resampling.
    const float metresPerPixel = 2 * 10 * std::tan(Radians(5)) / 96;
    const Bitmap before = picture.Take();
    // Makes sure that the compared row crosses the shadow: two evenly lit pictures would agree and
    // prove nothing.
    ASSERT_LT(before.At(55, 65).r + 100, before.At(5, 5).r);
    for (const int pixels : {1, 2, 5}) {
        picture.camera.Object().SetPosition({pixels * metresPerPixel, 10, 0});
        const Bitmap after = picture.Take();
        int change = 0;
        // When the camera moves right by `pixels`, the ground moves left by as many: for 2, column
        // 65 before is column 63 after. Starting at `pixels` keeps the index from falling below
        // zero.
        for (int x = pixels; x < 96; ++x)
            change = std::max(change, std::abs(after.At(x - pixels, 65).r - before.At(x, 65).r));
        EXPECT_LE(change, 3) << pixels;
    }
}

/// Black and white texels in turn, whose smaller levels are all grey.
Ref<Texture> Checks(int side, TextureOptions options = {}) {
    std::vector<Color32> checks(side * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            checks[y * side + x] = (x + y) % 2 ? Color32{255, 255, 255} : Color32{0, 0, 0};
    return Texture::Create("Damier", Int2(side), std::move(checks), options);
}

// Half the texels are white, so their mean is 0.5 in linear light, stored as 188. Levels averaged
// from the stored bytes would come out near 128 instead.
TEST(Forward, AFineTextureSeenFromAfarShowsItsMeanLight) {
    constexpr int Side = 128;
    const Ref<Material> material = Material::Unlit("Damier", Checks(Side), Blend::Opaque);
    TestPicture picture;
    // About eight texels a pixel: drawn from the smaller levels, which must all be there and made from light.
    picture.Add(Primitives::Cube(), material, {0, -0.05f, 0}, {2, 0.1f, 2});
    const Color32 middle = picture.At({});
    EXPECT_NEAR(middle.r, 188, 3);
    EXPECT_EQ(middle.g, middle.r);
}

TEST(Forward, ALimitOnTextureLevelsShowsTheSmallerOnesAndTheWholeComesBackWhileThePixelsAreKept) {
    // Texels of about two pixels: the largest level shows its checks, the smaller ones an even grey.
    const auto contrast = [](const Bitmap& picture) {
        // Both start at the opposite extreme, so the first pixel sets them. The square of 16
        // pixels a side around the middle spans about 8 texels a side: checks give a wide spread,
        // an averaged level almost none.
        int least = 255, most = 0;
        for (int y = 40; y < 56; ++y) {
            for (int x = 40; x < 56; ++x) {
                least = std::min<int>(least, picture.At(x, y).r);
                most = std::max<int>(most, picture.At(x, y).r);
            }
        }
        return most - least;
    };
    for (const bool deviceOnly : {false, true}) {
        const Ref<Texture> texture = Checks(8, {.deviceOnly = deviceOnly});
        TestPicture picture;
        // The slab is centred at -0.05 and 0.1 thick, so its top lies at height 0, the height of
        // the point asked for below.
        picture.Add(Primitives::Cube(), Material::Unlit("Damier", texture, Blend::Opaque), {0, -0.05f, 0},
                    {2, 0.1f, 2});
        // Set before the first picture, so that the texture first reaches the device under the
        // limit.
        Quality().textureMipLimit = 1;
        EXPECT_LT(contrast(picture.Take()), 6) << deviceOnly;
        EXPECT_NEAR(picture.At({}).r, 188, 3) << deviceOnly;
        Quality().textureMipLimit = 0;
        // A texture that kept its pixels can be sent again with its largest level and shows its
        // checks. One for the device alone no longer has them after the first picture, so it stays
        // grey.
        EXPECT_EQ(contrast(picture.Take()) > 100, !deviceOnly) << "back to the whole, " << deviceOnly;
        Quality().textureMipLimit = 1;
        EXPECT_LT(contrast(picture.Take()), 6) << "limited again, " << deviceOnly;
    }
}

TEST(Forward, ATextureOnTheDeviceBeforeItsLimitRoseShowsAndSamplesAsOneSentWithTheLimit) {
    // Texels of about two pixels, each level of its own colours, so that a level out of place shows.
    const auto make = [](bool deviceOnly) {
        return Texture::Paint("Taches", Int2(8),
                              [](Vec2 uv) {
                                  const float wave =
                                      std::sin(uv.x * 17 + uv.y * 5) * std::cos(uv.y * 23 - uv.x * 3);
                                  return Color(0.5f + 0.5f * wave, glm::fract(uv.x * 3 + uv.y * 7), 0.3f);
                              },
                              {.deviceOnly = deviceOnly});
    };
    const auto leastLevel = [](const Texture& texture) {
        // Starting at -1 keeps a query that writes nothing from passing for the 0 expected below.
        // The call binds the texture and needs the engine's graphics, so it is made only while a
        // picture exists.
        GLint least = -1;
        glBindTexture(GL_TEXTURE_2D, Graphics::Get().Cache().Get(texture, 1).Name());
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, &least);
        return least;
    };
    for (const bool deviceOnly : {false, true}) {
        const Ref<Texture> early = make(deviceOnly), late = make(deviceOnly);
        TestPicture picture;
        const Ref<Material> material = Material::Unlit("Taches", early, Blend::Opaque);
        picture.Add(Primitives::Cube(), material, {0, -0.05f, 0}, {2, 0.1f, 2});
        // `early` has to reach the device whole and be limited afterwards, while `late` is first
        // drawn once the limit stands. Drawing `late` sooner would send both down the same path
        // and make the comparison worthless.
        Quality().textureMipLimit = 0;
        const Bitmap whole = picture.Take();
        Quality().textureMipLimit = 1;
        const Bitmap limited = picture.Take();
        material->mainTexture = late;
        EXPECT_EQ(limited, picture.Take()) << deviceOnly;
        // Guards against a limit that does nothing, with which the equality above would hold as
        // well.
        EXPECT_NE(limited, whole) << deviceOnly;
        // A least level would make the software device build the surface's pixel program a second time.
        EXPECT_EQ(leastLevel(*early), leastLevel(*late)) << deviceOnly;
        EXPECT_EQ(leastLevel(*early), 0) << deviceOnly;
    }
}

// A texture for the device alone gives up its pixels with the first draw, while an ordinary one
// keeps them. The second picture matters because only then are the pixels already gone, so the
// device's copy has to serve.
TEST(Forward, APictureForTheDeviceAloneLetsItsPixelsGoOnceDrawnAndStillShows) {
    for (const bool deviceOnly : {false, true}) {
        const Ref<Texture> texture = Texture::Create("Rouge", Int2(4), std::vector(16, Color32{255, 0, 0}),
                                                     {.mipmaps = false, .deviceOnly = deviceOnly});
        TestPicture picture;
        picture.Add(Primitives::Cube(), Material::Unlit("Rouge", texture, Blend::Opaque), {0, -0.05f, 0},
                    {2, 0.1f, 2});
        EXPECT_EQ(picture.At({}), (Color32{255, 0, 0})) << deviceOnly;
        EXPECT_EQ(texture->Pixels().empty(), deviceOnly);
        EXPECT_EQ(picture.At({}), (Color32{255, 0, 0})) << "drawn again, " << deviceOnly;
        // Having no pixels must not make a texture count as a render target.
        EXPECT_FALSE(texture->IsTarget());
    }
}

TEST(Forward, AMeshThatNoGameCodeReadsLetsItsArraysGoOnceDrawnAndStillShows) {
    for (const bool readable : {true, false}) {
        MeshData data = Primitives::Cube()->Data();
        // The empty submesh takes the first material, Blue, and the cube the second, Red. Dropping
        // the empty one without keeping its place would pair the cube with Blue.
        data.submeshes.insert(data.submeshes.begin(), std::vector<std::uint32_t>());  // an empty slot first
        const Ref<Mesh> mesh = Mesh::Create("Bloc", data);
        mesh->readable = readable;
        // Taken before the first draw: shared ownership must keep these arrays whole when the mesh
        // lets go of its own.
        const std::shared_ptr<const MeshData> held = mesh->SharedData();  // as a collider holds them
        TestPicture picture;
        picture.Add(mesh, Flat(Red), {0, -0.05f, 0}, {2, 0.1f, 2}).materials = {Flat(Blue), Flat(Red)};
        EXPECT_EQ(picture.At({}), (Color32{255, 0, 0})) << readable;
        EXPECT_EQ(mesh->Data().positions.empty(), !readable);
        EXPECT_EQ(held->positions.size(), data.positions.size()) << "what another holds stays";
        // The counts must outlive the arrays they describe: 12 triangles of 3 indices make the 36
        // of the second submesh, and the empty one still has its entry of 0.
        EXPECT_EQ(mesh->TriangleCount(), 12);
        EXPECT_EQ(std::vector(mesh->SubmeshSizes().begin(), mesh->SubmeshSizes().end()),
                  (std::vector<std::uint32_t>{0, 36}));
        EXPECT_EQ(picture.At({}), (Color32{255, 0, 0})) << "drawn again, " << readable;
    }
}

// With 70,000 unused vertices the square's indices lie above 65,535, the largest that 16 bits
// hold. Cut to 16 bits, 70,000 would become 4,464, an unused vertex at the origin, and the square
// would vanish.
TEST(Forward, AMeshDrawsWhetherItsIndicesFitInSixteenBitsOrNot) {
    for (const std::size_t unused : {std::size_t{0}, std::size_t{70'000}}) {
        MeshData square;
        square.positions.resize(unused);
        for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)})
            square.positions.push_back(corner);
        // The vertices that no triangle uses all lie at the origin, where a wrong index would find them.
        square.colors.assign(square.positions.size(), Red);
        // Only the four corners just added are blue, so a blue pixel shows that colours too are
        // fetched by the right index.
        std::fill(square.colors.end() - 4, square.colors.end(), Blue);
        // The corners were appended after the filler, so the number of unused vertices is also the
        // index of the first corner.
        const auto first = static_cast<std::uint32_t>(unused);
        square.submeshes = {{first, first + 1, first + 2, first, first + 2, first + 3}};
        TestPicture picture;
        picture.Add(Mesh::Create("Carré", std::move(square)), Flat(Colors::White));
        EXPECT_EQ(picture.At({}), (Color32{0, 0, 255})) << unused;
        EXPECT_EQ(picture.At({-0.9f, 0, 0.9f}), (Color32{0, 0, 255})) << unused;
        EXPECT_EQ(picture.At({-2, 0, 0}), Color32{}) << unused;
    }
}

// A program is made for each case first; then the cache is told that quality is low and shadows
// are off, and it must drop exactly those that such a state can no longer ask for.
TEST(Forward, TheSurfaceShadersThatTheQualityCanNoLongerAskForGo) {
    TestEngine engine{{.output = Output::Offscreen}};
    SurfaceShaders shaders;
    const Ref<Material> lit = Material::Lit("Mat");
    const Ref<Material> unlit = Flat(Red);
    // Smoothness 0 and no rim make this a matt material, which gets programs of its own: the count
    // below holds only if they are not shared with the lit one.
    const Ref<Material> matt = Material::Lit("Mat", Colors::White, 0);
    matt->rim = 0;
    const Mesh& mesh = *Primitives::Cube();
    struct Case {
        BatchKey key;
        bool lowQuality;
        bool stays;  ///< Once the quality is low and without shadows.
    };
    // Shadowed cases all go, and so do lit and matt ones made at high quality. The unlit mesh and
    // the quads stay though made at high quality, because the same program serves them at low
    // quality.
    const Case cases[] = {
        {{.mesh = &mesh, .material = lit.get()}, false, false},
        {{.mesh = &mesh, .material = lit.get(), .shadowed = true}, false, false},
        {{.mesh = &mesh, .material = lit.get(), .shadowed = true}, true, false},
        {{.mesh = &mesh, .material = lit.get(), .pointLit = true}, true, true},
        {{.mesh = &mesh, .material = lit.get()}, true, true},
        {{.mesh = &mesh, .material = matt.get()}, false, false},
        {{.mesh = &mesh, .material = matt.get(), .shadowed = true}, true, false},
        {{.mesh = &mesh, .material = matt.get(), .pointLit = true}, true, true},
        {{.mesh = &mesh, .material = unlit.get()}, false, true},
        {{.mesh = &mesh, .material = unlit.get(), .shadowed = true}, true, false},
        {{.material = lit.get()}, false, true},  // quads are never lit
    };
    std::vector<const gl::Shader*> made;
    for (const Case& each : cases) made.push_back(&shaders.For(each.key, each.lowQuality));
    // No two cases may share a program, or the number of survivors counted below would not match
    // the table.
    ASSERT_EQ(shaders.Count(), std::size(cases));
    shaders.LetGoOfUnreachable(true, false);
    EXPECT_EQ(shaders.Count(), std::ranges::count(cases, true, &Case::stays));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        if (cases[index].stays) {
            // Asking at low quality must hand back the same object. A program dropped by mistake
            // and built anew would show up here, where the count alone could miss a swap.
            EXPECT_EQ(&shaders.For(cases[index].key, true), made[index]) << index;
        }
    }
}

/// The widest difference of a channel between two pictures of one size, and the share of pixels that differ.
std::pair<int, float> Difference(const Bitmap& a, const Bitmap& b) {
    // The size of `a` sets the loops, so `b` must be at least as large and neither may be empty.
    // Alpha is left out, and one step in one channel is enough for a pixel to count as differing.
    int widest = 0, differing = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            const Color32 p = a.At(x, y), q = b.At(x, y);
            const int most = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            widest = std::max(widest, most);
            differing += most > 0;
        }
    }
    return {widest, static_cast<float>(differing) / static_cast<float>(a.Width() * a.Height())};
}

TEST(Forward, AMattSurfaceIsLitAsBeforeWithoutWhatTheEyeSees) {
    TestPicture picture;
    picture.AddSun({35, 160, 0});
    // With the rim at zero, 0.05 still counts as matt and 0.0501 no longer does. The two pictures
    // thus differ in how the light is worked out and hardly at all in the material.
    const Ref<Material> matt = Material::Lit("Mat", Colors::White, 0.05f);
    matt->rim = 0;
    ASSERT_TRUE(SurfaceShaders::IsMatte(*matt));
    picture.AddGround(matt);
    picture.Add(Primitives::Sphere(), matt, {0, 1, 0}, Vec3(2));
    const Bitmap left = picture.Take();
    const auto against = [&](float smoothness) {
        // The smoothness stays on the shared material after each call; `left` was taken beforehand
        // and remains the reference.
        matt->smoothness = smoothness;
        return Difference(left, picture.Take());
    };
    // Lit in full, pixel by pixel, only just too smooth to be matt.
    const auto [widest, share] = against(0.0501f);
    EXPECT_LE(widest, 1) << "the ball's light, worked out at its vertices";
    EXPECT_LT(share, 0.01f);
    // Shows that the comparison does notice reflections, so the near equality above means
    // something.
    EXPECT_GT(against(0.4f).first, 8) << "a glossier one shows what the eye sees";
}

TEST(Forward, FogThickensWithDistance) {
    TestPicture picture;
    picture.AddGround(Flat(Colors::Black));
    Environment().fog = {.enabled = true, .color = Colors::White, .start = 10, .end = 30};
    // The camera's height is its distance to the black ground: 9 lies before the start and stays
    // black, 20 is (20 - 10) / (30 - 10) = 0.5 of the way, stored as 188, and 31 is past the end
    // and fully white.
    for (const auto& [height, level] : {std::pair{9.0f, 0}, {20.0f, 188}, {31.0f, 255}}) {
        picture.camera.Object().SetPosition({0, height, 0});
        EXPECT_NEAR(picture.At({}).g, level, 3) << height;
    }
}

TEST(Forward, ASteepFadeShowsWhereItsAlphaStaysAboveNothingAndNowhereElse) {
    // A strip whose vertex alpha runs from 1 at x = -3 to 0 at x = 3; the material keeps what is above 0.75,
    // so that it shows from -3 to -1.5, half seen at -2.25, and the device may cut the rest away.
    MeshData strip;
    strip.positions = {{-3, 0, -1}, {-3, 0, 1}, {3, 0, 1}, {3, 0, -1}};
    strip.colors = {Red, Red, Color(1, 0, 0, 0), Color(1, 0, 0, 0)};
    strip.submeshes = {{0, 1, 2, 0, 2, 3}};
    Ref<Material> fade = Material::Unlit("Fondu");
    fade->twoSided = true;
    // Alpha becomes alpha * 4 - 3. At x = -2.25 the vertex alpha is 5.25 / 6 = 0.875, which gives
    // 0.5; at -1.4 it is 0.733, which gives less than zero and must show as nothing.
    fade->opacity = 4;
    fade->opacityShift = -3;
    TestPicture picture;
    picture.AddGround(Flat(Blue));
    picture.Add(Mesh::Create("Bande", strip), fade);
    EXPECT_GT(picture.At({-2.95f, 0, 0}).r, 240);
    for (const auto& [x, red] : {std::pair{-2.25f, 188}, {-1.4f, 0}, {0.0f, 0}, {2.9f, 0}}) {
        const Color32 seen = picture.At({x, 0, 0});
        EXPECT_NEAR(seen.r, red, 8) << x;
        // Half red over blue leaves half of each in linear light, hence 188 in both channels;
        // where the strip is gone, the ground's blue is whole.
        EXPECT_NEAR(seen.b, red ? 188 : 255, 8) << x;
    }
}

TEST(Forward, ASheetLeavesItsClearingsUncoveredAndCoversAgainBeyondTheirFade) {
    // A clearing along z through x = 0: clear within 0.5 of that line, half covered at 0.75, whole from 1.
    MeshData sheet;
    sheet.positions = {{-3, 0, -1}, {-3, 0, 1}, {3, 0, 1}, {3, 0, -1}};
    sheet.colors = {Red, Red, Red, Red};
    sheet.submeshes = {{0, 1, 2, 0, 2, 3}};
    Ref<Material> cover = Material::Unlit("Nappe");
    cover->twoSided = true;
    // The ends are given as x and z. A point 0.4 from the line is inside the radius and clear,
    // while one 1.2 away is beyond 0.5 + 0.5 = 1 and wholly covered.
    cover->clearings = {{.from = {0, -2}, .to = {0, 2}, .radius = 0.5f, .fade = 0.5f}};
    TestPicture picture;
    picture.AddGround(Flat(Blue));
    picture.Add(Mesh::Create("Nappe", sheet), cover);
    for (const auto& [x, covered] : {std::pair{-2.5f, true},
                                     {-1.1f, true},
                                     {-0.3f, false},
                                     {0.0f, false},
                                     {0.4f, false},
                                     {1.2f, true}}) {
        const Color32 seen = picture.At({x, 0, 0});
        EXPECT_NEAR(seen.r, covered ? 255 : 0, 8) << x;
        EXPECT_NEAR(seen.b, covered ? 0 : 255, 8) << x;
    }
    for (const float x : {-0.75f, 0.75f}) {
        const Color32 seen = picture.At({x, 0, 0});
        // The whole fade is only half a metre wide, so cover changes a good deal across one pixel;
        // the tolerance is wider than above for that reason.
        EXPECT_NEAR(seen.r, 188, 24) << x;
        EXPECT_NEAR(seen.b, 188, 24) << x;
    }
}

TEST(Forward, AMirroredCopyShowsItsOutside) {
    TestPicture picture;
    picture.AddSun({90, 0, 0});
    picture.Add(Primitives::Sphere(), nullptr, {-2, 0, 0}, {3, 3, 3});
    // A negative scale on one axis reverses the winding of the triangles. Unless the side that is
    // culled is reversed with it, the outside would be dropped and the lit top would not match
    // that of the plain sphere.
    picture.Add(Primitives::Sphere(), nullptr, {2, 0, 0}, {-3, 3, 3});
    EXPECT_GT(picture.At({2, 1.5f, 0}).r, 180);
    EXPECT_NEAR(picture.At({2, 1.5f, 0}).r, picture.At({-2, 1.5f, 0}).r, 6);
}

TEST(Forward, EqualMeshesAreOneDrawWhateverTheirOverrides) {
    TestPicture picture;
    const Ref<Material> material = Flat(Red);
    picture.Add(Primitives::Cube(), material, {-2, 0, 0});
    picture.Add(Primitives::Cube(), material, {2, 0, 0}).SetOverride({.color = Blue});
    // At x = 50 this cube is out of view and culled. Bringing it in must add its 12 triangles to
    // an existing draw, not a draw of its own, although one of the others overrides its colour.
    MeshRenderer& far = picture.Add(Primitives::Cube(), material, {50, 0, 0});
    EXPECT_EQ(picture.At({-2, 0, 0}), Color32::From(Red));
    EXPECT_EQ(picture.At({2, 0, 0}), Color32::From(Blue));
    // A copy, because the statistics change with the next picture.
    const RenderStats culled = Graphics::Get().Stats();

    far.Object().SetPosition({});
    EXPECT_EQ(picture.At({}), Color32::From(Red));
    EXPECT_EQ(Graphics::Get().Stats().draws, culled.draws);
    EXPECT_EQ(Graphics::Get().Stats().triangles, culled.triangles + 12);
}

TEST(Forward, PointLightsReachTheirRangeAndTheLimitKeepsTheMostCentral) {
    TestPicture picture;
    picture.AddGround();
    for (const auto& [x, intensity] : {std::pair{-3.0f, 0.8f}, {3.2f, 1.0f}}) {
        SceneObject& lamp = SceneObject::Create("Lamp");
        lamp.SetPosition({x, 1, 0});
        lamp.Add<Light>(LightType::Point, Colors::White, intensity).range = 3;
    }
    EXPECT_GT(picture.At({3, 0, 0}).r, 200);
    // The origin is sqrt(3 * 3 + 1 * 1) = 3.16 from the nearer lamp, past the range of 3, so no
    // light at all may reach it.
    EXPECT_EQ(picture.At({}).r, 0);
    // With one light allowed, the ground keeps the lamp at -3 rather than the one at 3.2: being
    // nearer the middle outweighs the other's greater intensity.
    Quality().pointLightsPerObject = 1;
    EXPECT_EQ(picture.At({3, 0, 0}).r, 0);
    EXPECT_GT(picture.At({-3, 0, 0}).r, 200);
}

TEST(Forward, SpritesGoBySortingOrderThenByDistance) {
    TestPicture picture;
    const auto add = [](Color color, float height) -> SpriteRenderer& {
        SceneObject& object = SceneObject::Create("Sprite");
        // Turned 90 degrees about x, the sprites lie flat and face the camera above.
        object.SetPose({0, height, 0}, Euler(90, 0, 0));
        auto& sprite = object.Add<SpriteRenderer>(Sprite::Create(Texture::White()));
        sprite.SetSlicedSize({2, 2});
        sprite.color = color;
        return sprite;
    };
    // Red lies 1 higher, nearer the camera, and covers blue while their sorting orders are equal.
    // Raising blue's order then outweighs the distance.
    add(Red, 1);
    SpriteRenderer& lower = add(Blue, 0);
    EXPECT_EQ(picture.At({}), Color32::From(Red));
    lower.sortingOrder = 1;
    EXPECT_EQ(picture.At({}), Color32::From(Blue));
}

TEST(Forward, AParticleShowsAtItsSizeAndFadesOverItsLife) {
    TestPicture picture;
    SceneObject::Create("Puff").Add<ParticleSystem>(
        ParticleDefinition{.material = Material::Unlit("Puff"),
                           .looping = false,
                           .lifetime = 1,
                           .size = 4,
                           .color = Red,
                           .bursts = {{.count = 1}},
                           .colorOverLife = {.alphas = {{0, 1}, {1, 0}}}});
    // Half the life has passed, so alpha is 0.5 and red shows as 188. A size of 4 reaches 2 from
    // the centre: 1.7 along both axes is inside the square, 2.3 is outside.
    picture.engine.Play(0.5);
    EXPECT_NEAR(picture.At({1.7f, 0, -1.7f}).r, 188, 5);
    EXPECT_EQ(picture.At({}).g, 0);
    EXPECT_EQ(picture.At({2.3f, 0, 0}).r, 0);
    // The age is now 0.5 + 0.6 = 1.1, past the lifetime of 1, and without looping no other
    // particle follows.
    picture.engine.Play(0.6);
    EXPECT_EQ(picture.At({}).r, 0);
}

TEST(Forward, TheRenderScaleDrawsFewerPixelsAndStretchesThem) {
    TestPicture picture;
    picture.Add(Primitives::Cube(), Flat(Red), {}, Vec3(4));
    for (const auto& [scale, edgeWidth] : {std::pair{1.0f, 0}, {0.5f, 2}, {0.25f, 4}}) {
        Quality().renderScale = scale;
        const Bitmap screen = picture.Take();
        ASSERT_EQ(screen.Size(), Int2(96));
        int blurred = 0;
        // Columns 0 to 47 hold the cube's left edge only. At scale 0.5 a drawn pixel spans two of
        // the screen's, and smoothing between a black and a red one leaves two mixed columns; at
        // 0.25 it leaves four.
        for (int x = 0; x < 48; ++x) blurred += screen.At(x, 48).r > 0 && screen.At(x, 48).r < 255;
        EXPECT_EQ(blurred, edgeWidth) << scale;
    }
}

TEST(Forward, ACullDistanceHidesOnlyItsLayer) {
    TestPicture picture;
    picture.Add(Primitives::Cube(), Flat(Red), {-4, 0, 0});
    picture.Add(Primitives::Cube(), Flat(Red), {4, 0, 0}).Object().SetLayer(7);
    // From 10 up, the centre of the cube at x = 4 lies 10 deep but sqrt(10 * 10 + 4 * 4) = 10.77
    // away. A limit of 10.4 spares it when measured by depth and hides it when measured as a
    // sphere. The cube at -4 is as far away, but on another layer.
    picture.camera.cullDistances[7] = 10.4f;
    EXPECT_EQ(picture.At({4, 0, 0}).r, 255);
    picture.camera.cullsSpherically = true;
    EXPECT_EQ(picture.At({4, 0, 0}).r, 0);
    EXPECT_EQ(picture.At({-4, 0, 0}).r, 255);
}

TEST(Forward, InstancesLastOneFrame) {
    TestPicture picture;
    const Ref<Material> material = Flat(Colors::White, Blend::Alpha);
    // With one side drawn, only the top face blends: half of white over black gives 188. Blending
    // the bottom face as well would bring the light to 0.75.
    material->twoSided = false;
    material->opacity = 0.5f;
    const Mat4 pose = PoseMatrix({2, 0, 0});
    DrawInstances({Primitives::Cube(), material, picture.camera, Bounds::Around({}, Vec3(9))}, {&pose, 1});
    EXPECT_NEAR(picture.At({2, 0, 0}).r, 188, 3);
    // The step ends the frame for which the instances were handed in; to stay visible they would
    // have to be submitted again.
    picture.engine.Step();
    EXPECT_EQ(picture.At({2, 0, 0}).r, 0);
}

TEST(Forward, ACameraDrawsIntoATextureWithoutWhatItsListenerHides) {
    TestPicture picture;
    picture.Add(Primitives::Cube(), Flat(Red), {0, 0, 3}, Vec3(2));
    MeshRenderer& hidden = picture.Add(Primitives::Cube(), Flat(Blue), {}, Vec3(2));
    // The listener runs during the render itself, and what it switches off must already be missing
    // from that same picture.
    const Connection hiding = Camera::BeforeRender().Connect([&](Camera&) { hidden.forcedOff = true; });
    picture.camera.orthographic = true;
    picture.camera.background = Colors::Clear;

    const Ref<Texture> photo = Texture::CreateTarget("Photo", {20, 20}, 2);
    ASSERT_TRUE(picture.camera.RenderTo(*photo));
    EXPECT_EQ(Capture::Read(*photo).At(10, 16), Color32::From(Red));
    // The blue cube would have covered the middle; with it hidden, the zero alpha of the clear
    // background comes through.
    EXPECT_EQ(Capture::Read(*photo).At(10, 10).a, 0);
}

TEST(Forward, TheSkyFollowsTheView) {
    TestPicture picture;
    Environment().sky = Material::GradientSky("Sky", Blue, Colors::White, Red);
    EXPECT_EQ(picture.At({}), Color32::From(Red));
    // Looking down showed the last of the three sky colours; looking up must show the first.
    picture.camera.Object().SetRotation(Euler(-90, 0, 0));
    EXPECT_EQ(picture.At({0, 20, 0}), Color32::From(Blue));
}

TEST(Forward, WaterAndLavaMove) {
    TestPicture picture;
    picture.AddSun({60, 0, 0});
    MeshRenderer& ground = picture.AddGround();
    // The default material is the control: its picture must stay the same, so a change in the
    // others comes from the material and not merely from time passing.
    for (const auto& [material, moves] : {std::pair{Material::Default(), false},
                                          {Material::Water("Water", Blue, {1, 0}), true},
                                          {Material::Lava("Lava", Colors::Black, Red, {1, 0}), true}}) {
        ground.SetMaterial(material);
        const Bitmap before = picture.Take();
        picture.engine.Play(0.5);
        EXPECT_EQ(picture.Take() != before, moves) << material->name;
    }
}

}  // namespace
}  // namespace pelmora
