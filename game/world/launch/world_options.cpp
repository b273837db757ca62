/*
 * Changes the run's shared options in place to follow the command line. A switch that is not given
 * leaves its option as it was, so values set beforehand survive.
 */
#include "game/world/launch/world_options.h"

#include "base/text.h"
#include "engine/runtime/per_run.h"
#include "game/world/launch/world_mode.h"

namespace pelmora {

WorldOptions& WorldOptions::Current() {
    return PerRun<WorldOptions>();
}

void WorldOptions::ReadCommandLine() {
    WorldOptions& options = Current();
    const std::string start = WorldMode::ArgValue("-world-start").value_or("");
    // A name that does not parse keeps the present start zone.
    options.StartZone = ParseZone(start, LetterCase::Ignored).value_or(options.StartZone);
    if (WorldMode::HasArg("-world-unlock")) options.UnlockAll = true;
    if (WorldMode::HasArg("-world-strict")) options.Strict = true;
    if (WorldMode::HasArg("-world-radius-stream")) options.WindowStreaming = false;

    const std::string mode = WorldMode::ArgValue("-worldmode").value_or("");
    // A value that is neither word leaves the mode alone.
    if (EqualsIgnoringCase(mode, "Streaming")) options.Mode = WorldStreamMode::Streaming;
    if (EqualsIgnoringCase(mode, "Resident")) options.Mode = WorldStreamMode::Resident;
}

}  // namespace pelmora
