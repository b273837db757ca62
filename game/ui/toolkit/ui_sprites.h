#pragma once

#include <functional>
#include <string>

#include "engine/maths/color.h"
#include "engine/scene/handle.h"

namespace pelmora {
class Sprite;
}

/// The rounded gradients behind panels, chips, buttons and tiles, to be drawn sliced. Each is painted at its
/// first use and kept for the run.
namespace pelmora::UiSprites {

const Ref<Sprite>& Chip();
const Ref<Sprite>& Panel();
const Ref<Sprite>& Button(Color color);
const Ref<Sprite>& Gradient(Color top, Color bottom);

/// The sprite kept for the run under `key`, which `make` paints the first time it is asked for.
const Ref<Sprite>& Kept(const std::string& key, const std::function<Ref<Sprite>()>& make);

}  // namespace pelmora::UiSprites
