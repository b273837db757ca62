#pragma once

#include <array>
#include <optional>

namespace pelmora {
class SceneObject;
}

namespace pelmora::PieceTint {

/// Takes every mesh under `visual` half-way to a tint of red, green and blue, or back to its own colours.
void Apply(const SceneObject& visual, std::optional<std::array<float, 3>> tint);

}  // namespace pelmora::PieceTint
