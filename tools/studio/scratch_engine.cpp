/*
 * Runs an engine with a fixed step and a fixed seed over a temporary folder of its own. The folder
 * is made before the engine that is pointed at it, and outlives it, because it is the earlier
 * member.
 */
#include "tools/studio/scratch_engine.h"

#include <cstdlib>
#include <filesystem>

#include "base/file_system.h"
#include "engine/runtime/time.h"

namespace pelmora {

namespace {

EngineConfig ConfigFor(Int2 screenSize, std::vector<std::string> arguments, const std::string& folder) {
    EngineConfig config{.output = Output::Offscreen, .screenSize = screenSize, .fixedStep = true, .seed = 1};
    config.arguments = std::move(arguments);
    config.folders = UserFolders::Under(folder);
    return config;
}

}  // namespace

ScratchEngine::Folder::Folder() : path(std::filesystem::temp_directory_path() / "pelmora-XXXXXX") {
    // mkdtemp writes the real name over the X's, inside `path` itself.
    if (!::mkdtemp(path.data())) throw IoError("Cannot create " + path);
}

ScratchEngine::Folder::~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ScratchEngine::ScratchEngine(Int2 screenSize, std::vector<std::string> arguments)
    : _engine(ConfigFor(screenSize, std::move(arguments), _folder.path)) {}

void ScratchEngine::Play(float seconds) {
    const float end = Time::Unscaled() + seconds;
    // The test comes last, so Play(0) still runs one frame.
    do {
        _engine.RunFrame();
    } while (Time::Unscaled() < end);
}

}  // namespace pelmora
