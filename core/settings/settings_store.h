#pragma once

#include <string_view>

namespace pelmora {

/// Numbers kept from one launch to the next. A store may hold them with less precision than it is given.
class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;

    virtual double Get(std::string_view key, double fallback) const = 0;
    virtual void Set(std::string_view key, double value) = 0;
};

}  // namespace pelmora
