/*
 * Builds the map once, hidden, then opens and closes it. The ground is a stored photograph or,
 * failing that, a picture that GenerateTerrain paints over many frames. While the map is open,
 * LateUpdate lets the navigation take its input first and then refreshes the islands and actors,
 * so they follow the zoom in the same frame. _open flips at once in Show and Hide and makes a
 * repeated call harmless, while _panel stays active until the pop-out ends.
 */
#include "game/ui/maps/world_map.h"

#include "engine/render/named_assets.h"
#include "engine/runtime/time.h"
#include "game/play/monsters/spawner.h"
#include "game/ui/maps/island_bubble.h"
#include "game/ui/maps/map_navigation.h"
#include "game/ui/maps/map_square.h"
#include "game/ui/maps/minimap.h"
#include "game/ui/maps/terrain_picture.h"
#include "game/ui/toolkit/game_pause.h"
#include "game/ui/toolkit/ui_anim.h"
#include "game/ui/toolkit/ui_factory.h"
#include "game/ui/toolkit/ui_sprites.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"

namespace pelmora {

using namespace UiFactory;
using TerrainPicture::Sea;
using TerrainPicture::TexH;
using TerrainPicture::TexW;

namespace {

constexpr float PopInSeconds = 0.3f;
constexpr float PopOutSeconds = 0.16f;
constexpr int RowsPerFrame = 24;

/// Real seconds a frame. Rows of land are dear, and are painted while the first zones are being fitted.
constexpr double PaintingSlice = 0.003;

/// The painted picture matches the square when it is drawn this large, in canvas units.
constexpr Vec2 PaintingSize{1080, 1920};

}  // namespace

void WorldMap::Build(UiRect& root, Minimap& minimap) {
    // The handle turns null with the map, so a tap on a minimap that outlives it does nothing.
    minimap.Tapped = [map = Handle<WorldMap>(this)] {
        if (map) map->Show();
    };

    UiRect& panel = Panel(root, "WorldMap", Sea).Rect();
    _panel = panel.Object();
    _card = UiFactory::Rect(panel, "Card");
    UiRect& square = BuildSquare();
    // The ground is built before the islands and actors, so that they are drawn over it.
    BuildGround(square);
    _islands.Build(square);
    _actors.Build(square);
    _bubble = IslandBubble::Create(*_card, square);
    Caption(*_card, "Title", UiArea::AlongTop({250, -190}, {-250, -60}), "CARTE",
            {.size = 84, .color = UiTheme::Cream});
    CloseButton(*_card, [this] { Hide(); });
    _panel->SetActive(false);

    if (!_terrainReady) Run(GenerateTerrain());
    WatchZones();
}

UiRect& WorldMap::BuildSquare() {
    UiRect& terrain = Panel(*_card, "Terrain", Sea).Rect();
    UiRect& square = Box(*_card, "Map", {.size = Vec2(MapSquare::MapSide)});
    _navigation = terrain.Add<MapNavigation>(square);
    Listen(_navigation->Tapped, &WorldMap::SelectAt);
    Listen(_navigation->Zoomed, [this](float zoom) { _islands.SetZoom(zoom); });
    return square;
}

// Either picture lies in the square, so that it stays under the markers at any zoom and on any screen.
void WorldMap::BuildGround(UiRect& square) {
    const Ref<Texture> photo = NamedAssets<Texture>::Load("WorldMapPhoto");
    if (!photo) {
        _painting = Picture(square, "Peinture", nullptr, Sea, UiBox{.size = PaintingSize});
        return;
    }
    Sliced(Picture(square, "Cadre", nullptr, Colors::White, UiArea::Inset(-30)), UiSprites::Panel(), 1.1f);
    Picture(square, "Photo", nullptr, Colors::White).texture = photo;
    // Keeps GenerateTerrain from running: it needs _painting, which is set only when there is no
    // photograph.
    _terrainReady = true;
}

void WorldMap::WatchZones() {
    const Handle<WorldManager> world = WorldManager::Instance();
    if (!world) return;
    Listen(world->ZoneLoaded, [this, world](ZoneId zone) {
        if (const Handle<ZoneRoot> root = world->GetRoot(zone)) {
            _actors.AddSpawners(root->Object().GetAllInChildren<Spawner>(Inactive::Include));
        }
    });
}

// Paints from row 0, the south, upwards. A frame gets at least one row, however small the budget,
// and at most 24, so the 1280 rows take 54 frames or more. The rows live in this coroutine until
// the texture is made, so a stopped run keeps nothing.
Routine WorldMap::GenerateTerrain() {
    std::vector<Color32> pixels;
    pixels.reserve(TexW * TexH);
    for (int row = 0; row < TexH;) {
        const FrameBudget budget(PaintingSlice);
        const int last = std::min(row + RowsPerFrame, TexH);
        do {
            for (int column = 0; column < TexW; ++column)
                pixels.push_back(TerrainPicture::Pixel(column, row));
        } while (++row < last && !budget.IsSpent());
        co_await NextFrame();
    }
    _painting->texture =
        Texture::Create("Carte du monde", {TexW, TexH}, std::move(pixels), {.mipmaps = false});
    // The sea tint stood in for the texture; white lets the picture's own colours through.
    _painting->color = Colors::White;
    _terrainReady = true;
}

void WorldMap::Show() {
    if (_open) return;
    _open = true;
    // Stops a pop-out still under way, whose last step would hide the panel again. It stops the
    // painting too, which the next line starts afresh.
    StopAllRoutines();
    if (!_terrainReady) Run(GenerateTerrain());

    _bubble->Hide();
    // Goes before Refresh, which lays out the actors by the current zoom.
    _navigation->Reset();
    _panel->SetActive(true);
    Refresh(true);
    GamePause::Hold(this);
    Run(UiAnim::PopIn(_card, PopInSeconds));
}

void WorldMap::Hide() {
    if (!_open) return;
    _open = false;
    GamePause::Release(this);
    // Must precede the pop-out, or it would stop that as well. A pop-in still running ends here.
    StopAllRoutines();
    Run(UiAnim::PopOut(_card, PopOutSeconds, [this] { _panel->SetActive(false); }));
}

void WorldMap::LateUpdate() {
    if (!_open) return;
    _navigation->HandlePinchAndWheel();
    Refresh(false);
}

void WorldMap::OnDestroy() {
    // Gives back the pause if the map is destroyed while open; the game would otherwise stay held.
    GamePause::Release(this);
}

void WorldMap::Refresh(bool snap) {
    _islands.Refresh(snap);
    _actors.Refresh(_islands, Zoom());
}

void WorldMap::SelectAt(GroundPoint point) {
    if (const std::optional<ZoneId> zone = WorldLayout::ZoneAt(point.x, point.z)) {
        ShowBubble(*zone);
    } else {
        // A tap where there is no zone closes the bubble.
        _bubble->Hide();
    }
}

void WorldMap::ShowBubble(ZoneId zone) {
    _bubble->Show(zone);
}

void WorldMap::SetZoom(float zoom) {
    _navigation->SetZoom(zoom);
}

float WorldMap::Zoom() const {
    return _navigation->Zoom();
}

}  // namespace pelmora
