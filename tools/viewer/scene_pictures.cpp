/*
 * Runs a scene of the game in a scratch engine, then photographs it once for each requested view.
 * The chef is moved first, and the game plays on for the requested time before the first picture.
 * Take saves the render settings and the camera, lets Draw change them for one view, and puts them
 * back, so views do not affect one another. The pictures end up on one sheet or in files of their
 * own, and the draws and triangles of each are printed.
 */
#include "tools/viewer/scene_pictures.h"

#include <fmt/core.h>

#include "content/islands/islands.h"
#include "content/world/island.h"
#include "engine/image/png.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/quality.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/world_manager.h"
#include "tools/studio/scratch_engine.h"
#include "tools/studio/studio.h"
#include "tools/viewer/game_start.h"
#include "tools/viewer/sheet.h"

namespace pelmora {

namespace {

constexpr Int2 DefaultSize{540, 960};
constexpr int SheetColumns = 4;
constexpr float FogStartShare = 0.35f;
constexpr float LongestShadowDistance = 280;
constexpr float ChefSettlingSeconds = 0.5f;
constexpr float ChefDropHeight = 0.1f;

Camera& MainOrNewCamera() {
    if (const Handle<Camera> main = Camera::Main()) return *main;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    // Marking it as main lets the next view find this camera instead of creating another.
    camera.isMain = true;
    return camera;
}

/// The island's own panoramas, painted once each.
class SkyPainter {
public:
    // Leaves _looks empty when the scene is not on the map or no island has its zone. Sky then
    // returns null for any choice, and the scene's own sky stays.
    explicit SkyPainter(std::string_view scene) {
        const MapEntry* entry = MapLauncher::FindByScene(scene);
        if (!entry) return;
        for (const IslandEntry& island : AllIslands())
            if (island.zone == entry->Zone) _looks = island.describe().skies;
    }

    Ref<Material> Sky(SkyChoice choice) {
        if (choice == SkyChoice::None || !_looks) return nullptr;
        // A reference to the cached member, so the sky painted below is kept and reused by later
        // views with the same choice.
        Ref<Material>& sky = choice == SkyChoice::Day ? _day : _dusk;
        if (!sky) sky = PaintedSky("Ciel", choice == SkyChoice::Day ? _looks->day : _looks->dusk);
        return sky;
    }

private:
    std::optional<IslandSkies> _looks;
    Ref<Material> _day, _dusk;
};

/// Fog and shadows reach as far as the view needs.
Bitmap Draw(Camera& camera, const SceneView& view) {
    // Fog begins at 35% of its end: -fog 500 runs from 175 to 500 metres. The far plane is raised
    // to match if it is nearer, so the scene is not cut off before the fog closes, but it is never
    // lowered.
    if (view.fogEnd) {
        Environment().fog.start = *view.fogEnd * FogStartShare;
        Environment().fog.end = *view.fogEnd;
        camera.farPlane = std::max(camera.farPlane, *view.fogEnd);
    }
    // This comes after the fog is set, so -fog also applies to the game's own screen.
    if (!view.viewpoint) return Capture::WholeScreen();
    // Shadows reach twice the distance to the point looked at. From 100 metres away that is 200;
    // from 200 metres it would be 400 and stops at 280. A close view keeps the distance the
    // quality already has.
    const float reach = 2 * Distance(view.viewpoint->from, view.viewpoint->at);
    Quality().shadowDistance = Clamp(reach, Quality().shadowDistance, LongestShadowDistance);
    return Photograph(camera, *view.viewpoint, Screen::Size());
}

/// Leaves all as it was, for the next view.
Bitmap Take(Camera& camera, const SceneView& view, SkyPainter& skies) {
    const Fog fog = Environment().fog;
    // The tuple holds copies, not references, so it still has the old values after the changes
    // below.
    const auto sky = std::tuple(Environment().sky, camera.clearMode);
    if (Ref<Material> painted = skies.Sky(view.sky)) {
        Environment().sky = std::move(painted);
        camera.clearMode = ClearMode::Sky;
    }
    const RenderQuality quality = Quality();
    const auto lens = std::tuple(camera.fieldOfView, camera.farPlane);
    const auto [position, rotation] = std::tuple(camera.Position(), camera.Rotation());
    Bitmap picture = Draw(camera, view);
    Environment().fog = fog;
    std::tie(Environment().sky, camera.clearMode) = sky;
    Quality() = quality;
    std::tie(camera.fieldOfView, camera.farPlane) = lens;
    // Without this, a -screen view after a -look would be drawn from wherever the previous picture
    // left the camera.
    camera.Object().SetPose(position, rotation);
    return picture;
}

// Puts the number before the extension, adding .png where it is missing: both "view.png" and
// "view" give "view-2.png" for 2.
std::string Numbered(std::string_view path, std::size_t number) {
    constexpr std::string_view Extension = ".png";
    if (path.ends_with(Extension)) path.remove_suffix(Extension.size());
    return fmt::format("{}-{}{}", path, number, Extension);
}

}  // namespace

void WriteSceneViews(const ViewerOptions& options) {
    ScratchEngine engine(options.size.value_or(DefaultSize), options.gameArguments);
    engine.Start(ProgramStartingIn(options.names.front()));
    if (options.chefAt) {
        engine.Play(ChefSettlingSeconds);
        WorldManager::Teleport(AtHeight(*options.chefAt, ChefDropHeight));
    }
    // Runs after the move, so this is the time the islands round the chef's new place have to
    // load.
    engine.Play(options.afterSeconds);

    SkyPainter skies(options.names.front());
    std::vector<SheetCell> cells;
    for (const SceneView& view : options.views) {
        // The counters are cleared before each view, so the figures on a label belong to that
        // picture alone.
        Graphics::Get().Stats() = {};
        Bitmap picture = Take(MainOrNewCamera(), view, skies);
        const auto [draws, triangles] = Graphics::Get().Stats();
        // Read before the cell is added, so the first view is 1, the same number its file gets.
        cells.push_back({std::move(picture),
                         fmt::format("{}: {} triangles, {} draws", cells.size() + 1, triangles, draws)});
        fmt::print("view {}\n", cells.back().label);
    }

    if (options.onOneSheet) {
        Png::Write(ComposeSheet(cells, SheetColumns), options.output).Take();
        return;
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        Png::Write(cells[i].picture, cells.size() == 1 ? options.output : Numbered(options.output, i + 1))
            .Take();
}

}  // namespace pelmora
