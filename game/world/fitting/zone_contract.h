#pragma once

#include <vector>

#include "core/zones/world_layout.h"
#include "engine/scene/scene_object.h"

namespace pelmora {

/// Asks for a soft band of scattered decor along the inner side of one edge.
struct TransitionSet {
    static auto Authored() {
        return std::tuple{&TransitionSet::side, &TransitionSet::templates, &TransitionSet::density,
                          &TransitionSet::depth};
    }

    Side side = Side::North;

    /// Drawn at random. The copies are active, so a template may be an inactive object of the zone.
    std::vector<Handle<SceneObject>> templates;

    float density = 0.6f;  ///< Pieces per 100 m² of the band, 0 to 5.
    float depth = 10;      ///< Metres from the edge inwards.
};

/// What a zone's author tells the world about its edges. A zone without one counts as not conformed.
class ZoneContract : public Component {
public:
    static auto Authored() {
        return std::tuple{&ZoneContract::conformed, &ZoneContract::openNorth, &ZoneContract::openEast,
                          &ZoneContract::openSouth, &ZoneContract::openWest,  &ZoneContract::transitions};
    }

    /// The zone already keeps to its cell and clears its corridors, so the world leaves it as it is.
    bool conformed = false;

    // The openings that the author cut. They only inform: the world goes by its own links.
    bool openNorth = false;
    bool openEast = false;
    bool openSouth = false;
    bool openWest = false;

    std::vector<TransitionSet> transitions;

    bool IsOpen(Side side) const {
        const bool flags[] = {openNorth, openEast, openSouth, openWest};
        return flags[static_cast<std::size_t>(side)];
    }
};

class VilleZoneContract final : public ZoneContract {};
class GlaceZoneContract final : public ZoneContract {};

}  // namespace pelmora
