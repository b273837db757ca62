#include "engine/canvas/drawing/graphic_painting.h"
#include "engine/canvas/drawing/ui_atlas.h"
#include "engine/canvas/ui_text.h"

namespace pelmora {

namespace {

/// Small text has outlines that are thick beside its em; large text needs finer steps of depth to stay
/// smooth.
constexpr FieldGrade BodyGrade{.texelsPerEm = 64, .outside = 16, .inside = 4};
constexpr FieldGrade TitleGrade{.texelsPerEm = 160, .outside = 15, .inside = 2};
constexpr float TitlePixelsPerEm = 110;

/// One pass over the glyphs: the text itself, or one of its effects. In local units.
struct Layer {
    Color color;
    Vec2 shift;
    float growth = 0;
    bool obeysColorTags = false;
};

/// How far the outlines among these reach together.
float GrowthOf(std::span<const UiEffect> effects) {
    float growth = 0;
    for (const UiEffect& effect : effects) {
        if (effect.kind == UiEffect::Kind::Outline)
            growth += std::max(std::abs(effect.distance.x), std::abs(effect.distance.y));
    }
    return growth;
}

/// An image's outline is made of copies that lie two deep. A text's is one layer, made as dense.
float OpacityOf(const UiEffect& effect) {
    return effect.kind == UiEffect::Kind::Outline ? 1 - Square(1 - effect.color.a) : effect.color.a;
}

const FieldGrade& GradeFor(float pixelsPerEm, float growthInEms) {
    const bool titleReaches = growthInEms * TitleGrade.texelsPerEm + 1 <= TitleGrade.outside;
    return pixelsPerEm > TitlePixelsPerEm && titleReaches ? TitleGrade : BodyGrade;
}

Rect Inset(const Rect& rect, Vec2 margin) {
    return {rect.min + margin, rect.max - margin};
}

void PaintLayer(const TextLayout& layout, const Layer& layer, const PaintContext& context) {
    const Font& font = layout.Typeface();
    const Vec2 scale = context.placement.Scale();
    const float pixelsPerUnit = (scale.x + scale.y) / 2;
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        if (placed.size <= 0) continue;
        const float growthInEms = layer.growth / placed.size + (placed.bold ? BoldGrowth : 0);
        const FieldGrade& grade = GradeFor(placed.size * pixelsPerUnit, growthInEms);
        const UiAtlas::Glyph* glyph = context.atlas.FindGlyph(font, placed.id, grade);
        if (!glyph) continue;

        // The edge fades in over one pixel, starting `blank` texels inside the field's rim. The quad leaves
        // those out, as they would cost fill and show nothing.
        const float unitsPerTexel = placed.size / grade.texelsPerEm;
        const float pixelsPerTexel = unitsPerTexel * pixelsPerUnit;
        const float blank =
            std::max(grade.outside - growthInEms * grade.texelsPerEm - 0.5f / pixelsPerTexel, 0.0f);
        const Rect texels = Inset(glyph->texels, Vec2(blank));
        const Vec2 origin = context.placement.bounds.min + placed.origin + layer.shift;

        const bool isTagged = layer.obeysColorTags && placed.color;
        const UiBrush brush{
            .color = isTagged ? placed.color->ToColor().WithAlpha(layer.color.a) : layer.color,
            .ramp = Vec2(grade.Reach(), -blank) * pixelsPerTexel};
        context.list.AddQuad(context.placement,
                             {origin + texels.min * unitsPerTexel, origin + texels.max * unitsPerTexel},
                             Inset(glyph->uv, Vec2(blank / UiAtlas::Side)), brush, context.clip);
    }
}

}  // namespace

void PaintText(const UiText& text, const PaintContext& context) {
    const Vec2 size = context.placement.bounds.Size();
    if (size.x < 0 || size.y < 0) return;
    const TextLayout& layout = text.LayoutIn(size);
    const float alpha = text.color.a * context.alpha;
    for (std::span effects = text.effects; !effects.empty(); effects = effects.first(effects.size() - 1)) {
        const UiEffect& effect = effects.back();
        const Layer layer{.color = effect.color.WithAlpha(OpacityOf(effect) * alpha),
                          .shift = effect.kind == UiEffect::Kind::Shadow ? effect.distance : Vec2(),
                          .growth = GrowthOf(effects)};
        PaintLayer(layout, layer, context);
    }
    PaintLayer(layout, {.color = text.color.WithAlpha(alpha), .obeysColorTags = true}, context);
}

}  // namespace pelmora
