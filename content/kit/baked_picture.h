#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace pelmora {

/// A PNG of "assets/". Throws if it is missing or damaged.
Ref<Texture> LoadBakedPicture(std::string_view asset);

}  // namespace pelmora
