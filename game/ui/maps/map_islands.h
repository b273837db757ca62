#pragma once

#include <array>

#include "core/zones/zone_id.h"
#include "engine/canvas/ui_image.h"

namespace pelmora {

struct WorldLink;

/// What the world map shows of the player's progress: paths and gates, and each island's veil, name, padlock
/// and crown.
class MapIslands {
public:
    void Build(UiRect& square);

    /// Without `snap`, veils fade on unscaled time.
    void Refresh(bool snap);

    /// Keeps the names and icons from growing as fast as the map.
    void SetZoom(float zoom);

    bool IsVeiled(ZoneId zone) const { return _veils[IndexOf(zone)].alpha > 0.5f; }

private:
    struct Veil {
        Handle<UiImage> image;
        float alpha = 1;
        Handle<SceneObject> pill;
        Handle<SceneObject> lock;
        Handle<SceneObject> crown;
    };

    struct Pin {
        ZoneId a;
        ZoneId b;
        Handle<UiImage> image;
    };

    void BuildPath(UiRect& layer, const WorldLink& link);
    void BuildVeil(UiRect& layer, ZoneId zone, const Ref<Texture>& fog);
    void BuildLabel(UiRect& layer, ZoneId zone);

    std::array<Veil, ZoneCount> _veils;
    std::vector<Pin> _pins;
};

}  // namespace pelmora
