#pragma once

#include "engine/canvas/ui_graphic.h"

namespace pelmora {

class Sprite;
class Texture;

enum class ImageFit {
    Stretch,
    KeepAspect,  ///< As large as fits, placed by the pivot.
    Sliced,  ///< The sprite's borders keep their size, shrunk only if the rectangle is too small for them.
};

/// A picture multiplied by `color`, or without one a solid rectangle.
class UiImage final : public UiGraphic {
public:
    Ref<Sprite> sprite;

    /// Shown whole when there is no sprite: a painted picture, or what a camera renders.
    Ref<Texture> texture;

    ImageFit fit = ImageFit::Stretch;

    /// When sliced, this many of the borders' pixels make one canvas unit.
    float borderPixelsPerUnit = 1;

    static auto Authored() {
        return std::tuple_cat(GraphicFields(), std::tuple{&UiImage::sprite, &UiImage::texture, &UiImage::fit,
                                                          &UiImage::borderPixelsPerUnit});
    }
};

}  // namespace pelmora
