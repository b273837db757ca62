/*
 * Reads the command line from left to right into a ViewerOptions: first the command, then names
 * and switches in any order. Parser consumes words from a span through Take, and the typed readers
 * built on it check each value with Require, which names the switch at fault. Some switches fill
 * the options directly, while -fov, -fog and -sky only change state that AddView or -look copies
 * into the views that follow. The position of those three therefore matters.
 */
#include "tools/viewer/options.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "base/number_text.h"
#include "base/text.h"
#include "engine/launch/switches.h"

namespace pelmora {

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header is what lets main.cpp link to this one.
const std::string_view ViewerHelp = R"(Writes a PNG of a model or a scene, and prints its triangles and draws.

  viewer list [PREFIX...]      the names of the models
  viewer model NAME            a turntable: four sides, the play camera's angle, and its size in play
  viewer models [PREFIX...]    those models, or all of them, on one sheet
  viewer icon NAME             one model on a transparent background
  viewer chef                  the chef in all his gear and motions, on one sheet
  viewer bake-icons            renders the icons of the items and the window again, into assets/icons/
  viewer bake-map              photographs the nine islands from above for the world map, into assets/pictures/
  viewer scene NAME [VIEW...]  a scene of the game, on a new save; several views give FILE-1.png, FILE-2.png...
  viewer music NAME            writes a piece of the music as a WAV file: title, or an island's name

  -out FILE            by default view.png, or NAME.wav for music
  -only INSTRUMENT     for music: that instrument's lines alone, as bass or kick
  -size WxH            of one picture, or of one cell of a sheet
Models
  -turn DEGREES        for models, icon and chef; at 0 the model's +z faces the camera
  -pitch DEGREES       for models, icon and chef; the play camera looks down by 58
  -floor RRGGBB        the colour of the ground
Views of a scene
  -after SECONDS       lets the game run that long first
  -chef X,Z            puts the chef there first, in the world's metres, so that the islands round him load
  -play X,Z            the play camera, were the chef there; the default view is -play 0,-20
  -look X,Y,Z X,Y,Z    a camera at the first point that looks at the second
  -screen              the game's own camera, with the interface
  -fov DEGREES         for each -look that follows; 50 at first
  -fog METRES          where the fog ends in the views that follow, as 500 for an overview; 0 is the scene's own
  -sky day|dusk|none   the island's painted sky behind the views that follow, as its photographs show it
  -sheet               puts the views side by side in one file
  -- SWITCH...         the rest goes to the game
)";

namespace {

constexpr int LongestSide = 4096;
// The default view looks here, which is what the help calls -play 0,-20. The two must change
// together.
constexpr Vec3 Camp{0, 0, -20};

struct CommandWord {
    std::string_view word;
    ViewerCommand command;
    bool takesOneName;
};

constexpr CommandWord Commands[] = {
    {"-help", ViewerCommand::Help, false},
    {"list", ViewerCommand::List, false},
    {"model", ViewerCommand::Model, true},
    {"models", ViewerCommand::Models, false},
    {"icon", ViewerCommand::Icon, true},
    {"chef", ViewerCommand::Chef, false},
    {"bake-icons", ViewerCommand::BakeIcons, false},
    {"bake-map", ViewerCommand::BakeMap, false},
    {"scene", ViewerCommand::Scene, true},
    {"music", ViewerCommand::Music, true},
};

class Parser {
public:
    // Only views of the arguments are kept, so the strings must outlive the parser. What goes into
    // the options is copied into strings of their own.
    explicit Parser(std::span<const std::string> arguments) : _rest(arguments) {}

    ViewerOptions Parse() {
        // Without arguments the default options come back, and their command is Help.
        if (_rest.empty()) return {};
        const auto command = std::ranges::find(Commands, Take(), &CommandWord::word);
        if (command == std::end(Commands)) throw UsageError("unknown command; try -help");
        _options.command = command->command;
        while (!_rest.empty()) Read(Take());
        // Checked after the last word, because the name may stand before or after the switches:
        // "icon -size 64x64 NAME" is as good as the reverse.
        if (command->takesOneName && _options.names.size() != 1)
            throw UsageError(fmt::format("{} takes one name", command->word));
        // Added last, so a view the user did not ask for still gets the -fog and -sky given
        // anywhere on the line.
        if (_options.views.empty()) AddView(PlayViewpoint(Camp));
        return _options;
    }

private:
    void Read(std::string_view word) {
        // Remembered for Require, so that a bad value is reported under the switch that wanted it.
        _switch = word;
        // A value that starts with a dash never gets here as a word: in "-turn -90", reading -turn
        // has already taken the -90.
        if (!word.starts_with('-')) return void(_options.names.emplace_back(word));
        if (word == "-out") return void(_options.output = Take());
        if (word == "-only") return void(_options.instrument = Take());
        if (word == "-size") return void(_options.size = TakeSize());
        if (word == "-chef") return void(_options.chefAt = TakePoint<2>());
        if (word == "-after") return void(_options.afterSeconds = TakeNumber(0, 3600));
        if (word == "-turn") return void(_options.turn = TakeNumber(-360, 360));
        if (word == "-pitch") return void(_options.pitch = TakeNumber(-90, 90));
        if (word == "-floor") return void(_options.floor = TakeColor());
        if (word == "-fov") return void(_fov = TakeNumber(1, 170));
        if (word == "-fog") return void(_fogEnd = TakeNumber(0, 10000));
        if (word == "-sky") return void(_sky = TakeSky());
        if (word == "-sheet") return void(_options.onOneSheet = true);
        if (word == "-play") return AddView(PlayViewpoint(AtHeight(TakePoint<2>(), 0)));
        // Braces evaluate their items from left to right, so the first point typed is where the
        // camera stands and the second is what it looks at. A call with parentheses would not
        // promise that order.
        if (word == "-look") return AddView(Viewpoint{TakePoint<3>(), TakePoint<3>(), _fov});
        if (word == "-screen") return AddView(std::nullopt);
        // After "--" the words are copied unread, even those that look like the viewer's own
        // switches.
        if (word != "--") throw UsageError(fmt::format("unknown switch {}; try -help", word));
        while (!_rest.empty()) _options.gameArguments.emplace_back(Take());
    }

    // Copies the fog and sky in force now; later switches do not touch views already added. A fog
    // end of 0 is stored as no value, which leaves the scene's own fog.
    void AddView(std::optional<Viewpoint> viewpoint) {
        _options.views.push_back(
            {std::move(viewpoint), _fogEnd > 0 ? std::optional(_fogEnd) : std::nullopt, _sky});
    }

    std::string_view Take() {
        Require(!_rest.empty(), "a value");
        // Moves the span one word on and returns the first word of the span as it was before.
        return std::exchange(_rest, _rest.subspan(1)).front();
    }

    float TakeNumber(float least, float most) {
        const std::optional<float> number = ParseFloat(Take());
        // Text that is not a number gives an empty optional, which compares as less than any value
        // and so fails the first test. The value is read only once this has passed.
        Require(number >= least && number <= most, fmt::format("a number from {} to {}", least, most));
        return *number;
    }

    template <int Count>
    glm::vec<Count, float> TakePoint(char separator = ',') {
        const std::vector<std::string_view> pieces = Split(Take(), separator);
        glm::vec<Count, float> point;
        for (int axis = 0; axis < Count; ++axis) {
            // A wrong count of pieces is treated as a missing number, so "3,4,5" for a two-number
            // point gets the same message as "3,b".
            const std::optional<float> number =
                pieces.size() == Count ? ParseFloat(pieces[axis]) : std::nullopt;
            Require(number.has_value(), fmt::format("{} numbers joined by '{}'", Count, separator));
            point[axis] = *number;
        }
        return point;
    }

    Int2 TakeSize() {
        const Vec2 size = TakePoint<2>('x');
        // The limits are tested before the fractions are dropped: 0.5x10 is refused, while
        // 540.5x960 becomes 540 by 960.
        Require(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= LongestSide,
                fmt::format("sides from 1 to {}", LongestSide));
        return Int2(size);
    }

    SkyChoice TakeSky() {
        const std::string_view word = Take();
        constexpr std::pair<std::string_view, SkyChoice> Skies[] = {
            {"none", SkyChoice::None}, {"day", SkyChoice::Day}, {"dusk", SkyChoice::Dusk}};
        const auto found = std::ranges::find(Skies, word, &std::pair<std::string_view, SkyChoice>::first);
        Require(found != std::end(Skies), "day, dusk or none");
        return found->second;
    }

    Color TakeColor() {
        const std::string_view digits = Take();
        std::uint32_t rgb = 0;
        const char* end = std::from_chars(digits.begin(), digits.end(), rgb, 16).ptr;
        // from_chars stops at the first character that is not a hexadecimal digit, so end must
        // reach the end of the text: "12345G" has the right length but stops after five. Six
        // digits also keep the value within 24 bits.
        Require(digits.size() == 6 && end == digits.end(), "six hexadecimal digits");
        return Color::Hex(rgb);
    }

    void Require(bool holds, std::string_view expected) const {
        if (!holds) throw UsageError(fmt::format("{} takes {}", _switch, expected));
    }

    std::span<const std::string> _rest;
    std::string_view _switch;
    ViewerOptions _options;
    // Starts at Viewpoint's own default. Only -look reads it; a -play view keeps the angle
    // PlayViewpoint gives.
    float _fov = Viewpoint().fov;
    float _fogEnd = 0;
    SkyChoice _sky = SkyChoice::None;
};

}  // namespace

ViewerOptions ParseViewerOptions(std::span<const std::string> arguments) {
    return Parser(arguments).Parse();
}

}  // namespace pelmora
