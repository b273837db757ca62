#pragma once

#include <optional>

#include "core/zones/zone_id.h"
#include "game/ui/maps/map_markers.h"

namespace pelmora {

class MapIslands;
class Spawner;

/// What lives on the world map: the chef, the bosses of his island, and the monsters of unveiled islands.
class MapActors {
public:
    /// With a marker for each spawner that is active now.
    void Build(UiRect& square);

    /// Passes over those that have a marker already.
    void AddSpawners(const std::vector<Handle<Spawner>>& spawners);

    void Refresh(const MapIslands& islands, float zoom);

    int SpawnerMarkerCount() const { return static_cast<int>(_markers.size()); }
    int MonsterDotCount() const { return _dots.Count(); }
    Vec2 ChefAnchor() const { return _chef->anchorMin; }

private:
    struct Marker {
        Handle<Spawner> spawner;
        Handle<UiRect> rect;
    };

    void DropOrphanMarkers();
    void RefreshMarkers(std::optional<ZoneId> shownZone);
    void RefreshDots(const MapIslands& islands, float zoom);

    Handle<UiRect> _square;
    Handle<UiRect> _chef;
    MonsterDots _dots;
    std::vector<Marker> _markers;
};

}  // namespace pelmora
