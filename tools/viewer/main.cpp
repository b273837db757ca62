/*
 * Turns the command line into options, hands them to the function for the chosen command, and maps
 * the outcome to an exit status. Parsing and running share one try block, so a mistyped switch and
 * a picture that fails are logged in the same place. Only the status tells them apart.
 */
#include <cstdlib>

#include "engine/launch/launch.h"
#include "engine/launch/switches.h"
#include "engine/runtime/log.h"
#include "tools/viewer/chef_pictures.h"
#include "tools/viewer/icon_baking.h"
#include "tools/viewer/map_baking.h"
#include "tools/viewer/model_pictures.h"
#include "tools/viewer/music_writing.h"
#include "tools/viewer/scene_pictures.h"

namespace pelmora {
namespace {

void Run(const ViewerOptions& options) {
    switch (options.command) {
        case ViewerCommand::Help: return fmt::print("{}", ViewerHelp);
        case ViewerCommand::List: return ListModels(options);
        case ViewerCommand::Model: return WriteTurntable(options);
        case ViewerCommand::Models: return WriteModelSheet(options);
        case ViewerCommand::Icon: return WriteIcon(options);
        case ViewerCommand::Chef: return WriteChefSheet(options);
        case ViewerCommand::BakeIcons: return BakeIcons();
        case ViewerCommand::BakeMap: return BakeWorldMap();
        case ViewerCommand::Scene: return WriteSceneViews(options);
        case ViewerCommand::Music: return WriteMusic(options);
    }
}

}  // namespace
}  // namespace pelmora

int main(int argc, char** argv) {
    using namespace pelmora;
    try {
        // The first argument is the program's name and is skipped. With argc at 0, min keeps the
        // range empty instead of starting past its end.
        Run(ParseViewerOptions(std::vector<std::string>(argv + std::min(argc, 1), argv + argc)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("viewer: {}", error.what());
        return dynamic_cast<const UsageError*>(&error) ? UsageExitStatus : EXIT_FAILURE;
    }
}
