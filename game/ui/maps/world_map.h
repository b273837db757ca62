#pragma once

#include "game/ui/maps/map_actors.h"
#include "game/ui/maps/map_islands.h"

namespace pelmora {

class IslandBubble;
class MapNavigation;
class Minimap;
struct GroundPoint;

/// The full-screen map of the nine islands, which a tap on the minimap opens. It pauses the game.
class WorldMap final : public Component {
public:
    void Build(UiRect& root, Minimap& minimap);
    void Show();
    void Hide();

    void ShowBubble(ZoneId zone);
    void SetZoom(float zoom);

    bool IsOpen() const { return _open; }
    bool IsVisible() const { return _panel->IsActiveSelf(); }  ///< Also while it pops out.
    bool TerrainReady() const { return _terrainReady; }
    float Zoom() const;
    const MapIslands& Islands() const { return _islands; }
    const MapActors& Actors() const { return _actors; }

private:
    void LateUpdate() override;
    void OnDestroy() override;

    UiRect& BuildSquare();
    void BuildGround(UiRect& square);
    void WatchZones();
    Routine GenerateTerrain();
    void Refresh(bool snap);
    void SelectAt(GroundPoint point);

    Handle<SceneObject> _panel;
    Handle<UiRect> _card;
    Handle<UiImage> _painting;  ///< None when there is a stored photograph.
    Handle<MapNavigation> _navigation;
    Handle<IslandBubble> _bubble;
    MapIslands _islands;
    MapActors _actors;
    bool _open = false;
    bool _terrainReady = false;
};

}  // namespace pelmora
