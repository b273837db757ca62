/*
 * Keeps the render settings and the shader numbers set by name in `PerRun` storage, which is
 * looked up at every call.
 */
#include "engine/render/quality.h"

#include <map>
#include <string>

#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct GlobalFloats {
    std::map<std::string, float, std::less<>> byName;
};

}  // namespace

RenderQuality& Quality() {
    return PerRun<RenderQuality>();
}

void ShaderGlobals::SetFloat(std::string_view name, float value) {
    PerRun<GlobalFloats>().byName[std::string(name)] = value;
}

float ShaderGlobals::Float(std::string_view name) {
    const auto& floats = PerRun<GlobalFloats>().byName;
    const auto found = floats.find(name);
    // Reading an unset name gives 0 and adds no entry.
    return found == floats.end() ? 0 : found->second;
}

}  // namespace pelmora
