#include "content/program.h"
#include "core/release/build_version.h"
#include "engine/launch/launch.h"

int main(int argc, char** argv) {
    using namespace pelmora;
    const ProductInfo product{
        .title = "Tavo Pelmora",
        .shortName = "pelmora",
        .applicationId = "com.pelmora.tavo",
        .versionName = BuildVersion::NameFor(PELMORA_VERSION_CODE),
    };
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    return Launch(product, GameProgram, arguments);
}
