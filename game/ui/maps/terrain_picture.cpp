/*
 * Computes the painted sea and islands pixel by pixel, keeping no state between calls, so pixels
 * may be asked for in any order. Pixel turns a column and row into metres, shifts the point by
 * noise and measures how far it lies from a rounded square. Beyond the edge SeaColor shades by
 * that distance; inside, GroundColor blends the zones and WithShore adds sand and an ink line.
 * MakeFog stands apart and bakes a whole texture.
 */
#include "game/ui/maps/terrain_picture.h"

#include "core/zones/world_layout.h"
#include "game/ui/maps/map_noise.h"
#include "game/ui/toolkit/ui_theme.h"

namespace pelmora::TerrainPicture {

using MapNoise::Fbm;

namespace {

constexpr Color Sand{0.97f, 0.89f, 0.64f};
constexpr Color Shallow{0.34f, 0.74f, 0.82f};
constexpr Color Current{0.34f, 0.62f, 0.78f};

// Pixels to one MapSpan, the same on both axes so that the ground is not stretched. A picture 720
// wide shows 720 / 693.33, about 1.04 spans.
constexpr float PixelsAcrossWorld = 693.3334f;

// In metres.
constexpr float LandHalf = 90;
constexpr float LandCornerRadius = 24;
constexpr float CoastWarp = 14;
constexpr float ShallowsWidth = 16;
constexpr float BeachWidth = 3.5f;
constexpr float BorderHalfBand = 1.6f;

struct Palette {
    Color first;
    Color second;
};

// Read by IndexOf(zone), so the rows must keep the order of the zones; a swapped pair would
// compile and colour the wrong ground.
constexpr std::array<Palette, ZoneCount> Palettes{{
    {{0.60f, 0.80f, 0.32f}, {0.46f, 0.68f, 0.26f}},  // Potager
    {{0.86f, 0.95f, 1.00f}, {0.60f, 0.80f, 0.95f}},  // Glace
    {{0.98f, 0.82f, 0.50f}, {0.90f, 0.68f, 0.36f}},  // Sable
    {{0.78f, 0.76f, 0.92f}, {0.58f, 0.56f, 0.78f}},  // Ville
    {{0.34f, 0.14f, 0.13f}, {0.86f, 0.32f, 0.12f}},  // Lave
    {{0.46f, 0.40f, 0.68f}, {0.30f, 0.26f, 0.48f}},  // Cimetiere
    {{1.00f, 0.72f, 0.86f}, {1.00f, 0.88f, 0.58f}},  // Bonbons
    {{0.38f, 0.76f, 0.66f}, {0.92f, 0.62f, 0.68f}},  // Asie
    {{0.20f, 0.50f, 0.30f}, {0.12f, 0.36f, 0.22f}},  // Foret
}};

float Fraction(float value) {
    return value - std::floor(value);
}

// Streets are 2 m wide and 12 m apart: 3 gives Repeat(6, 12) - 6 = 0, a street, as do 15 and -9,
// while 2 and 4 fall just outside.
bool IsStreet(float coordinate) {
    constexpr float Block = 12;
    return std::abs(Repeat(coordinate + 3, Block) - Block / 2) < 1;
}

/// How far the ground goes from the zone's first colour to its second.
float Pattern(ZoneId zone, float x, float z) {
    const float noise = Fbm(0.07f * x + 11.0f * IndexOf(zone), 0.07f * z);
    const float patches = SmoothRamp(0.3f, 0.7f, noise);
    switch (zone) {
        case ZoneId::Lave: {
            // A narrow band about one level of the noise follows its contour, which gives thin
            // winding lines rather than blotches.
            const bool isVein = std::abs(Fbm(0.09f * x + 40, 0.09f * z) - 0.5f) < 0.035f;
            return isVein ? 1 : patches * 0.25f;
        }
        case ZoneId::Bonbons: {
            const float stripe = Fraction(0.18f * (x - z)) < 0.5f ? 0 : 0.63f;
            return stripe + 0.3f * noise;
        }
        case ZoneId::Sable: {
            const float dune = 0.5f * std::sin((0.6f * z + x) * 0.32f + 4 * noise) + 0.5f;
            return (dune + patches) / 2;
        }
        case ZoneId::Ville: return IsStreet(x) || IsStreet(z) ? 1 : patches * 0.35f;
        default: return patches;
    }
}

Color SeaColor(float x, float z, float offshore) {
    const float depth = Clamp01(offshore / ShallowsWidth);
    const float streak = SmoothRamp(0.05f, 0, std::abs(Fbm(0.03f * x + 0.012f * z, 0.05f * z) - 0.5f));
    // Rings lie 1 / 0.55, about 1.8 m, apart. They are weighted by 1 - depth and the currents by
    // depth, so the rings are gone 16 m out.
    const float ring = Clamp01(1 - 5 * std::abs(Fraction(0.55f * offshore) - 0.5f));

    Color color = Lerp(Shallow, Sea, depth);
    color = Lerp(color, Current, streak * 0.45f * depth);
    color = Lerp(color, Colors::White, ring * 0.12f * (1 - depth));
    return Lerp(UiTheme::Ink, color, SmoothRamp(0.5f, 1.4f, offshore));
}

/// The zones are weighed at the warped point, and coloured at the true one.
Color GroundColor(float x, float z, Vec2 warped) {
    constexpr double NegligibleWeight = 0.002;
    constexpr double InteriorWeight = 0.9;
    // Only the weights follow the warp: the borders wander, while streets and stripes stay
    // straight.
    const ZoneWeights weights = WorldLayout::Weights(warped.x, warped.y, BorderHalfBand);

    Color sum = Colors::Clear;
    for (std::size_t i = 0; i < ZoneCount; ++i) {
        if (weights[i] > NegligibleWeight)
            sum = sum + ZoneColor(AllZones[i], x, z) * static_cast<float>(weights[i]);
    }
    sum.a = 1;
    // Near a border no zone reaches 0.9 of the weight, and the ground is inked there as a dividing
    // line.
    if (*std::max_element(weights.begin(), weights.end()) < InteriorWeight)
        return Lerp(sum, UiTheme::Ink, 0.55f);
    return sum * (0.94f + 0.12f * Fbm(0.5f * x, 0.5f * z));
}

// Expects offshore to be zero or less. The ink is full from -0.2 to the edge and SeaColor keeps it
// up to 0.5 beyond, so the two sides join in one outline.
Color WithShore(Color ground, float offshore) {
    const Color beach = Lerp(ground, Sand, SmoothRamp(-BeachWidth, 0, offshore) * 0.9f);
    return Lerp(beach, UiTheme::Ink, SmoothRamp(-0.9f, -0.2f, offshore));
}

float FogAlpha(Vec2 uv) {
    const float cloud = MapNoise::Loop(uv.x, uv.y, 4);
    // 0 at the centre, 1 at the middle of a side and 1.41 in a corner; the cloud term below frays
    // the rim.
    const float radius = 2 * Distance(uv, Vec2(0.5f));
    return Clamp01(0.3f * cloud + 0.5f) * (1 - SmoothRamp(0.5f, 0.92f, radius + 0.12f * cloud));
}

}  // namespace

// With half 90 and radius 24, (100, 0) gives qx 34 and qz -66, so 34 - 24 = 10 m outside. The
// origin gives -66 - 24 = -90.
float BoxDistance(float x, float z, float half, float radius) {
    const float qx = std::abs(x) - (half - radius);
    const float qz = std::abs(z) - (half - radius);
    return std::min(std::max(qx, qz), 0.0f) + Length(Vec2(std::max(qx, 0.0f), std::max(qz, 0.0f))) - radius;
}

Color ZoneColor(ZoneId zone, float x, float z) {
    const Palette& palette = Palettes[IndexOf(zone)];
    return Lerp(palette.first, palette.second, Pattern(zone, x, z));
}

Color32 Pixel(int column, int row) {
    const float x = (column - TexW / 2.0f) / PixelsAcrossWorld * WorldLayout::MapSpan;
    const float z = (row - TexH / 2.0f) / PixelsAcrossWorld * WorldLayout::MapSpan;
    // The second sample is taken elsewhere in the noise, so that x and z shift independently. A
    // noise of 0.5 moves nothing; 1 would move the point 7 m.
    const Vec2 warp(Fbm(0.05f * x, 0.05f * z), Fbm(0.05f * x + 31, 0.05f * z + 17));
    const Vec2 warped = Vec2(x, z) + (warp - 0.5f) * CoastWarp;
    const float offshore = BoxDistance(warped.x, warped.y, LandHalf, LandCornerRadius);
    return Color32::From(offshore > 0 ? SeaColor(x, z, offshore)
                                      : WithShore(GroundColor(x, z, warped), offshore));
}

Ref<Texture> MakeFog(int size) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(size) * size);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const float alpha = FogAlpha(Vec2(column, row) / static_cast<float>(size));
            pixels.push_back({238, 241, 247, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return Texture::Create("Brouillard", {size, size}, std::move(pixels),
                           {.wrap = Wrap::Repeat, .mipmaps = false});
}

}  // namespace pelmora::TerrainPicture
