#pragma once

#include <string_view>

/// Numbers that outlive the run, in "settings.json" in the config folder. Nothing here throws: a file that
/// cannot be read means that every key has its fallback.
namespace pelmora::StoredSettings {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

/// Writes the changes now; false if that failed. They are also written when the application pauses or quits.
bool Flush();

}  // namespace pelmora::StoredSettings
