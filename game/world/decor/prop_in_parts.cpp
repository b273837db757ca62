/*
 * Finds the renderers that belong together with a given one, by going up to its PropInParts and
 * gathering those below.
 */
#include "game/world/decor/prop_in_parts.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

std::vector<Handle<MeshRenderer>> PropInParts::PartsWith(MeshRenderer& renderer) {
    const Handle<PropInParts> prop = renderer.Object().GetInParents<PropInParts>();
    if (!prop) return {renderer};
    std::vector<Handle<MeshRenderer>> parts = prop->Object().GetAllInChildren<MeshRenderer>();
    // A disabled renderer is thus missing from its own prop's list.
    std::erase_if(parts, [](const Handle<MeshRenderer>& part) { return !part->IsEnabled(); });
    return parts;
}

}  // namespace pelmora
