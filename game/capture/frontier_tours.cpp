/*
 * Keeps the frontier tours as one constant table and turns its entries into runs. At start-up the
 * loop passes each entry's frame to CaptureRun::Boot, and where that yields a run, the entry's
 * address is stored in it. From then on FrontierRun reads zones, waits, guard and views straight
 * from the table, so a picture is moved, added or dropped by editing data here. Views are
 * photographed in the order in which they are listed.
 */
#include "game/capture/frontier_tours.h"

#include "game/capture/frontier_run.h"
#include "game/capture/potager_tour.h"

namespace pelmora {

namespace {

// Built on the first call and kept until the program ends. Runs hold pointers to its elements
// across many frames, so it has to stay static and unchanged: a copy returned by value, or an
// element added later, could leave those pointers dangling.
const std::vector<FrontierTour>& Tours() {
    using enum ZoneId;
    // With an origin, positions are offsets from that zone's grid origin; without one they are
    // world positions, as in the Bonbons tour, whose seam with Glace is at x -32, z 64. An empty
    // neighbour means none, not the first zone, and selects waitAlone: "camp" waits 4.5 seconds,
    // "raccord-ouest-glace" 5. A tour with a dropHeight must also set its origin, which
    // FrontierRun::Views then dereferences to load the ground; the Sable views have y 0 and start
    // their fall at 4. Both waits have no default, so one left out would be 0.
    static const std::vector<FrontierTour> tours = {
        {.frame = {"AsieCapture", "-asie-capture", "-asie-tag", "apres", ShotNaming::TagDashName,
                   "[AsieCapture] "},
         .firstZones = {Asie},
         .origin = Asie,
         .waitWithNeighbour = 3,
         .waitAlone = 1.2f,
         .views = {{"raccord-nord-foret", Foret, {0, 0.1f, 32}, 0},
                   {"raccord-est-ville", Ville, {32, 0.1f, 0}, 90},
                   {"bord-ferme-sud", {}, {-8, 0.1f, -25}, 180},
                   {"bord-ferme-ouest", {}, {-25, 0.1f, 8}, 270},
                   {"bord-ferme-sud-ouest", {}, {-25, 0.1f, -25}, 225},
                   {"bord-ferme-nord-est", {}, {18, 0.1f, 25}, 0},
                   {"bord-ferme-est-sud", {}, {25, 0.1f, -16}, 90},
                   {"couloir-nord", {}, {0, 0.1f, 22}, 0},
                   {"couloir-est", {}, {22, 0.1f, 0}, 90}}},
        {.frame = {"BonbonsCapture", "-bonbons-capture", "-bonbons-tag", "apres", ShotNaming::TagDashName,
                   "[BonbonsCapture] "},
         .firstZones = {Potager, Bonbons},
         .waitWithNeighbour = 5,
         .waitAlone = 4.5f,
         .guard = Guard::CleanBeforeShots,
         .views = {{"raccord-sud-potager", Potager, {0, 0.1f, 32}, 180},
                   {"raccord-sud-potager-int", Potager, {0, 0.1f, 40}, 180},
                   {"raccord-ouest-glace", Glace, {-32, 0.1f, 64}, 270},
                   {"raccord-ouest-glace-int", Glace, {-24, 0.1f, 64}, 270},
                   {"raccord-est-cimetiere", Cimetiere, {32, 0.1f, 64}, 90},
                   {"raccord-est-cimetiere-int", Cimetiere, {24, 0.1f, 64}, 90},
                   {"bord-exterieur-nord", {}, {0, 0.1f, 89}, 0},
                   {"bord-exterieur-nord-ouest", {}, {-20, 0.1f, 88}, 0},
                   {"bord-exterieur-nord-est", {}, {20, 0.1f, 88}, 0},
                   {"bord-ferme-ouest", {}, {-25, 0.1f, 80}, 270},
                   {"bord-ferme-est", {}, {25, 0.1f, 80}, 90},
                   {"bord-ferme-sud-ouest", {}, {-16, 0.1f, 39}, 180},
                   {"bord-ferme-sud-est", {}, {16, 0.1f, 39}, 180},
                   {"arene", {}, {0, 0.1f, 78}, 0},
                   {"flumel-source", {}, {-21, 0.1f, 73}, 90},
                   {"flumel-pont", {}, {0.3f, 0.1f, 70.5f}, 0},
                   {"flumel-bassin", {}, {11, 0.1f, 68}, 90},
                   {"camp", {}, {0, 0.1f, 44}, 0}}},
        {.frame = {"CimetiereRaccordCapture", "-cim-capture", "-cim-tag", "apres", ShotNaming::TagDashName,
                   "[CimetiereRaccordCapture] "},
         .firstZones = {Potager},
         .origin = Cimetiere,
         .loadAfterOpening = Cimetiere,
         .waitWithNeighbour = 3,
         .waitAlone = 1.5f,
         .views = {{"raccord-ouest-bonbons", Bonbons, {-32, 0.1f, 0}, 270},
                   {"raccord-sud-sable", Sable, {0, 0.1f, -32}, 180},
                   {"bord-ferme-nord", {}, {0, 0.1f, 20}, 0},
                   {"bord-ferme-nord-est", {}, {18, 0.1f, 22}, 0},
                   {"bord-ferme-est", {}, {22, 0.1f, -10}, 90},
                   {"bord-ferme-nord-ouest", {}, {-20, 0.1f, 22}, 270},
                   {"bord-ferme-sud-est", {}, {18, 0.1f, -24}, 180},
                   {"camp-sud", {}, {0, 0.1f, -20}, 180},
                   {"boss", {}, {0, 0.1f, 14}, 0}}},
        {.frame = {"ForetCapture", "-foret-capture", "-foret-tag", "apres", ShotNaming::TagDashName,
                   "[ForetCapture] "},
         .firstZones = {Foret},
         .waitWithNeighbour = 3,
         .waitAlone = 1.2f,
         .views = {{"raccord-est-potager", Potager, {-32, 0.1f, 0}, 90},
                   {"raccord-nord-glace", Glace, {-64, 0.1f, 32}, 0},
                   {"raccord-sud-asie", Asie, {-64, 0.1f, -32}, 180},
                   {"bord-ferme-ouest", {}, {-89, 0.1f, 0}, 270},
                   {"bord-ferme-ouest-source", {}, {-89, 0.1f, 8}, 270},
                   {"bord-ferme-est", {}, {-39, 0.1f, -14}, 90},
                   {"bord-ferme-sud-ouest", {}, {-86, 0.1f, -25}, 180},
                   {"bord-ferme-sud-est", {}, {-44, 0.1f, -25}, 180}}},
        {.frame = {"PotagerCapture", "-potager-capture", "-potager-tag", "apres", ShotNaming::TagDashName,
                   "[PotagerCapture] "},
         .firstZones = {Potager},
         .waitWithNeighbour = 3,
         .waitAlone = 1.2f,
         .views = {{"raccord-nord-bonbons", Bonbons, {0, 0.1f, 32}, 0},
                   {"raccord-est-desert", Sable, {32, 0.1f, 0}, 90},
                   {"raccord-sud-ville", Ville, {0, 0.1f, -32}, 180},
                   {"raccord-ouest-foret", Foret, {-32, 0.1f, 0}, 270},
                   {"bord-ferme-nord-ouest", {}, {-17, 0.1f, 25}, 0},
                   {"bord-ferme-est", {}, {25, 0.1f, -16}, 90},
                   {"bord-ferme-sud", {}, {16, 0.1f, -25}, 180},
                   {"bord-ferme-ouest", {}, {-25, 0.1f, 16}, 270}},
         .withInterface = true},
        {.frame = {"SableShots", "-sable-shots", "-sable-prefix", "", ShotNaming::PrefixName, "[SableShots] ",
                   0.6f},
         .firstZones = {Potager},
         .origin = Sable,
         .loadAfterOpening = Sable,
         .waitWithNeighbour = 3.5f,
         .waitAlone = 3.5f,
         .guard = Guard::HealEveryFrame,
         .dropHeight = 4,
         .views = {{"raccord-potager", Potager, {-32, 0, 0}},
                   {"raccord-cimetiere", Cimetiere, {0, 0, 32}},
                   {"raccord-lave", Lave, {0, 0, -32}},
                   {"raccord-potager-large", Potager, {-24, 0, 0}},
                   {"raccord-cimetiere-large", Cimetiere, {0, 0, 23}},
                   {"raccord-lave-large", Lave, {0, 0, -24}},
                   {"bord-est", {}, {24, 0, -2}},
                   {"bord-est-milieu", {}, {25, 0, 12}},
                   {"bord-est-nord", Cimetiere, {24, 0, 24}},
                   {"bord-est-sud", Lave, {24, 0, -24}},
                   {"bord-nord-ouest", Potager, {-24, 0, 24}},
                   {"bord-sud-ouest", Potager, {-24, 0, -24}}}},
    };
    return tours;
}

}  // namespace

void BootFrontierTours() {
    // The loop goes on after a run has been made, so each entry is tried on its own. The reference
    // matters: a copy made here would be gone by the time the run reads it.
    for (const FrontierTour& tour : Tours()) {
        // Both branches meet in one FrontierRun pointer, so PotagerCapture has to remain derived
        // from it. The flag is set for a single entry, the Potager's; the others walk their views
        // with the plain class.
        FrontierRun* run = tour.withInterface ? CaptureRun::Boot<PotagerCapture>(tour.frame)
                                              : CaptureRun::Boot<FrontierRun>(tour.frame);
        // Boot may give no run, and the entry is then skipped. The pointer starts null and Tour
        // dereferences it in its first statement, so it has to be set here, before the run begins
        // its tour.
        if (run) run->tour = &tour;
    }
}

}  // namespace pelmora
