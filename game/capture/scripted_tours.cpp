/*
 * Photographs three zones by script: Ville, Glace and Lave. Each tour is a coroutine that waits
 * for the world, dismisses the title, then walks a table of stops in order, placing the chef and
 * awaiting the picture before it moves on. Table positions are local to the zone, so a tour adds
 * the zone's grid origin before it uses them. Neighbouring zones are awaited before the pictures
 * that need them, and a missing camera or zone root ends a tour with an exception. The boot
 * functions at the end pair a tour with the frame that holds its switch, file naming and log
 * prefix.
 */
#include "game/capture/scripted_tours.h"

#include <span>

#include <fmt/core.h>

#include "base/files.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "game/capture/run_frame.h"
#include "game/play/camera_follow.h"
#include "game/play/monsters/enemy_brain.h"
#include "game/world/fitting/zone_contract.h"
#include "game/world/world_manager.h"
#include "game/world/zone_root.h"
#include "game/world/zone_space.h"

namespace pelmora {

namespace {

using enum ZoneId;

// ---- Ville

constexpr RunFrame VilleFrame{"VilleWorldCapture", "-ville-capture", "", "",
                              ShotNaming::Exact,   "[VilleCapture] "};

// One picture of Ville: where the chef stands, which way he is turned, and the neighbour that must
// be there first.
struct VilleView {
    std::string_view file;
    // The second number runs north and the height is added by the tour, so {0, 31} is 31 north of
    // Ville's centre, on the ground.
    Vec2 at;  ///< Local to Ville.
    // In degrees, clockwise from north: 90 looks east and 270 west.
    float yaw;
    // The neighbour in sight through an opening. Empty when the view waits for no other zone.
    std::optional<ZoneId> needed;
};

// The openings come in pairs, from close up and from further back, and both views of a pair name
// the same neighbour. Any of them may then be the first to load it.
constexpr VilleView VilleViews[] = {
    {"v01-nord-ouverture.png", {0, 31}, 0, Potager},
    {"v02-nord-9m.png", {0, 23}, 0, Potager},
    {"v03-ouest-ouverture.png", {-31, 0}, 270, Asie},
    {"v04-ouest-9m.png", {-23, 0}, 270, Asie},
    {"v05-est-ouverture.png", {31, 0}, 90, Lave},
    {"v06-est-9m.png", {23, 0}, 90, Lave},
    {"v07-sud-centre.png", {0, -27}, 180},
    {"v08-sud-est.png", {26, -27}, 180},
    {"v09-sud-ouest.png", {-26, -27}, 180},
    {"v10-camp.png", {0, -19}, 0},
    {"v11-arene.png", {0, 21}, 0},
    {"v12-nord-porte.png", {0, 27.5f}, 0},
    {"v13-ouest-porte.png", {-27.5f, 0}, 270},
    {"v14-est-porte.png", {27.5f, 0}, 90},
};

constexpr float VilleShotWait = 1.2f;
constexpr std::string_view VilleReport = "ville-conform.txt";

// Gives capitalised words for the report, where formatting the bool itself would give "true" and
// "false".
std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

class VilleWorldCapture final : public CaptureRun {
    Routine Tour() override {
        const std::vector<ZoneId> first{Potager};
        co_await WaitForWorld(first);
        co_await DismissTitle();
        // Comes before any picture, so that the openings are photographed open.
        OpenEveryFrontier();
        // Ville itself must be in before the views, and its root must exist for the report at the
        // end.
        co_await WorldManager::Instance()->EnsureLoaded(Ville);

        const Vec3 origin = ZoneSpace::GridOrigin(Ville);
        for (const VilleView& view : std::span(VilleViews)) {
            PlaceChef(origin + AtHeight(view.at, 0));
            TurnChef(view.yaw);
            // The chef is already in place when the neighbour is asked for, but the picture waits
            // until the load is over. For v05 he stands at x 31, then Lave is awaited, then the
            // picture is taken.
            if (view.needed) co_await WorldManager::Instance()->EnsureLoaded(*view.needed);
            co_await Shot(view.file, VilleShotWait);
        }
        WriteReport();
    }

    // Writes a single line on how Ville was fitted. It needs Ville's root, so it throws rather
    // than leave a report that says nothing.
    void WriteReport() {
        const Handle<ZoneRoot> root = WorldManager::Instance()->GetRoot(Ville);
        if (!root) throw std::runtime_error("Ville n'est pas chargée : pas de rapport");
        // A root may have no contract. The flag guards the read of conformed below, and such a
        // root reports "contract=False conformed=False".
        const bool hasContract = static_cast<bool>(root->contract);
        const std::string report =
            fmt::format("contract={} conformed={} stats={}\n", TrueFalse(hasContract),
                        TrueFalse(hasContract && root->contract->conformed), root->conform.ToString());
        WriteFile(Application::Files(), PathOf(VilleReport), report);
    }
};

// ---- Glace

constexpr RunFrame GlaceFrame{"GlaceWorldCapture", "-glace-capture", "", "",
                              ShotNaming::Exact,   "[GlaceCapture] "};

// Seconds between two sweeps of Calm, hence about the longest a newly arrived monster can act.
constexpr float CalmPeriod = 0.2f;
constexpr float GlaceSettle = 1.5f;

/// Where the camera looks from, relative to the chef, for the return views.
enum class Swing { Same, Normal, FromWest, FromNorth };

// One step of the Glace tour. A stop either loads a zone or places the chef, and its defaults
// leave the camera's swing as it was.
struct GlaceStop {
    Swing swing = Swing::Same;
    // When set, the tour goes on to the next stop straight after the load and does not look at the
    // other fields.
    std::optional<ZoneId> load;  ///< A stop that only waits for the zone.
    Vec3 at{};                   ///< Local to Glace.
    float wait = 0;
    std::string_view file;  ///< Empty for a stop without a picture.
};

// The order matters. A stop without a swing keeps the last one given, so "est-5" is still seen
// from the west because "est-4" was, and Bonbons and Foret are loaded before the pictures of their
// openings.
const GlaceStop GlaceStops[] = {
    {.at = {22, 0, 0}, .wait = 0.8f},
    {.load = Bonbons},
    {.at = {24, 0, 0}, .wait = 1, .file = "est-1-avant.png"},
    {.at = {32, 0, 0}, .wait = 3.6f, .file = "est-2-ouverture.png"},
    {.at = {40, 0, 0}, .wait = 3.6f, .file = "est-3-apres.png"},
    {.swing = Swing::FromWest, .at = {20, 0, 0}, .wait = 1.5f, .file = "est-4-depuis-la-glace-avant.png"},
    {.at = {32, 0, 0}, .wait = 3.6f, .file = "est-5-depuis-la-glace-ouverture.png"},
    {.swing = Swing::Normal, .at = {0, 0, -22}, .wait = 0.8f},
    {.load = Foret},
    {.at = {0, 0, -24}, .wait = 1, .file = "sud-1-avant.png"},
    {.at = {0, 0, -32}, .wait = 3.6f, .file = "sud-2-ouverture.png"},
    {.at = {0, 0, -40}, .wait = 3.6f, .file = "sud-3-apres.png"},
    {.swing = Swing::FromNorth, .at = {0, 0, -20}, .wait = 1.5f, .file = "sud-4-depuis-la-glace-avant.png"},
    {.at = {0, 0, -32}, .wait = 3.6f, .file = "sud-5-depuis-la-glace-ouverture.png"},
    {.swing = Swing::Normal, .at = {0, 0, 27.5f}, .wait = 1.2f, .file = "bord-nord.png"},
    {.at = {-27.5f, 0, 0}, .wait = 1.2f, .file = "bord-ouest.png"},
    {.at = {-26.5f, 0, 26.5f}, .wait = 1.2f, .file = "bord-angle-nord-ouest.png"},
    {.at = {26.5f, 0, 26.5f}, .wait = 1.2f, .file = "bord-angle-nord-est.png"},
    {.swing = Swing::FromNorth, .at = {-26.5f, 0, -26.5f}, .wait = 1.2f, .file = "bord-angle-sud-ouest.png"},
    {.at = {-17, 0, -27.5f}, .wait = 1.2f, .file = "bord-sud-ferme.png"},
    {.swing = Swing::FromWest, .at = {27.5f, 0, 17}, .wait = 1.2f, .file = "bord-est-ferme.png"},
    {.swing = Swing::Normal, .at = {0, 0, -15}, .wait = 1, .file = "camp.png"},
};

// Both keep the camera 22 up and 13.5 away, so the return views differ in direction and not in
// distance.
constexpr Vec3 FromWestOffset{-13.5f, 22, 0}, FromNorthOffset{0, 22, 13.5f};
constexpr float StandLift = 0.1f;

/// Stops every monster from acting, those that come later included.
Routine Calm() {
    // The loop has no end of its own, so it has to run beside the tour: awaiting it would hold the
    // tour here for good.
    while (true) {
        // The monsters are looked up afresh on each sweep, which is how those spawned since the
        // last one are found.
        for (const Handle<EnemyBrain>& monster : Scenes::FindAll<EnemyBrain>())
            if (monster->IsEnabled()) monster->SetEnabled(false);
        co_await RealSeconds(CalmPeriod);
    }
}

class GlaceWorldCapture final : public CaptureRun {
    Routine Tour() override {
        // Started before the first wait, so that monsters are already being stopped while the
        // world loads.
        Run(Calm());
        const std::vector<ZoneId> first{Glace};
        co_await WaitForWorld(first, 0);
        co_await DismissTitle();
        co_await RealSeconds(GlaceSettle);

        const Handle<Camera> camera = Camera::Main();
        const Handle<CameraFollow> follow = camera ? camera->Object().Get<CameraFollow>() : nullptr;
        if (!follow) throw std::runtime_error("pas de caméra qui suit le chef");
        // Read before the first swing, since the stops overwrite the offset and Swing::Normal
        // needs the original back.
        const Vec3 normal = follow->offset;

        const Vec3 origin = ZoneSpace::GridOrigin(Glace);
        for (const GlaceStop& stop : std::span(GlaceStops)) {
            if (stop.load) {
                co_await WorldManager::Instance()->EnsureLoaded(*stop.load);
                continue;
            }
            // Checked again at each stop: frames pass during the waits, and the camera may have
            // gone in the meantime.
            if (!follow) throw std::runtime_error("la caméra a disparu");
            if (stop.swing == Swing::Normal) follow->offset = normal;
            if (stop.swing == Swing::FromWest) follow->offset = FromWestOffset;
            if (stop.swing == Swing::FromNorth) follow->offset = FromNorthOffset;
            // The small lift starts the chef just above the ground rather than in it.
            PlaceChef(origin + stop.at + Vec3(0, StandLift, 0));
            if (!stop.file.empty()) co_await Shot(stop.file, stop.wait);
        }
    }
};

// ---- Lave

constexpr RunFrame LaveFrame{"LaveWorldShots",        "-lave-shots",  "-lave-tag", "x",
                             ShotNaming::TagDashName, "[LaveShots] ", 0.6f};

// After the chef is placed, Go waits up to ReadinessLimit seconds for the zones, then GoSettle
// more: 11 seconds at the longest.
constexpr float GoLift = 0.3f, ReadinessLimit = 8, GoSettle = 3;
constexpr float GroundWait = 0.8f, TopWait = 0.6f;
// Of the heights in the table, 125 is above this and loses the fog, while 52 keeps it.
constexpr float FoglessAbove = 100;

// One place in Lave, with up to two pictures: one from the ground, one from above.
struct LaveStep {
    Vec3 at;  ///< From Lave's origin.
    // All loaded before the chef is moved.
    std::vector<ZoneId> zones;
    std::string_view ground;  ///< Empty for none.
    std::string_view top;
    // Also from Lave's origin, and not always where the chef stands: for the south side he is at z
    // -26 and the picture is centred on z -22.
    Vec3 topCenter;
    float topHeight;
};

// Names carry no extension here, unlike those of the two tours above. The first step has no ground
// picture, so the table gives nine in all.
const LaveStep LaveSteps[] = {
    {{0, 0, 0}, {Lave, Sable, Ville}, "", "zone-haut", {0, 0, 0}, 125},
    {{0, 0, 32}, {Lave, Sable}, "nord-jeu", "nord-haut", {0, 0, 32}, 52},
    {{-32, 0, 0}, {Lave, Ville}, "ouest-jeu", "ouest-haut", {-32, 0, 0}, 52},
    {{0, 0, -26}, {Lave}, "sud-jeu", "sud-haut", {0, 0, -22}, 52},
    {{26, 0, 0}, {Lave}, "est-jeu", "est-haut", {22, 0, 0}, 52},
};

class LaveWorldShots final : public CaptureRun {
    Routine Tour() override {
        const std::vector<ZoneId> first{Potager};
        co_await WaitForWorld(first);
        co_await DismissTitle();
        const Vec3 origin = ZoneSpace::GridOrigin(Lave);
        for (const LaveStep& step : std::span(LaveSteps)) {
            co_await Go(origin + step.at, step.zones);
            if (!step.ground.empty()) co_await Shot(step.ground, GroundWait);
            co_await TopShot(step.top, origin + step.topCenter, step.topHeight);
        }
    }

    /// Moves the chef once the zones are loaded, and lets them settle round him.
    Routine Go(Vec3 world, std::vector<ZoneId> zones) {
        for (const ZoneId zone : zones) co_await WorldManager::Instance()->EnsureLoaded(zone);
        PlaceChef(world + Vec3(0, GoLift, 0));
        const auto allReady = [&zones] {
            return std::ranges::all_of(zones,
                                       [](ZoneId zone) { return WorldManager::Instance()->IsReady(zone); });
        };
        const float placed = Time::Unscaled();
        while (!allReady() && Time::Unscaled() - placed < ReadinessLimit) co_await NextFrame();
        co_await RealSeconds(GoSettle);
    }

    /// Straight down, north at the top of the picture; fog only from close up.
    Routine TopShot(std::string_view name, Vec3 center, float height) {
        const Handle<Camera> camera = Camera::Main();
        const Handle<CameraFollow> follow = camera ? camera->Object().Get<CameraFollow>() : nullptr;
        if (!follow) throw std::runtime_error("pas de caméra qui suit le chef");
        // Left on, the follower would take the camera back to the chef before the picture.
        follow->SetEnabled(false);
        camera->Object().SetPose(center + Vec3(0, height, 0), Euler(90, 0, 0));
        // Kept so that fog which was already off is not switched on afterwards.
        const bool fogWasOn = Environment().fog.enabled;
        if (height > FoglessAbove) Environment().fog.enabled = false;
        co_await Shot(name, TopWait);
        Environment().fog.enabled = fogWasOn;
        // The follower may have gone during the picture. Once on again it takes the camera back,
        // so the old pose is not saved.
        if (follow) follow->SetEnabled(true);
    }
};

}  // namespace

// Boot may give no run, and then there is nothing to begin.
void BootGlaceWorldCapture() {
    if (GlaceWorldCapture* run = CaptureRun::Boot<GlaceWorldCapture>(GlaceFrame)) run->Begin();
}

void BootVilleWorldCapture() {
    CaptureRun::Boot<VilleWorldCapture>(VilleFrame);
}

void BootLaveWorldShots() {
    if (LaveWorldShots* run = CaptureRun::Boot<LaveWorldShots>(LaveFrame)) run->Begin();
}

}  // namespace pelmora
