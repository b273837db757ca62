#pragma once

namespace pelmora {

class SceneObject;

/// Start-up hook: readies the folders and saves of the world capture and the crossing profiler, when their
/// switches are given, before any save is read. A folder that is refused stops the program at once.
void PrepareWorldRuns();

/// The world manager starts them on its own object once the world is ready.
void BeginWorldRuns(SceneObject& worldManager);

}  // namespace pelmora
