#pragma once

#include <string>

#include "engine/maths/color.h"
#include "engine/scene/handle.h"

namespace pelmora {
class Sprite;
}

/// The rounded gradients behind panels, chips, buttons and tiles, to be drawn sliced. Each is painted at its
/// first use and kept for the run.
namespace pelmora::UiSprites {

// In pixels.
inline constexpr int Size = 128;
inline constexpr float Radius = 34;
inline constexpr float Rim = 6;

struct Look {
    Color top;
    Color bottom;
    Color rim;        ///< Its alpha is how strongly it shows.
    float gloss = 0;  ///< How far the upper part moves towards white.
};

const Ref<Sprite>& Chip();
const Ref<Sprite>& Panel();
const Ref<Sprite>& Button(Color color);
const Ref<Sprite>& Gradient(Color top, Color bottom);

/// The key alone names the sprite: the look counts only the first time.
const Ref<Sprite>& Get(const std::string& key, const Look& look);

/// A new one, which is not kept.
Ref<Sprite> Make(const Look& look);

}  // namespace pelmora::UiSprites
