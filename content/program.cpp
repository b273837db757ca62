#include "content/program.h"

namespace pelmora {

namespace {

Routine BuildEmptyScene(Scene& /*scene*/) {
    co_return;
}

}  // namespace

Program GameProgram() {
    return {.scenes = {{"Zone1", BuildEmptyScene}}};
}

}  // namespace pelmora
