#pragma once

#include <functional>
#include <string_view>

#include "engine/render/renderer.h"

/// What skins and piece tints have in common: both swap a renderer's materials for recoloured copies, and
/// can put the authored ones back.
namespace pelmora::Recolouring {

/// Each keeps its own record, so that a skin pass leaves the tinted pieces alone.
enum class Reason { Skin, Piece };

/// The stand-in for an authored material, which may be that material itself.
using Substitute = std::function<Ref<Material>(const Ref<Material>& authored)>;

/// Starts again from the authored materials of every mesh under `root`, active or not. A clone of a
/// recoloured object knows them too.
void Apply(const SceneObject& root, Reason reason, const Substitute& substitute);

/// `source` in another colour, named after it with `suffix`. Made once a run for each source and suffix.
Ref<Material> SharedCopy(const Material& source, std::string_view suffix, Color color);

}  // namespace pelmora::Recolouring
