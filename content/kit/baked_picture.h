#pragma once

#include <functional>
#include <string_view>

#include "engine/render/texture.h"

namespace pelmora {

/// A PNG of "assets/". Throws if it is missing or damaged.
Ref<Texture> LoadBakedPicture(std::string_view asset);

/// The same, read at once and decoded on a worker meanwhile: what it gives makes the texture when called,
/// once, waiting for the decoding if it is not over, and throws then if the picture is damaged.
std::function<Ref<Texture>()> LoadBakedPictureAhead(std::string_view asset);

}  // namespace pelmora
