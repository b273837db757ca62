/*
 * Checks how the viewer reads its command line, lays bitmaps out on a labelled sheet and frames a
 * model. The first two work on plain values, while the studio test needs an offscreen engine
 * running before it creates its objects.
 */
#include <gtest/gtest.h>

#include "engine/launch/switches.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/support/test_engine.h"
#include "tools/studio/studio.h"
#include "tools/viewer/options.h"
#include "tools/viewer/sheet.h"

namespace pelmora {
namespace {

using Words = std::vector<std::string>;

TEST(ViewerOptions, SettingsApplyToTheViewsThatFollow) {
    // Order counts here: -fov and -fog come after -play, so they reach only the -look view. What
    // follows -- goes to the game, even a word that is an option here.
    const ViewerOptions options =
        ParseViewerOptions(Words{"scene", "Zone1", "-play", "-4,2", "-fov", "30", "-fog", "500", "-look",
                                 "1,2,3", "4,5,6", "--", "-fov"});
    ASSERT_EQ(options.views.size(), 2u);
    EXPECT_EQ(options.views[0].viewpoint->at, Vec3(-4, 0, 2));
    EXPECT_FALSE(options.views[0].fogEnd);
    EXPECT_EQ(options.views[1].viewpoint->from, Vec3(1, 2, 3));
    EXPECT_EQ(options.views[1].viewpoint->fov, 30);
    EXPECT_EQ(options.views[1].fogEnd, 500);
    EXPECT_EQ(options.gameArguments, Words{"-fov"});
}

TEST(ViewerOptions, RefusesWhatItCannotRead) {
    for (const Words& words : {Words{"paint"}, Words{"model"}, Words{"models", "-out"}, Words{"models", "-x"},
                               Words{"models", "-size", "0x9"}, Words{"models", "-after", "soon"},
                               Words{"models", "-floor", "12345g"}, Words{"scene", "a", "-play", "1,2,3"}})
        EXPECT_THROW(ParseViewerOptions(words), UsageError) << words.back();
}

TEST(Sheet, FillsRowsFromTheTopAndWritesTheLabels) {
    const Bitmap red({40, 10}, {255, 0, 0});
    const Bitmap blue({40, 10}, {0, 0, 255});
    const SheetCell cells[] = {{red, ""}, {blue, ""}, {blue, "É"}};
    const Bitmap sheet = ComposeSheet(cells, 2);
    // Row Height() - 1 is the top one. Two cells fill it and the third starts the row below.
    EXPECT_EQ(sheet.At(0, sheet.Height() - 1), red.At(0, 0));
    EXPECT_EQ(sheet.At(sheet.Width() - 1, sheet.Height() - 1), blue.At(0, 0));
    EXPECT_GT(std::ranges::count(sheet.Pixels(), Color32{255, 255, 255}), 10);
}

TEST(Studio, APortraitIsCentredFillsItsShareAndIsClearAllRound) {
    TestEngine engine({.output = Output::Offscreen, .screenSize = Int2(16)});
    SceneObject& model = SceneObject::Create("Ball");
    // The sphere sits off the root, so centring must go by what is drawn.
    model.CreateChild("Part", {3, 2, 0}).Add<MeshRenderer>(Primitives::Sphere());

    const Bitmap icon = Studio(std::nullopt).Portrait(model, {.fill = 0.5f, .size = {64, 64}});
    for (Int2 side : {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
        // A fill of 0.5 on 64 pixels spans 32, so the edge lies 16 from the centre: 14 is inside,
        // 19 outside.
        EXPECT_EQ(icon.At(32 + side.x * 14, 32 + side.y * 14).a, 255);
        EXPECT_EQ(icon.At(32 + side.x * 19, 32 + side.y * 19).a, 0);
    }
}

}  // namespace
}  // namespace pelmora
