#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/maths/color.h"

namespace pelmora {

/// A copy of a graphic drawn behind it. It fades with the graphic.
struct UiEffect {
    enum class Kind {
        Outline,  ///< Reaches `distance` out on every side.
        Shadow,   ///< Lies `distance` away.
    };

    Kind kind = Kind::Outline;
    Color color = Colors::Black;
    Vec2 distance{1, -1};
};

/// What is seen in a rectangle: an image or a text, one to an object. Disabled, it is neither drawn nor hit.
class UiGraphic : public UiElement {
public:
    Color color = Colors::White;

    /// Whether pointers hit its rectangle, however transparent it is.
    bool takesTaps = true;

    /// Each lies behind those before it. On a text it is as thick as the outlines before it have made that.
    std::vector<UiEffect> effects;

    void AddOutline(Color outlineColor, Vec2 distance = {1, -1}) {
        effects.push_back({UiEffect::Kind::Outline, outlineColor, distance});
    }
    void AddShadow(Color shadowColor, Vec2 distance = {1, -1}) {
        effects.push_back({UiEffect::Kind::Shadow, shadowColor, distance});
    }

protected:
    static auto GraphicFields() {
        return std::tuple{&UiGraphic::color, &UiGraphic::takesTaps, &UiGraphic::effects};
    }
};

}  // namespace pelmora
