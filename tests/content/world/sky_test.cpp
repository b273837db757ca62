#include "content/world/sky.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

/// How far apart two colours are, in steps of one of their channels.
int Difference(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Behind the south, where the panorama's two edges meet, the banks run on without a seam: no more change
// than from one column to the next anywhere else.
TEST(PaintedSkies, MeetThemselvesBehindTheSouth) {
    TestEngine engine;
    const SkyLook looks[] = {
        {.cloudCover = 0.6f},
        {.glow = Color::Hex(0xFFC080, 0.8f), .glowYaw = 200, .cloudCover = 0.4f, .seed = 3}};
    for (const SkyLook& look : looks) {
        const Ref<Texture> panorama = PaintedSky("sky", look)->mainTexture;
        const int width = panorama->Size().x, height = panorama->Size().y;
        const auto at = [&](int x, int y) { return panorama->Pixels()[std::size_t(y) * width + x]; };
        int across = 0, within = 0;
        for (int y = 0; y < height; ++y) {
            across = std::max(across, Difference(at(width - 1, y), at(0, y)));
            within = std::max(within, Difference(at(width / 2, y), at(width / 2 + 1, y)));
        }
        EXPECT_LE(across, within + 2) << look.seed;
    }
}

}  // namespace
}  // namespace pelmora
