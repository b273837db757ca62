/*
 * Passes calls to the SettingsFile of the application state, which the first of them loads; the
 * setters change memory only, and Flush writes.
 */
#include "engine/platform/stored_settings.h"

#include "base/file_system.h"
#include "engine/platform/application_state.h"

namespace pelmora::StoredSettings {

namespace {

SettingsFile& File() {
    return ApplicationState::Get().Settings();
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // get_if gives null for a missing key and also for a float, so a stored 2.0 reads as the
    // fallback here.
    const int* stored = std::get_if<int>(File().Find(key));
    return stored ? *stored : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const SettingsFile::Value* stored = File().Find(key);
    // Either type will do: a stored int 3 reads as 3.0.
    return stored ? std::visit([](auto number) { return static_cast<float>(number); }, *stored) : fallback;
}

void SetInt(std::string_view key, int value) {
    File().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    File().Set(key, value);
}

bool Flush() {
    try {
        File().Flush();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace pelmora::StoredSettings
