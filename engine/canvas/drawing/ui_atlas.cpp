/*
 * Packs glyphs and shrunken pictures into shelves of one square, and queues their pixels as
 * patches for the device's copy. Both finders look in a map first and keep refusals there too, so
 * a blank or refused entry is not made again before `Clear`. New pixels go through Add, which gets
 * a place from Reserve, surrounds them with an edge and returns texture coordinates that leave the
 * edge out.
 */
#include "engine/canvas/drawing/ui_atlas.h"

#include "engine/render/texture.h"

namespace pelmora {

namespace {

constexpr int LargestPicture = 256;
constexpr int LargestShrink = 16;

/// Bilinear filtering shimmers on a picture drawn much smaller than it is.
constexpr float MostTexelsPerPixel = 1.75f;

/// Shelves come in heights that are multiples of this, so that near sizes share one.
constexpr int ShelfStep = 12;

/// The mean of a square of pixels, whose colours count by their alpha.
Color32 Mean(std::span<const Color32> pixels, Int2 size, Int2 corner, int side) {
    const Int2 first = glm::max(corner, 0);
    const Int2 end = glm::min(corner + side, size);
    unsigned red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = first.y; y < end.y; ++y) {
        for (const Color32 pixel : pixels.subspan(y * size.x + first.x, end.x - first.x)) {
            // Weighted by alpha, a clear pixel adds no colour: opaque red beside a clear pixel
            // gives red 65025 / 255 = 255 and alpha (255 + 1) / 2 = 128.
            red += pixel.r * pixel.a;
            green += pixel.g * pixel.a;
            blue += pixel.b * pixel.a;
            alpha += pixel.a;
        }
    }
    if (alpha == 0) return {0, 0, 0, 0};
    const auto share = [](unsigned sum, unsigned by) {
        return static_cast<std::uint8_t>((sum + by / 2) / by);
    };
    const unsigned count = (end.x - first.x) * (end.y - first.y);
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, count)};
}

std::vector<Color32> Shrunk(const Texture& texture, int shrink, Int2 size) {
    if (shrink == 1) return {texture.Pixels().begin(), texture.Pixels().end()};
    std::vector<Color32> pixels(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            pixels[y * size.x + x] = Mean(texture.Pixels(), texture.Size(), Int2(x, y) * shrink, shrink);
    }
    return pixels;
}

/// A transparent pixel takes its neighbours' colour, or filtering would give their edge a dark fringe.
std::vector<Color32> WithColoursSpread(std::vector<Color32> pixels, Int2 size) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Color32& pixel = pixels[y * size.x + x];
            if (pixel.a > 0) continue;
            pixel = Mean(pixels, size, {x - 1, y - 1}, 3);
            // Back to zero alpha, so that the borrowed colour has no weight in the means of later
            // pixels and spreads no further than one pixel.
            pixel.a = 0;
        }
    }
    return pixels;
}

}  // namespace

const UiAtlas::Glyph* UiAtlas::FindGlyph(const Font& font, GlyphId id, const FieldGrade& grade) {
    // The key holds just `texelsPerEm` of the grade, so grades must differ in it. Map entries do
    // not move, which keeps returned pointers good until `Clear`.
    const auto [entry, isNew] = _glyphs.try_emplace({font.Id().Value(), grade.texelsPerEm, id});
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) {
        const GlyphField field = MakeGlyphField(font, id, grade);
        std::vector<Color32> pixels;
        pixels.reserve(field.depths.size());
        for (const std::uint8_t depth : field.depths) pixels.push_back({255, 255, 255, depth});
        if (const auto uv = pixels.empty() ? std::nullopt : Add(field.size, pixels))
            glyph = {*uv, {field.corner, field.corner + field.size}};
    }
    return glyph ? &*glyph : nullptr;
}

std::optional<Rect> UiAtlas::FindPicture(const Texture& texture, float texelsPerPixel) {
    int shrink = 1;
    while (shrink < LargestShrink && texelsPerPixel > MostTexelsPerPixel * shrink) shrink *= 2;
    // The limit applies after shrinking. A side of 1024 drawn at 4 texels per pixel is shrunk by
    // 4, as 4 > 3.5 but not > 7, and just fits at 256.
    const Int2 size = (texture.Size() + shrink - 1) / shrink;
    if (texture.IsTarget() || std::max(size.x, size.y) > LargestPicture) return std::nullopt;

    // A picture drawn at different sizes may have one copy for each shrink.
    const auto [entry, isNew] = _pictures.try_emplace({texture.Id().Value(), shrink});
    if (isNew) entry->second = Add(size, WithColoursSpread(Shrunk(texture, shrink, size), size));
    return entry->second;
}

std::optional<Int2> UiAtlas::Reserve(Int2 size) {
    // A glyph 30 pixels high asks for 32 with its edge and gets a shelf of 36.
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& other) {
        return other.height == height && other.next.x + size.x <= Side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + height > Side || size.x > Side) return std::nullopt;
        // `shelf` is the end here, so the new one is appended and the last shelf stays the
        // topmost, on which `top` and `Rows` rely.
        shelf = _shelves.insert(shelf, {{0, top}, height});
    }
    return std::exchange(shelf->next, shelf->next + Int2(size.x, 0));
}

std::optional<Rect> UiAtlas::Add(Int2 size, const std::vector<Color32>& pixels) {
    const std::optional<Int2> corner = Reserve(size + 2);
    if (!corner) {
        _full = true;
        return std::nullopt;
    }
    Patch& patch = _patches.emplace_back(*corner, size + 2);
    patch.pixels.reserve(patch.size.x * patch.size.y);
    for (int y = -1; y <= size.y; ++y) {
        // Rows -1 and size.y repeat the first and the last row, so there must be at least one
        // pixel.
        const auto row = pixels.begin() + std::clamp(y, 0, size.y - 1) * size.x;
        patch.pixels.push_back(row[0]);
        patch.pixels.insert(patch.pixels.end(), row, row + size.x);
        patch.pixels.push_back(row[size.x - 1]);
    }
    return Rect{Vec2(*corner + 1) / float{Side}, Vec2(*corner + 1 + size) / float{Side}};
}

}  // namespace pelmora
