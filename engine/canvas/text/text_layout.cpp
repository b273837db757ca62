#include "engine/canvas/text/text_layout.h"

#include <limits>

namespace pelmora {

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();

/// So that a box made as wide as its text holds it, whatever the rounding.
constexpr float Slack = 0.01f;

/// French sets a space before these, which must not leave them alone at the head of a line.
constexpr std::string_view SpacedMarks[] = {":", ";", "!", "?", "%", "»"};

}  // namespace

bool TextLayout::Update(std::string_view text, const TextStyle& style, Vec2 box) {
    const bool needsShaping = text != _text || style != _style;
    if (!needsShaping && box == _box) return false;
    ++_revision;
    _box = box;
    if (needsShaping) {
        _text = text;
        _style = style;
        Shape();
    }
    Fit();
    PlaceGlyphs();
    return true;
}

Vec2 TextLayout::Size() const {
    Vec2 size;
    for (const Line& line : _lines) size = {std::max(size.x, line.width), line.bottom};
    return size;
}

float TextLayout::UnwrappedWidth() const {
    float widest = 0;
    for (Line line; line.next < _pieces.size();) {
        line = TakeLine(line.next, Unbounded);
        widest = std::max(widest, line.width);
    }
    return widest;
}

TextLayout::Role TextLayout::RoleAt(std::string_view text, std::size_t byte) {
    const std::string_view before = text.substr(0, byte);
    const std::string_view rest = text.substr(byte);
    if (rest.starts_with('\n')) return Role::LineFeed;
    if (rest.starts_with("\u00A0") || rest.starts_with("\u202F")) return Role::TiedSpace;
    if (rest.starts_with('-')) return before.empty() || before.ends_with(' ') ? Role::Ink : Role::Hyphen;
    if (!rest.starts_with(' ') && !rest.starts_with('\t')) return Role::Ink;
    for (const std::string_view mark : SpacedMarks) {
        if (rest.substr(1).starts_with(mark)) return Role::TiedSpace;
    }
    return before.ends_with("«") ? Role::TiedSpace : Role::Space;
}

void TextLayout::Shape() {
    _pieces.clear();
    if (!_style.rich) return Shape({.text = _text});
    for (const MarkedRun& run : ParseMarkup(_text)) Shape(run);
}

void TextLayout::Shape(const MarkedRun& run) {
    const auto size = static_cast<float>(run.markup.size.value_or(_style.size));
    const bool bold = _style.bold || run.markup.bold;
    const float growth = bold ? BoldGrowth : 0;
    for (const Font::Glyph& glyph : Typeface().Shape(run.text)) {
        if (run.text[glyph.byte] == '\r') continue;
        _pieces.push_back({.id = glyph.id,
                           .role = RoleAt(run.text, glyph.byte),
                           .size = size,
                           .advance = (glyph.advance + 2 * growth) * size,
                           .offset = (glyph.offset + Vec2(growth, 0)) * size,
                           .bold = bold,
                           .color = run.markup.color});
    }
}

// Spaces at the end of a line hang outside it: they neither cause a break nor count in its width.
TextLayout::Line TextLayout::TakeLine(std::size_t first, float room) const {
    Line line{.first = first, .end = first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (line.next = first; line.next < _pieces.size();) {
        const Piece& piece = _pieces[line.next];
        const bool shows = piece.role != Role::Space && piece.role != Role::LineFeed;
        pen += piece.advance;
        if (shows && pen > room && line.end > first) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        ++line.next;
        if (piece.role == Role::LineFeed) break;
        if (shows) {
            line.end = line.next;
            line.width = pen;
        }
        if (line.end > first && (piece.role == Role::Space || piece.role == Role::Hyphen)) atLastBreak = line;
    }
    return line;
}

void TextLayout::BreakLines(int size) {
    _fittedSize = size;
    const float shrinkage = Shrinkage();
    const float room = _style.wraps ? (_box.x + Slack) / shrinkage : Unbounded;
    const Font& font = Typeface();

    _lines.clear();
    for (Line above; above.next < _pieces.size(); above = _lines.back()) {
        Line line = TakeLine(above.next, room);
        float tallest = 0;
        for (std::size_t i = line.first; i < std::max(line.end, line.first + 1); ++i)
            tallest = std::max(tallest, _pieces[i].size * shrinkage);
        const float drop = above.bottom - above.baseline + font.Ascent() * tallest;
        line.width *= shrinkage;
        line.baseline = _lines.empty() ? drop : above.baseline + drop * _style.lineSpacing;
        line.bottom = line.baseline + font.Descent() * tallest;
        _lines.push_back(line);
    }
}

bool TextLayout::Fits() const {
    const Vec2 size = Size();
    return size.x <= _box.x + Slack && size.y <= _box.y + Slack &&
           std::none_of(_lines.begin(), _lines.end(), [](const Line& line) { return line.splitsWord; });
}

void TextLayout::Fit() {
    const int smallest = std::max(_style.shrinksTo.value_or(_style.size), 1);
    BreakLines(_style.size);
    while (_fittedSize > smallest && !Fits()) BreakLines(_fittedSize - 1);
    while (_style.truncates && _lines.size() > 1 && _lines.back().bottom > _box.y + Slack) _lines.pop_back();
}

void TextLayout::PlaceGlyphs() {
    const auto cell = static_cast<int>(_style.alignment);
    const Vec2 lean = Vec2(cell % 3, cell / 3) * 0.5f;  // from the top left
    const float top = _box.y - (_box.y - Size().y) * lean.y;
    const float shrinkage = Shrinkage();

    _glyphs.clear();
    for (const Line& line : _lines) {
        Vec2 pen{(_box.x - line.width) * lean.x, top - line.baseline};
        for (const Piece& piece : std::span(_pieces).subspan(line.first, line.end - line.first)) {
            if (piece.role == Role::Ink || piece.role == Role::Hyphen) {
                _glyphs.push_back({piece.id, pen + piece.offset * shrinkage, piece.size * shrinkage,
                                   piece.bold, piece.color});
            }
            pen.x += piece.advance * shrinkage;
        }
    }
}

float TextLayout::Shrinkage() const {
    return _fittedSize == _style.size ? 1 : static_cast<float>(_fittedSize) / _style.size;
}

}  // namespace pelmora
