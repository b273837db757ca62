#include "engine/image/mip_levels.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace pelmora {
namespace {

constexpr Color32 Black{0, 0, 0, 0};
constexpr Color32 White{255, 255, 255, 255};

Bitmap Halved(const Bitmap& picture, bool srgb) {
    return HalvedLevel(picture.Pixels(), picture.Size(), srgb);
}

Bitmap Row(std::vector<std::uint8_t> greys) {
    Bitmap row({static_cast<int>(greys.size()), 1});
    for (std::size_t x = 0; x < greys.size(); ++x)
        row.At(static_cast<int>(x), 0) = {greys[x], greys[x], greys[x]};
    return row;
}

TEST(MipLevels, EachSideHalvesRoundedDownToOnePixel) {
    const struct {
        Int2 size, half;
    } cases[] = {{{8, 8}, {4, 4}}, {{7, 3}, {3, 1}}, {{1, 6}, {1, 3}}, {{5, 1}, {2, 1}}, {{1, 1}, {1, 1}}};
    for (const auto& [size, half] : cases) {
        EXPECT_EQ(Halved(Bitmap(size, White), true), Bitmap(half, White)) << size.x << "x" << size.y;
    }
}

TEST(MipLevels, APixelIsTheMeanOfTheFourUnderItAndOfNoOthers) {
    Bitmap square({4, 2});
    const std::uint8_t values[2][4] = {{0, 100, 7, 9}, {200, 255, 11, 13}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) square.At(x, y) = {values[y][x], 0, 0, values[y][x]};

    const Bitmap half = Halved(square, false);
    EXPECT_EQ(half.At(0, 0), (Color32{139, 0, 0, 139}));  // (0 + 100 + 200 + 255) / 4 = 138.75
    EXPECT_EQ(half.At(1, 0), (Color32{10, 0, 0, 10}));
}

TEST(MipLevels, SrgbColourIsAveragedAsLightAndAlphaAsItStands) {
    const Bitmap pair = [] {
        Bitmap bitmap({2, 1});
        bitmap.At(0, 0) = Black;
        bitmap.At(1, 0) = White;
        return bitmap;
    }();
    // Half the light of white is 188 in sRGB; alpha and data that is no colour meet half way.
    EXPECT_EQ(Halved(pair, true).At(0, 0), (Color32{188, 188, 188, 128}));
    EXPECT_EQ(Halved(pair, false).At(0, 0), (Color32{128, 128, 128, 128}));
    // A colour averaged with itself comes back as it was, however dark.
    for (const std::uint8_t grey : {1, 2, 10, 54, 128, 254}) {
        const Color32 pixel{grey, grey, grey, grey};
        EXPECT_EQ(Halved(Bitmap({2, 2}, pixel), true).At(0, 0), pixel) << int(grey);
    }
}

TEST(MipLevels, AnOddSideIsSampledAtTheNewPixelsCentres) {
    EXPECT_EQ(Halved(Row({10, 50, 90}), false), Row({50}));
    // Five to two: the new centres fall 1.25 and 3.75 pixels in, between the first two pixels' centres and
    // the last two's.
    EXPECT_EQ(Halved(Row({0, 40, 80, 120, 160}), false), Row({30, 130}));
}

TEST(MipLevels, RefusesPixelsThatDoNotFillTheSize) {
    const std::vector<Color32> three(3);
    EXPECT_THROW(HalvedLevel(three, {2, 2}, true), std::invalid_argument);
    EXPECT_THROW(HalvedLevel({}, {0, 0}, true), std::invalid_argument);
}

}  // namespace
}  // namespace pelmora
