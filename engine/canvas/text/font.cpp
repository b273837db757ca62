#include "engine/canvas/text/font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct DefaultFont {
    Ref<Font> font = std::make_shared<Font>(PELMORA_DEFAULT_FONT);
};

/// Turns the strokes that FreeType reports into polygons.
struct Flattener {
    float emsPerUnit;
    float pixelsPerEm;
    std::vector<Font::Contour> contours;

    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * emsPerUnit; }
    Vec2 Pen() const { return contours.back().back(); }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        // A chord strays from its arc by the square of its length: this keeps within a tenth of a pixel.
        constexpr float StepsPerRootPixel = 1.5f;
        const Vec2 a = Pen();
        const float pixels = (Distance(a, b) + Distance(b, c) + Distance(c, d)) * pixelsPerEm;
        const int steps = 1 + static_cast<int>(std::sqrt(pixels) * StepsPerRootPixel);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float s = 1 - t;
            contours.back().push_back(s * s * s * a + 3 * s * t * (s * b + t * c) + t * t * t * d);
        }
    }

    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.push_back({self.Point(to)});
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.back().push_back(self.Point(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        const Vec2 middle = self.Point(control);
        self.CurveTo(Lerp(self.Pen(), middle, 2.0f / 3), Lerp(self.Point(to), middle, 2.0f / 3),
                     self.Point(to));
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
        return 0;
    }
};

}  // namespace

struct Font::Libraries {
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();

    ~Libraries() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(freeType);  // and with it the face
    }
};

const Ref<Font>& Font::Default() {
    return PerRun<DefaultFont>().font;
}

Font::Font(const std::string& path) : _libraries(std::make_unique<Libraries>()) {
    auto& [freeType, face, shaper, buffer] = *_libraries;
    if (FT_Init_FreeType(&freeType) || FT_New_Face(freeType, path.c_str(), 0, &face) || !FT_IS_SCALABLE(face))
        throw std::runtime_error("The font " + path + " cannot be read.");
    _emsPerUnit = 1.0f / face->units_per_EM;
    _ascent = face->ascender * _emsPerUnit;
    _descent = -face->descender * _emsPerUnit;

    hb_blob_t* file = hb_blob_create_from_file(path.c_str());
    hb_face_t* tables = hb_face_create(file, 0);
    shaper = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(file);

    hb_codepoint_t questionMark = 0;
    hb_font_get_nominal_glyph(shaper, '?', &questionMark);
    hb_buffer_set_not_found_glyph(buffer, questionMark);
    hb_buffer_set_replacement_codepoint(buffer, '?');
}

Font::~Font() = default;

const std::vector<Font::Glyph>& Font::Shape(std::string_view line) {
    hb_buffer_t* buffer = _libraries->buffer;
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_libraries->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    _shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        _shaped.push_back({.id = glyphs[i].codepoint,
                           .byte = glyphs[i].cluster,
                           .advance = places[i].x_advance * _emsPerUnit,
                           .offset = Vec2(places[i].x_offset, places[i].y_offset) * _emsPerUnit});
    }
    return _shaped;
}

std::vector<Font::Contour> Font::Outline(GlyphId glyph, float pixelsPerEm) const {
    static constexpr FT_Outline_Funcs Strokes{Flattener::Move, Flattener::Line, Flattener::Conic,
                                              Flattener::Cubic};
    if (FT_Load_Glyph(_libraries->face, glyph, FT_LOAD_NO_SCALE)) return {};
    Flattener flattener{_emsPerUnit, pixelsPerEm};
    FT_Outline_Decompose(&_libraries->face->glyph->outline, &Strokes, &flattener);
    return std::move(flattener.contours);
}

}  // namespace pelmora
