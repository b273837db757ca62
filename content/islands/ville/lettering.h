#pragma once

#include <string_view>
#include <vector>

#include "content/kit/curves.h"

namespace pelmora::Ville {

/// A word as the lines that a neon tube or a road painter's brush would follow, centred on `center`.
/// Unlike a font it serves on any thread. Throws std::out_of_range for a letter that no sign has needed yet.
std::vector<Outline> Lettering(std::string_view word, float height, Vec2 center = {});

}  // namespace pelmora::Ville
