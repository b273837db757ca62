#pragma once

#include "engine/canvas/text/text_layout.h"
#include "engine/canvas/ui_graphic.h"

namespace pelmora {

/// UTF-8 text set in its rectangle. Write the fields at will: it is laid out again only when they differ.
class UiText final : public UiGraphic {
public:
    std::string text;
    TextStyle style;

    static auto Authored() {
        return std::tuple_cat(GraphicFields(), std::tuple{&UiText::text, &UiText::style});
    }

    /// Of its longest line at `style.size`, were it not wrapped. In canvas units.
    float PreferredWidth() const { return Layout().UnwrappedWidth(); }

    /// The text as it is set now.
    const TextLayout& Layout() const { return LayoutIn(Rect().Size()); }

    /// For a walk down the tree, which knows the rectangle's size already.
    const TextLayout& LayoutIn(Vec2 size) const {
        _layout.Update(text, style, size);
        return _layout;
    }

private:
    mutable TextLayout _layout;
};

}  // namespace pelmora
