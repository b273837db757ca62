#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "tools/studio/framing.h"

namespace pelmora {

enum class ViewerCommand { Help, List, Model, Models, Icon, Chef, BakeIcons, BakeMap, Scene, Music };

/// One picture of a scene.
/// Which of the island's painted skies shows behind a view, as in its photographs.
enum class SkyChoice { None, Day, Dusk };

struct SceneView {
    std::optional<Viewpoint> viewpoint;  ///< None for the screen as the player sees it, interface included.
    std::optional<float> fogEnd;         ///< Metres; by default the scene's own.
    SkyChoice sky = SkyChoice::None;
};

struct ViewerOptions {
    ViewerCommand command = ViewerCommand::Help;
    std::vector<std::string> names;  ///< Of a model or a scene, or the prefixes of several models.
    std::string output = "view.png";
    std::string instrument;    ///< For music: only this instrument's lines play. By default all do.
    std::optional<Int2> size;  ///< Of one picture, or of one cell of a sheet.
    float afterSeconds = 0;
    std::optional<Vec2> chefAt;  ///< Where the chef is put before the game runs on, in the world's metres.

    std::optional<float> turn;
    std::optional<float> pitch;
    Color floor = Color::Hex(0x7A9C52);

    std::vector<SceneView> views;
    bool onOneSheet = false;
    std::vector<std::string> gameArguments;
};

/// Throws a `UsageError`.
ViewerOptions ParseViewerOptions(std::span<const std::string> arguments);

extern const std::string_view ViewerHelp;

}  // namespace pelmora
