#pragma once

#include "core/settings/settings_store.h"
#include "engine/platform/stored_settings.h"

namespace pelmora {

/// Keeps numbers in the device's stored settings, in single precision. It does not flush them.
class DeviceSettingsStore final : public ISettingsStore {
public:
    double Get(std::string_view key, double fallback) const override {
        return StoredSettings::GetFloat(key, static_cast<float>(fallback));
    }
    void Set(std::string_view key, double value) override {
        StoredSettings::SetFloat(key, static_cast<float>(value));
    }
};

}  // namespace pelmora
