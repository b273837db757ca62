#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/job.h"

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

/// The allocator keeps what is freed for the next allocations, and the system counts it as the process's for
/// good. This hands the free pages back, on a worker. For a calm moment, such as when much has just come or
/// gone: it takes some milliseconds for each hundred megabytes freed, during which the other threads wait
/// to allocate. The job tells whether any memory went back.
Job<bool> ReturnFreedMemory();

}  // namespace Device

}  // namespace pelmora
