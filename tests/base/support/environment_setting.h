#pragma once

#include <cstdint>
#include <cstdlib>

#include "base/number_text.h"

namespace pelmora {

/// A whole number that a long form of a test reads from the environment, or the suite's own.
inline std::int64_t EnvironmentSetting(const char* name, std::int64_t fallback) {
    const char* value = std::getenv(name);
    return value ? ParseInt64(value).value_or(fallback) : fallback;
}

/// The same for a length or a rate, which may take a fraction: "0.5".
inline double EnvironmentNumber(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? ParseDouble(value).value_or(fallback) : fallback;
}

}  // namespace pelmora
