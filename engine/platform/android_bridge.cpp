/*
 * Keeps one pointer to the host's bridge in per-run storage, which Attach fills and Get
 * dereferences, throwing while it is still null.
 */
#include "engine/platform/android_bridge.h"

#include <stdexcept>

#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

struct AttachedBridge {
    AndroidBridge* bridge = nullptr;
};

}  // namespace

void AndroidBridge::Attach(AndroidBridge& bridge) {
    PerRun<AttachedBridge>().bridge = &bridge;
}

AndroidBridge& AndroidBridge::Get() {
    if (AndroidBridge* bridge = PerRun<AttachedBridge>().bridge) return *bridge;
    throw std::runtime_error("There is no Android activity");
}

}  // namespace pelmora
