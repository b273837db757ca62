/*
 * Runs the real program once for each row of a table of capture tours, then checks what it left on
 * disk. A row gives the switches and the exact set of files expected; the parameterised test
 * starts the program in a fresh home, compares exit status, error stream, save and file names,
 * then decodes each picture to check its size and that it is not blank. Two plain tests at the end
 * cover runs that must fail: output places that are refused, and a monster that the chosen zone
 * lacks. In these too the player's save must stay as it was.
 */
#include <filesystem>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files.h"
#include "engine/image/png.h"
#include "tests/app/support/program_process.h"
#include "tests/base/support/temporary_folder.h"

namespace pelmora {
namespace {

using testing::HasSubstr;

// Goes on the command line, while ScreenSize checks the pictures that come back: change both
// together.
constexpr std::string_view Screen = "180x320";
constexpr Int2 ScreenSize{180, 320};
// 360 by 640.
constexpr Int2 PictureSize = 2 * ScreenSize;  // the tours capture the screen at twice its size
constexpr Int2 PortraitSize{1080, 1920};      // a staged photo is drawn at its own size
// Compared byte for byte after a run. Its odd content means that even a well-formed save written
// over it by the game would show.
constexpr std::string_view PlayersSave = R"({"the player's": "own"})";

/// The real program, headless, with its own home whose save must come out as it went in.
class RealProgram {
public:
    RealProgram() {
        std::filesystem::create_directories(SaveFolder());
        WriteFile(FileSystem::Real(), SavePath(), PlayersSave);
    }

    // The shell first enters the home, so `out` and `errors` land there. `env -i` drops the
    // caller's environment, which is why HOME and the sanitizer options are given again on the
    // same line. The switches stand unquoted, so the shell splits them: a case must put its own
    // quotes around a value with a space, as -only 'c09 02' does.
    int Run(std::string_view switches) {
        const std::string command = fmt::format(
            "cd '{0}' && env -i HOME='{0}' LP_NUM_THREADS=0 {1} '{2}' -headless -fixed-step -screen {3} "
            "{4} >out 2>errors",
            _home.Path(), SanitizerOptions(), ProgramPath(), Screen, switches);
        const int result = std::system(command.c_str());
        // std::system returns a wait status, not an exit code, so the code must be taken out of
        // it. -1 means that the shell itself did not exit normally; when a signal ends the
        // program, the shell usually reports 128 plus the signal's number, which fails a check for
        // 0 just as well.
        return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
    }

    std::string Out() const { return ReadFile(FileSystem::Real(), _home.PathOf("out")); }
    // Each Run empties both files before it writes them, so this is the text of the latest run
    // alone.
    std::string Errors() const { return ReadFile(FileSystem::Real(), _home.PathOf("errors")); }
    std::string PlayersSaveNow() const { return ReadFile(FileSystem::Real(), SavePath()); }
    std::string Folder(std::string_view name) const { return _home.PathOf(name); }

private:
    // Lies under the HOME that Run gives the program, so this is the save the program would take
    // for the player's. The refusal tests below name the same path in their switches.
    std::string SaveFolder() const { return _home.PathOf(".local/share/pelmora"); }
    std::string SavePath() const { return JoinPath(SaveFolder(), "save.json"); }

    TemporaryFolder _home;
};

// Names only, without going into subfolders, though a subfolder's own name is listed. The set
// makes the order of the listing irrelevant. A folder that does not exist makes directory_iterator
// throw, which GoogleTest reports as a failure of the test.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.insert(entry.path().filename());
    return files;
}

/// A blank picture is all one colour, give or take its noise.
bool IsBlank(const Bitmap& picture) {
    std::set<std::uint32_t> colours;
    for (const Color32 pixel : picture.Pixels()) {
        // Keeps the top five bits of each channel, so values within the same step of 8 count as
        // one colour: red 200 and 207 both give 25, while 208 gives 26. The three are packed side
        // by side: (200, 100, 50) becomes 25, 12 and 6, or 25990.
        colours.insert((pixel.r >> 3) << 10 | (pixel.g >> 3) << 5 | pixel.b >> 3);
        // The 65th distinct colour settles it, so a busy picture is left early and only a nearly
        // plain one is read to its end. A picture with no pixels counts as blank.
        if (colours.size() > 64) return false;
    }
    return true;
}

// One row of the table. GoogleTest builds the test's name from `name`, so it must be unique and
// hold only letters, digits and underscores. `files` is the whole content expected in the output
// folder, saves included, not just a sample of it.
struct CaptureRunCase {
    std::string_view name;
    std::string_view switches;  ///< "OUT" stands for the output folder.
    std::vector<std::string> files;
    bool portraits =
        false;  ///< Its staged views are photos of their own size, the title's are of the screen.
};

// Puts each name into the pattern: "lave-{}.png" with "01-0" gives "lave-01-0.png". The pattern is
// known only at run time, hence fmt::runtime, and a malformed one throws. As the table is filled
// before main, that would end the whole test program, not one test.
std::vector<std::string> Named(std::string_view pattern, const std::vector<std::string_view>& names) {
    std::vector<std::string> files;
    files.reserve(names.size());
    for (const std::string_view name : names) files.push_back(fmt::format(fmt::runtime(pattern), name));
    return files;
}

// A run keeps its own save and backup in the output folder, so they belong to the expected files.
std::vector<std::string> WithSave(std::vector<std::string> files) {
    files.insert(files.end(), {"save.json", "save.json.bak"});
    return files;
}

// GoogleTest finds this by the argument's type, so it must stay in the namespace of
// CaptureRunCase. Without it, a failure would print the row as raw bytes.
void PrintTo(const CaptureRunCase& run, std::ostream* out) {
    *out << run.name;
}

/// The title, with the update dialog unless a quiet mode was asked for.
std::vector<std::string> DirectorTitle(bool quiet = false) {
    std::vector<std::string> files{"0-title.png"};
    if (!quiet) files.insert(files.end(), {"0b-mise-a-jour.png", "0c-mise-a-jour-progression.png"});
    // The saves are already in here, so a row that starts from DirectorTitle needs no WithSave of
    // its own.
    return WithSave(files);
}

// Nineteen pictures: four of the chef, six decors and nine characters. DevCapture expects them
// after its scenes of play, and DevCaptureGallery expects them with the title alone.
std::vector<std::string> Gallery() {
    std::vector<std::string> files =
        Named("{}.png", {"7-chef-base", "7-chef-base-34", "7-chef-equipe", "7-chef-equipe-34"});
    for (int decor = 0; decor < 6; ++decor) files.push_back(fmt::format("9-decor-{}.png", decor));
    for (const std::string_view kind : {"Tomato", "Carrot", "Eggplant", "Cabbage", "BellPepper",
                                        "KnifeKeeper", "ToqueKeeper", "ApronKeeper", "GiantPumpkin"})
        files.push_back(fmt::format("8-{}.png", kind));
    return files;
}

// The Glace, Asie, Bonbons and Forêt photo rows share this list, so a picture added to one of
// those tours must be added to all four or split off here. With -only 12, just the last of them is
// expected.
std::vector<std::string> ZonePhotos() {
    return Named("{}.png",
                 {"tmp-01-0", "tmp-01-1", "01-combat", "02-plan-d-ensemble", "03-structures", "04-vegetation",
                  "05-relief-et-eau", "06-arene-du-boss", "07-camp-du-chef", "08-matiere-lumiere-rasante",
                  "09-ambiance", "10-roster", "11-mini-boss", "12-boss"});
}

// `first` is taken by value and grown in place, which lets calls be nested; `second` is copied
// from.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Two things in a row steer the test beyond its file list. Switches that begin with "-map " make
// it expect pictures of the screen's own size, and the name WorldProfile turns on the check of the
// written report. The switches must also contain OUT.
const CaptureRunCase Runs[] = {
    {"DevCapture", "-map potager -capture OUT",
     Joined(Joined(DirectorTitle(),
                   Named("{}.png", {"1-start", "2-banner-gone", "2c-joystick-flottant", "2b-spawner-timers",
                                    "5h-carte", "3-fight", "4-fight-later", "4b-fight-more", "5-boss", "5b-stats",
                                    "8-reglages", "5c-loot-in", "5c-loot", "5c-loot-out", "5c-loot-doublon",
                                    "5d-sac", "5e-fiche", "5e2-fiche-comparaison", "5f-fiche-inconnu",
                                    "6-death"})),
            Gallery())},
    {"DevCaptureGallery", "-map potager -capture OUT -gallery", Joined(DirectorTitle(), Gallery())},
    {"DevCaptureHeroes", "-map potager -capture OUT -heroes",
     Joined(DirectorTitle(true), {"hero-00.png", "hero-00-34.png"})},
    {"DevCaptureShowcase", "-map potager -capture OUT -showcase",
     Joined(DirectorTitle(true),
            Named("showcase-{}.png", {"01-0", "01-1", "01-2", "01-3", "03", "02", "04", "05-0", "05-1", "06"})),
     true},
    {"DevCaptureWorld", "-map potager -capture OUT -monde",
     Joined(DirectorTitle(true), Named("monde-{}.png", {"01-0", "01-1", "01-2", "02", "03", "04", "05", "06-0",
                                                        "06-1", "07", "08", "09", "09b", "10"})),
     true},
    {"DevCaptureWorldOnly", "-map potager -capture OUT -monde -only 'c09 02'",
     Joined(DirectorTitle(true), {"monde-02.png", "monde-c09.png"}), true},
    {"DevCaptureChefAndTrees", "-map potager -capture OUT -chefarbres",
     Joined(DirectorTitle(), Named("{}.png", {"a01", "a02", "a03", "a04", "a05", "a06", "a07", "a08", "a09", "a13",
                                              "a11", "a12"})),
     true},
    {"GlacePhotos", "-map glace -capture OUT -glace-photos", Joined(DirectorTitle(), ZonePhotos()), true},
    {"AsiePhotos", "-map asie -capture OUT -asie-photos", Joined(DirectorTitle(), ZonePhotos()), true},
    {"BonbonsPhotos", "-map bonbons -capture OUT -bonbons-photos", Joined(DirectorTitle(), ZonePhotos()), true},
    {"ForetPhotos", "-map foret -capture OUT -foret-photos", Joined(DirectorTitle(), ZonePhotos()), true},
    {"ForetPhotosOnlyTheBoss", "-map foret -capture OUT -foret-photos -only 12",
     Joined(DirectorTitle(), {"12-boss.png"}), true},
    {"LaveCapture", "-map lave -capture OUT -lave",
     WithSave(Named("lave-{}.png", {"01-0", "01-1", "01-2", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                    "11", "12"})),
     true},
    {"LaveCaptureOnlyThePair", "-map lave -capture OUT -lave -only 11", WithSave({"lave-11.png"}), true},
    {"CimetiereCapture", "-map cimetiere -capture OUT -cimetiere",
     WithSave(Named("{}.png", {"01-combat-0", "01-combat-1", "01-combat-2", "02-plan-d-ensemble", "03-structures",
                               "04-cimetiere", "05-pont-et-eau", "06-arene-0", "06-arene-1", "07-camp",
                               "08-matiere", "09-ambiance", "10-roster", "11-mini-boss", "12-boss"})),
     true},
    {"CimetiereCaptureCampFromAbove", "-map cimetiere -capture OUT -cimetiere -only c01", WithSave({"c01.png"}),
     true},
    {"MapVilleCapture", "-map ville -villeshots OUT", [] {
         // Built in a lambda because the list mixes two patterns: fifteen numbered views and eight
         // pictures named after a monster, which with the two saves makes 25 files.
         auto files = WithSave(Named("ville-{}.png", {"01-0", "01-1", "01-2", "02", "03", "04", "05", "06-0",
                                                      "06-1", "07", "08", "09", "10", "11", "12"}));
         for (const char* kind : {"Cornet_de_frites", "Hot-dog", "Canette_de_soda", "Tranche_de_pizza", "Donut_glacé",
                                  "Kebab_géant", "Club_sandwich", "Maxi_Burger_Roi"})
             files.push_back(fmt::format("ville-g-{}.png", kind));
         return files;
     }(),
     true},
    {"MapSableCaptureScreens", "-map sable -capture OUT",
     WithSave(Named("{}.png", {"0-titre", "1-banniere", "2-jeu", "3-combat", "4-vers-l-arene", "5-carte"}))},
    {"MapSableCapturePhotos", "-map sable -capture OUT -sablephotos",
     WithSave(Named("{}.png", {"01-combat", "02-plan-d-ensemble", "03-village-et-ruines", "04-oasis-et-palmiers",
                               "05-oued-pont-et-canyon", "06-arene-du-boss", "07-camp-du-chef",
                               "08-gres-lumiere-rasante", "09-ambiance", "10-roster-des-monstres", "11-mini-boss",
                               "12-ananas-pharaon"})),
     true},
    {"DevCaptureAnimation", "-map potager -capture OUT -anim", [] {
         std::vector<std::string> files = DirectorTitle();
         // anim-00.png to anim-45.png; the padding to two digits is part of the expected name.
         for (int frame = 0; frame < 46; ++frame) files.push_back(fmt::format("anim-{:02}.png", frame));
         return files;
     }()},
    {"AsieCapture", "-asie-capture OUT",
     WithSave(Named("apres-{}.png", {"raccord-nord-foret", "raccord-est-ville", "bord-ferme-sud",
                                     "bord-ferme-ouest", "bord-ferme-sud-ouest", "bord-ferme-nord-est",
                                     "bord-ferme-est-sud", "couloir-nord", "couloir-est"}))},
    {"BonbonsCapture", "-bonbons-capture OUT -bonbons-tag b",
     WithSave(Named("b-{}.png",
                    {"raccord-sud-potager", "raccord-sud-potager-int", "raccord-ouest-glace",
                     "raccord-ouest-glace-int", "raccord-est-cimetiere", "raccord-est-cimetiere-int",
                     "bord-exterieur-nord", "bord-exterieur-nord-ouest", "bord-exterieur-nord-est",
                     "bord-ferme-ouest", "bord-ferme-est", "bord-ferme-sud-ouest", "bord-ferme-sud-est",
                     "arene", "flumel-source", "flumel-pont", "flumel-bassin", "camp"}))},
    {"CimetiereRaccordCapture", "-cim-capture OUT",
     WithSave(Named("apres-{}.png",
                    {"raccord-ouest-bonbons", "raccord-sud-sable", "bord-ferme-nord", "bord-ferme-nord-est",
                     "bord-ferme-est", "bord-ferme-nord-ouest", "bord-ferme-sud-est", "camp-sud", "boss"}))},
    {"ForetCapture", "-foret-capture OUT",
     WithSave(Named("apres-{}.png", {"raccord-est-potager", "raccord-nord-glace", "raccord-sud-asie",
                                     "bord-ferme-ouest", "bord-ferme-ouest-source", "bord-ferme-est",
                                     "bord-ferme-sud-ouest", "bord-ferme-sud-est"}))},
    {"PotagerCapture",
     "-potager-capture OUT -with-screens -with-pet -with-skin -with-map -with-shop -with-pass -with-gear",
     WithSave(Named("apres-{}.png",
                    {"ecran-titre", "reglages", "mise-a-jour", "mort", "raccord-nord-bonbons", "raccord-est-desert",
                     "raccord-sud-ville", "raccord-ouest-foret", "bord-ferme-nord-ouest", "bord-ferme-est",
                     "bord-ferme-sud", "bord-ferme-ouest", "carte", "boutique-Diamonds", "boutique-Stats",
                     "boutique-TimeSavers", "boutique-Cosmetics", "boutique-confirmation", "pass", "sac-variante",
                     "sac-evolue"}))},
    {"PotagerCaptureLocked", "-potager-capture OUT -keep-locked -potager-tag avant",
     WithSave(Named("avant-{}.png", {"raccord-nord-bonbons", "raccord-est-desert", "raccord-sud-ville",
                                     "raccord-ouest-foret", "bord-ferme-nord-ouest", "bord-ferme-est",
                                     "bord-ferme-sud", "bord-ferme-ouest"}))},
    {"SableShots", "-sable-shots OUT",
     WithSave(
         Named("{}.png", {"raccord-potager", "raccord-cimetiere", "raccord-lave", "raccord-potager-large",
                          "raccord-cimetiere-large", "raccord-lave-large", "bord-est", "bord-est-milieu",
                          "bord-est-nord", "bord-est-sud", "bord-nord-ouest", "bord-sud-ouest"}))},
    {"GlaceWorldCapture", "-world-unlock -glace-capture OUT",
     WithSave(
         Named("{}.png", {"est-1-avant", "est-2-ouverture", "est-3-apres", "est-4-depuis-la-glace-avant",
                          "est-5-depuis-la-glace-ouverture", "sud-1-avant", "sud-2-ouverture", "sud-3-apres",
                          "sud-4-depuis-la-glace-avant", "sud-5-depuis-la-glace-ouverture", "bord-nord",
                          "bord-ouest", "bord-angle-nord-ouest", "bord-angle-nord-est",
                          "bord-angle-sud-ouest", "bord-sud-ferme", "bord-est-ferme", "camp"}))},
    {"VilleWorldCapture", "-ville-capture OUT",
     [] {
         auto files = WithSave(Named(
             "{}.png", {"v01-nord-ouverture", "v02-nord-9m", "v03-ouest-ouverture", "v04-ouest-9m",
                        "v05-est-ouverture", "v06-est-9m", "v07-sud-centre", "v08-sud-est", "v09-sud-ouest",
                        "v10-camp", "v11-arene", "v12-nord-porte", "v13-ouest-porte", "v14-est-porte"}));
         // A text file: its presence is checked with the other names, but the loop over pictures
         // passes it by.
         files.push_back("ville-conform.txt");
         return files;
     }()},
    {"WorldCapture", "-world-capture OUT",
     WithSave(Named("{}.png", {"00-ecran-titre", "01-chef-camp-potager", "02-carte-du-monde",
                               "02b-carte-bulle-fermee", "04-porte-verrouillee", "04b-porte-en-ouverture",
                               "05-porte-ouverte", "06-ambiance-potager-bord", "03-raccord-potager-desert",
                               "07-ambiance-desert", "08-frontiere-desert-lave", "09-ambiance-lave",
                               "10-frontiere-potager-bonbons", "11-ambiance-bonbons", "12-ambiance-foret",
                               "13-carte-progression"}))},
    {"WorldCaptureFinal", "-world-capture OUT -WORLD-FINAL", [] {
         auto files = WithSave(Named(
             "raccord-{}.png", {"01-Potager-Sable", "02-Potager-Bonbons", "03-Glace-Bonbons", "04-Sable-Cimetiere",
                                "05-Ville-Lave", "06-Ville-Potager", "07-Lave-Sable", "08-Bonbons-Cimetiere",
                                "09-Asie-Ville", "10-Asie-Foret", "11-Foret-Potager", "12-Foret-Glace"}));
         files.insert(files.end(), {"01-chef-centre-potager.png", "carte-du-monde.png"});
         for (const char route : {'a', 'b', 'c'}) {
             // Six stops on each of three routes, from promenade-a-01.png to promenade-c-06.png:
             // 18 pictures.
             for (int stop = 1; stop <= 6; ++stop) files.push_back(fmt::format("promenade-{}-{:02}.png", route, stop));
         }
         return files;
     }()},
    {"WorldCaptureReveal", "-world-capture OUT -world-reveal",
     WithSave(Named("revelation-{}.png",
                    {"1-1-boss-Potager-Ville", "1-2-arrivee-Potager-Ville", "1-3-ouverture-Potager-Ville",
                     "2-1-boss-Ville-Asie", "2-2-arrivee-Ville-Asie", "2-3-ouverture-Ville-Asie",
                     "3-1-boss-Asie-Foret", "3-2-arrivee-Asie-Foret", "3-3-ouverture-Asie-Foret"}))},
    {"WorldProfile", "-world-profile OUT -world-profile-count 2 -world-profile-laps 2", WithSave({"frames.txt"})},
    {"LaveWorldShots", "-world-unlock -lave-shots OUT",
     WithSave(Named("x-{}.png", {"zone-haut", "nord-jeu", "nord-haut", "ouest-jeu", "ouest-haut", "sud-jeu",
                                 "sud-haut", "est-jeu", "est-haut"}))},
};

// The instances run under the suite name Tours/CaptureRuns, so the plain tests below can use the
// name CaptureRuns without clashing with this fixture.
class CaptureRuns : public testing::TestWithParam<CaptureRunCase> {};

TEST_P(CaptureRuns, WriteEveryPictureQuietlyAndLeaveThePlayersSaveAlone) {
    const CaptureRunCase& run = GetParam();
    RealProgram program;
    const std::string out = program.Folder("pictures");
    std::string switches(run.switches);
    // Only the first OUT is replaced. A row without one would make find return npos and replace
    // throw. The path goes in unquoted, so it must hold no space.
    switches.replace(switches.find("OUT"), 3, out);

    // These are EXPECTs, so one failure does not hide the next: a wrong status still lets the
    // error stream, the save and the files be compared.
    EXPECT_EQ(program.Run(switches), 0) << program.Errors();
    EXPECT_EQ(program.Errors(), "");
    EXPECT_EQ(program.PlayersSaveNow(), PlayersSave);
    // Compared as sets: an extra file fails as surely as a missing one, while order and repeats in
    // the row do not matter.
    EXPECT_EQ(FilesIn(out), std::set<std::string>(run.files.begin(), run.files.end()));
    if (run.name == "WorldProfile") {
        // MatchesRegex must match the report from its first character to its last, so this fixes
        // the order of the four headings and makes the memory line the end.
        const std::string report = ReadFile(FileSystem::Real(), JoinPath(out, "frames.txt"));
        // Two laps of the first two crossings, and the memory after each.
        EXPECT_THAT(report, testing::MatchesRegex("Potager -> Sable\n   marche complète : .*"
                                                  "\nPotager -> Bonbons\n.*"
                                                  "\nPotager -> Sable\n.*"
                                                  "\nPotager -> Bonbons\n.* ms  -\n\n"
                                                  "mémoire résidente, en Mo : au départ [0-9]+, "
                                                  "après le tour 1 [0-9]+, après le tour 2 [0-9]+\n"));
        // The loose `.*` between the headings would let a third crossing through, so its absence
        // is checked apart.
        EXPECT_THAT(report, testing::Not(HasSubstr("Glace -> Bonbons")));
    }
    for (const std::string& file : run.files) {
        if (!file.ends_with(".png")) continue;
        const Bitmap picture = Png::Decode(ReadFile(FileSystem::Real(), JoinPath(out, file)));
        // The dash matters: "0-" fits 0-title.png and 0-titre.png, but not 00-ecran-titre.png or
        // 01-combat.png.
        const bool title = file.starts_with("0-") || file.starts_with("0b-") || file.starts_with("0c-");
        const bool staged = run.portraits && !title;
        // The director, which plays a zone alone, captures the screen at its own size.
        const bool director = run.switches.starts_with("-map ");
        // The staged test comes first because a row can be both staged and run by the director. In
        // DevCaptureShowcase, showcase-03.png must be 1080 by 1920, yet 0-title.png 180 by 320. A
        // picture from WorldCapture, which has no -map and no portraits, must be 360 by 640.
        const Int2 size = staged ? PortraitSize : director ? ScreenSize : PictureSize;
        EXPECT_EQ(picture.Size(), size) << file;
        EXPECT_FALSE(IsBlank(picture)) << file;
    }
}

// Naming instances after their rows lets one tour be picked with a test filter, and keeps names
// steady when rows are moved.
INSTANTIATE_TEST_SUITE_P(Tours, CaptureRuns, testing::ValuesIn(Runs),
                         [](const auto& each) { return std::string(each.param.name); });

TEST(CaptureRuns, RefuseWhatWouldHarmThePlayerOrWriteElsewhere) {
    // Each row pairs switches with a piece of the message they must bring. They cover the save
    // folder, with and without a final slash and through three kinds of tour, a tag whose
    // separator would lead out of the folder, a world tour mixed with -map, and a place under
    // /proc where no folder can be made.
    const std::pair<std::string, std::string_view> refusals[] = {
        {"-asie-capture HOME/.local/share/pelmora", "dossier des sauvegardes"},
        {"-asie-capture HOME/pictures -asie-tag ../x", "séparateur"},
        {"-foret-capture HOME/pictures -map foret", "monde unique"},
        {"-sable-shots /proc/self/tour", "inutilisable"},
        {"-ville-capture HOME/.local/share/pelmora/", "dossier des sauvegardes"},
        {"-map potager -capture HOME/.local/share/pelmora", "dossier des sauvegardes"},
        {"-map ville -villeshots HOME/.local/share/pelmora", "dossier des sauvegardes"},
    };
    // Taken by value, since HOME is replaced in the copy while the table stays const.
    for (auto [switches, why] : refusals) {
        // A new home for each row, so that damage done by one run cannot be mistaken for the next
        // one's.
        RealProgram program;
        // The /proc row names no HOME and is passed as it stands.
        if (const auto home = switches.find("HOME"); home != std::string::npos)
            switches.replace(home, 4, program.Folder(""));
        EXPECT_EQ(program.Run(switches), 1) << switches;
        EXPECT_THAT(program.Errors(), HasSubstr(why)) << switches;
        // Checked even though the run was refused: several rows aim straight at this save's
        // folder, and a refusal that came after the first write would still harm it.
        EXPECT_EQ(program.PlayersSaveNow(), PlayersSave) << switches;
    }
}

// The same -showcase switch succeeds on potager in the table above; on glace it asks for a monster
// that is not there. The run must fail by name and status, not skip the picture.
TEST(CaptureRuns, AMonsterThatTheZoneLacksEndsTheRunWithAClearError) {
    RealProgram program;
    const std::string out = program.Folder("pictures");
    EXPECT_EQ(program.Run("-map glace -capture " + out + " -showcase"), 1);
    EXPECT_THAT(program.Errors(), HasSubstr("aucun monstre « Tomate »"));
    // The title is captured before the monster is looked for, so it must be on disk despite the
    // failure.
    EXPECT_TRUE(FilesIn(out).contains("0-title.png")) << "what was written stays";
    EXPECT_EQ(program.PlayersSaveNow(), PlayersSave);
}

}  // namespace
}  // namespace pelmora
