#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pelmora {

class MeshRenderer;

/// On the root object of a prop drawn as several renderers, such as a tree whose crown is apart from its stem
/// so that the fading of tall decor can take the crown alone while it hides the chef. Near a zone's edge the
/// world hides such a prop whole, so that no bare stem or stump is left standing.
class PropInParts final : public Component {
public:
    /// The enabled renderers of the prop that this one is a part of, on active objects; or this one alone,
    /// when it belongs to no prop in parts.
    static std::vector<Handle<MeshRenderer>> PartsWith(MeshRenderer& renderer);
};

}  // namespace pelmora
