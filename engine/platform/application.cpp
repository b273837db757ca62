/*
 * Answers from two places: the engine's config for what is fixed, and the ApplicationState service
 * for what changes, such as pausing and quitting. Quitting takes two steps: Quit records a request
 * and a status, and NotifyQuitting raises the signal. Settings are loaded on demand, then flushed
 * on a pause and when the state is destroyed.
 */
#include "engine/platform/application.h"

#include <cstdlib>

#include "base/files.h"
#include "engine/platform/application_state.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/log.h"

namespace pelmora {

ApplicationState::ApplicationState(const EngineConfig& config)
    : files(config.files ? *config.files : FileSystem::Real()),
      folders(config.folders ? *config.folders : UserFolders::FromEnvironment(config.product.shortName)) {}

ApplicationState::~ApplicationState() {
    SaveSettings();
}

void ApplicationState::NotifyQuitting() {
    // The flag is set before the signal goes out, so a handler that leads back here does not raise
    // it again.
    if (std::exchange(_quitNotified, true)) return;
    if (!Log::Guarded("Application", [this] { quitting.Raise(); })) Application::Quit(EXIT_FAILURE);
}

SettingsFile& ApplicationState::Settings() {
    if (!_settings) _settings.emplace(files, JoinPath(folders.config, "settings.json"));
    return *_settings;
}

void ApplicationState::SaveSettings() {
    try {
        // Settings that were never asked for were never loaded, so there is nothing to write. The
        // destructor calls this too, where an escaping FileError would end the program.
        if (_settings) _settings->Flush();
    } catch (const FileError& error) {
        Log::Warning("[Settings] {}", error.what());
    }
}

const std::vector<std::string>& Application::Arguments() {
    return Engine::Get().Config().arguments;
}

bool Application::IsBatchMode() {
    return Engine::Get().Config().output == Output::None;
}

const ProductInfo& Application::Product() {
    return Engine::Get().Config().product;
}

const UserFolders& Application::Folders() {
    return ApplicationState::Get().folders;
}

FileSystem& Application::Files() {
    return ApplicationState::Get().files;
}

const Signal<bool>& Application::PauseChanged() {
    return ApplicationState::Get().pauseChanged;
}

void Application::SetPaused(bool paused) {
    ApplicationState& state = ApplicationState::Get();
    if (std::exchange(state.paused, paused) == paused) return;
    Log::Guarded("Application", [&] { state.pauseChanged.Raise(paused); });
    // A phone may end a program in the background without another word.
    if (paused) state.SaveSettings();
}

const Signal<>& Application::Quitting() {
    return ApplicationState::Get().quitting;
}

void Application::Quit(int status) {
    ApplicationState& state = ApplicationState::Get();
    state.quitRequested = true;
    // Calls with 0, 3 and 1 leave 3.
    if (state.exitStatus == 0) state.exitStatus = status;
}

bool Application::IsQuitRequested() {
    return ApplicationState::Get().quitRequested;
}

int Application::ExitStatus() {
    return ApplicationState::Get().exitStatus;
}

}  // namespace pelmora
