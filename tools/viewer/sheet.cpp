/*
 * Lays pictures out in a grid with a line of text under each, drawing the text itself from the
 * font's outlines. ComposeSheet places the cells, Label shapes a text and picks a size that fits,
 * and DrawGlyph shades each pixel by the share of it that Coverage finds inside the glyph. Bitmap
 * rows are counted upwards here, so the first row of cells has the highest y.
 */
#include "tools/viewer/sheet.h"

#include <algorithm>

#include "engine/canvas/text/font.h"

namespace pelmora {

namespace {

constexpr int Gap = 2;
constexpr int LabelHeight = 26;
constexpr float LabelEm = 19;
constexpr Vec2 LabelInset{5, 7};
constexpr Color Paper = Color::Hex(0x26222B);
constexpr int SamplesPerSide = 3;

using Contours = std::vector<Font::Contour>;

bool IsInside(const Contours& contours, Vec2 point) {
    int winding = 0;
    for (const Font::Contour& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 from = contour[i] - point;
            const Vec2 to = contour[(i + 1) % contour.size()] - point;
            // An edge counts only if exactly one end lies above the point. This skips level edges
            // and counts a corner shared by two edges once.
            if ((from.y > 0) == (to.y > 0)) continue;
            // Counts crossings to the right of the point, +1 for edges going up and -1 for those
            // going down. A hole drawn the opposite way round brings the sum back to 0, which is
            // outside.
            if ((from.x * to.y > from.y * to.x) == (to.y > 0)) winding += to.y > 0 ? 1 : -1;
        }
    }
    return winding != 0;
}

/// The share of a pixel that a glyph covers. `corner` and `side` are in ems.
float Coverage(const Contours& glyph, Vec2 corner, float side) {
    int inside = 0;
    for (int y = 0; y < SamplesPerSide; ++y) {
        for (int x = 0; x < SamplesPerSide; ++x)
            inside += IsInside(glyph, corner + (Vec2(x, y) + 0.5f) * (side / SamplesPerSide));
    }
    return static_cast<float>(inside) / Square(SamplesPerSide);
}

void DrawGlyph(Bitmap& strip, const Contours& glyph, Vec2 origin, float em) {
    // Only the columns from the pen to one em further are visited, and never past the strip's
    // edge.
    const int end = std::min(strip.Width(), static_cast<int>(origin.x + em) + 1);
    for (int y = 0; y < strip.Height(); ++y) {
        for (int x = static_cast<int>(origin.x); x < end; ++x) {
            const float ink = Coverage(glyph, (Vec2(x, y) - origin) / em, 1 / em);
            strip.At(x, y) = Color32::From(Lerp(strip.At(x, y).ToColor(), Colors::White, ink));
        }
    }
}

/// One line, shrunk to fit.
Bitmap Label(std::string_view text, int width) {
    Font& font = *Font::Default();
    const std::vector<Font::Glyph> glyphs = font.Shape(text);
    float ems = 0;
    for (const Font::Glyph& glyph : glyphs) ems += glyph.advance;
    // At 480 pixels wide, 470 are left for the text: 40 ems give 11.75 pixels each, while 20 ems
    // would give 23.5 and stop at 19. The floor of 1 under ems avoids dividing by zero for an
    // empty text.
    const float em = Clamp((static_cast<float>(width) - 2 * LabelInset.x) / std::max(ems, 1.0f), 1, LabelEm);

    Bitmap strip({width, LabelHeight}, Color32::From(Paper));
    Vec2 pen = LabelInset;
    for (const Font::Glyph& glyph : glyphs) {
        DrawGlyph(strip, font.Outline(glyph.id, em), pen, em);
        pen.x += glyph.advance * em;
    }
    return strip;
}

}  // namespace

Bitmap ComposeSheet(std::span<const SheetCell> cells, int columns) {
    const int count = static_cast<int>(cells.size());
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3. Fewer cells than columns
    // narrow the sheet.
    const Int2 grid(std::min(columns, count), (count + columns - 1) / columns);
    // The first picture sets the spacing for all, so the pictures should share one size. There
    // must be at least one cell, and columns must be above 0.
    const Int2 pitch = cells.front().picture.Size() + Int2(Gap, LabelHeight);
    Bitmap sheet(grid * pitch - Int2(Gap, 0), Color32::From(Paper));
    for (int i = 0; i < count; ++i) {
        const Int2 corner = Int2(i % columns, grid.y - 1 - i / columns) * pitch;
        sheet.Paste(Label(cells[i].label, cells[i].picture.Width()), corner);
        sheet.Paste(cells[i].picture, corner + Int2(0, LabelHeight));
    }
    return sheet;
}

}  // namespace pelmora
