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
Color Mean(const Texture& texture, Int2 corner, int side) {
    const Int2 first = glm::max(corner, 0);
    const Int2 end = glm::min(corner + side, texture.Size());
    Color sum = Colors::Clear;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Color pixel = texture.Pixels()[y * texture.Size().x + x].ToColor();
            sum = sum + pixel.Scaled(pixel.a);
        }
    }
    return sum.a == 0 ? sum
                      : sum.Scaled(1 / sum.a).WithAlpha(sum.a / ((end.x - first.x) * (end.y - first.y)));
}

/// A transparent pixel takes its neighbours' colour, or filtering would give their edge a dark fringe.
Color32 ShrunkPixel(const Texture& texture, Int2 at, int shrink) {
    const Color own = Mean(texture, at * shrink, shrink);
    return Color32::From(own.a > 0 ? own : Mean(texture, (at - 1) * shrink, 3 * shrink).WithAlpha(0));
}

}  // namespace

const UiAtlas::Glyph* UiAtlas::FindGlyph(const Font& font, GlyphId id, const FieldGrade& grade) {
    const auto [entry, isNew] = _glyphs.try_emplace({font.Id().Value(), grade.texelsPerEm, id});
    std::optional<Glyph>& glyph = entry->second;
    if (isNew) {
        const GlyphField field = MakeGlyphField(font, id, grade);
        std::vector<Color32> pixels;
        for (const std::uint8_t depth : field.depths) pixels.push_back({255, 255, 255, depth});
        if (const auto uv = pixels.empty() ? std::nullopt : Add(field.size, pixels))
            glyph = {*uv, {field.corner, field.corner + field.size}};
    }
    return glyph ? &*glyph : nullptr;
}

std::optional<Rect> UiAtlas::FindPicture(const Texture& texture, float texelsPerPixel) {
    int shrink = 1;
    while (shrink < LargestShrink && texelsPerPixel > MostTexelsPerPixel * shrink) shrink *= 2;
    const Int2 size = (texture.Size() + shrink - 1) / shrink;
    if (texture.IsTarget() || std::max(size.x, size.y) > LargestPicture) return std::nullopt;

    const auto [entry, isNew] = _pictures.try_emplace({texture.Id().Value(), texture.Revision(), shrink});
    if (isNew) {
        std::vector<Color32> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) pixels.push_back(ShrunkPixel(texture, {x, y}, shrink));
        }
        entry->second = Add(size, pixels);
    }
    return entry->second;
}

std::optional<Int2> UiAtlas::Reserve(Int2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::find_if(_shelves.begin(), _shelves.end(), [&](const Shelf& other) {
        return other.height == height && other.next.x + size.x <= Side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
        if (top + height > Side || size.x > Side) return std::nullopt;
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
    for (int y = -1; y <= size.y; ++y) {
        for (int x = -1; x <= size.x; ++x)
            patch.pixels.push_back(
                pixels[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)]);
    }
    return Rect{Vec2(*corner + 1) / float{Side}, Vec2(*corner + 1 + size) / float{Side}};
}

}  // namespace pelmora
