#pragma once

#include <optional>

#include "base/signal.h"
#include "engine/platform/settings_file.h"
#include "engine/runtime/engine_config.h"
#include "engine/runtime/service.h"

namespace pelmora {

/// What the `Application` and `StoredSettings` functions work on.
class ApplicationState : public Service<ApplicationState> {
public:
    explicit ApplicationState(const EngineConfig& config);
    ~ApplicationState();

    /// Raises the quit notice, the first time only.
    void NotifyQuitting();

    /// Read at first use.
    SettingsFile& Settings();

    /// Writes what the game has left unflushed. A failure is a warning.
    void SaveSettings();

    FileSystem& files;
    const UserFolders folders;
    Signal<bool> pauseChanged;
    Signal<> quitting;
    bool paused = false;
    bool quitRequested = false;
    int exitStatus = 0;

private:
    std::optional<SettingsFile> _settings;
    bool _quitNotified = false;
};

}  // namespace pelmora
