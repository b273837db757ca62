#pragma once

#include <cstdint>
#include <string>

namespace pelmora {

/// A reading that the machine does not give is 0 or empty.
struct DeviceInfo {
    bool isMobile = false;
    bool isAndroid = false;
    int memoryMb = 0;
    int processorMhz = 0;  ///< The highest frequency of any core.
    std::string graphicsName;
};

namespace Device {

/// `EngineConfig::device`, or else this machine's readings.
const DeviceInfo& Info();

/// For the renderer, once it has a context. A name that the config gave is kept.
void ReportGraphicsName(std::string name);

/// The memory that this process has resident now, in bytes; 0 where the system does not say.
std::int64_t ResidentBytes();

}  // namespace Device

}  // namespace pelmora
