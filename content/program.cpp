/*
 * Gathers what the engine needs to run the game into one Program: hooks for before and after the
 * first scene, the help text of the command-line switches, and a named builder for each scene.
 * Nothing is built or started here, as the hooks and builders are handed over as functions for the
 * engine to call. Each island gets a scene of its own, and the assembled world comes after them in
 * the list.
 */
#include "content/program.h"

#include "content/chef/chef.h"
#include "content/islands/islands.h"
#include "content/kit/models.h"
#include "content/world/blob_shadow.h"
#include "content/world/island_builder.h"
#include "content/world/world_map_photo.h"
#include "content/world/world_scene.h"
#include "game/capture/dev_capture.h"
#include "game/capture/frontier_tours.h"
#include "game/capture/scripted_tours.h"
#include "game/capture/world_runs.h"
#include "game/world/launch/map_launcher.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

Program GameProgram() {
    // A switch is three strings: its name, a hint for its value, which is empty when it takes
    // none, and its description. The table holds text only, so a new entry documents a switch but
    // does not make anything act on it. Keep it in step with the code that reads the switches.
    Program program{
        .beforeFirstScene = {Models::KeepMeshesOnTheDeviceOnly, RegisterBlobShadow, RegisterWorldMapPhoto,
                             WorldMode::Boot, MapLauncher::Boot, ShowChefOnWindow,
                             DevCapture::PrepareTheFolder, PrepareWorldRuns, BootFrontierTours,
                             BootGlaceWorldCapture},
        .afterFirstScene = {BootVilleWorldCapture, BootLaveWorldShots},
        .switches = {
            {"-map", "ZONE", "plays one zone alone"},
            {"-quality-preset", "0..3", "starts the world on that preset, from the fullest to the lightest"},
            {"-cam-dist", "METRES", "sets the camera's distance from the chef"},
            {"-hero-scale", "FACTOR", "sets the chef's size"},
            {"-world-dof", "", "adds depth of field to the world"},
            {"-world", "", "plays the single world, as it does without -map"},
            {"-world-start", "ZONE", "starts the world in that zone"},
            {"-world-unlock", "", "opens every zone and frontier"},
            {"-world-strict", "", "leaves the zones as they are, not fitted to their cells"},
            {"-world-radius-stream", "", "streams the zones by distance alone"},
            {"-worldmode", "Streaming|Resident", "loads the zones around the chef, or keeps all nine"},
            // Developer runs: each writes its pictures into the folder, on a save of its own, and quits.
            {"-capture", "DIR",
             "with -map: the title, play, the menus and the gallery, or with -showcase, -monde, "
             "-chefarbres, -gallery, -heroes, -anim or -sound that run alone (-only IDS picks views); the "
             "zone's "
             "photo tour with -glace-photos, -asie-photos, -bonbons-photos, -foret-photos, -cimetiere, -lave "
             "or -sablephotos; Sable's own screens alone"},
            {"-villeshots", "DIR", "with -map ville: Ville's photo tour and its gallery"},
            {"-world-capture", "DIR",
             "the assembled world in sixteen pictures; with -world-final, every frontier; with "
             "-world-reveal, the gates that the first three bosses open"},
            {"-world-profile", "DIR",
             "times the frames of the twelve crossings (-world-profile-count N, -world-profile-laps N)"},
            {"-potager-capture", "DIR",
             "the Potager's frontiers, with -with-screens, -with-pet, -with-skin, "
             "-with-map, -with-shop, -with-pass, -with-gear or -keep-locked"},
            {"-asie-capture", "DIR",
             "the seams of Asie (-asie-tag TAG); likewise -bonbons-capture, -cim-capture, "
             "-foret-capture, and -sable-shots (-sable-prefix)"},
            {"-glace-capture", "DIR", "Glace's openings walked through and looked back at"},
            {"-ville-capture", "DIR", "Ville's openings, edges and gates, and how it was fitted"},
            {"-lave-shots", "DIR", "Lave's sides from the ground and from above (-lave-tag TAG)"}}};
    for (const auto& [zone, describe] : AllIslands()) {
        // Copies describe into the builder, because the builder is kept in program.scenes and
        // called after this loop has ended. The island is described and built only then, so
        // listing every zone here costs little.
        const auto build = [describe = describe](Scene&) { return BuildIsland(describe); };
        // The scene's name is looked up in the launcher's own table, so that both sides use the
        // same one. IndexOf(zone) must therefore be a valid index there for every zone that
        // AllIslands returns.
        program.scenes.push_back({MapLauncher::All()[IndexOf(zone)].Scene, build});
    }
    // The world has its own builder, which is stored directly as it needs nothing from the loop.
    program.scenes.push_back({std::string(WorldMode::SceneName), BuildWorldScene});
    return program;
}

}  // namespace pelmora
