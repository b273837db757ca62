/*
 * Starts the game: describes the product, and passes the launcher ConfiguredProgram itself,
 * uncalled, with the command-line arguments.
 */
#include "content/program.h"
#include "core/release/build_version.h"
#include "engine/launch/launch.h"
#include "game/updates/update_checker.h"

namespace {

pelmora::Program ConfiguredProgram() {
    pelmora::Program program = pelmora::GameProgram();
    program.beforeFirstScene.push_back([] { pelmora::UpdateChecker::SetServer(PELMORA_UPDATE_SERVER); });
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace pelmora;
    const ProductInfo product{
        .title = "Tavo Pelmora",
        .shortName = "pelmora",
        .applicationId = PELMORA_APPLICATION_ID,
        .versionName = BuildVersion::NameFor(PELMORA_VERSION_CODE),
    };
    // Drops the program's name. The min covers an argc of 0, where argv + 1 would start past the
    // end.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return Launch(product, ConfiguredProgram, arguments);
}
