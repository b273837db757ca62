/*
 * Reads the machine's memory and processor speed into per-run storage, unless the config gives a
 * device, and takes the graphics name later from the renderer. The resident size is read afresh at
 * each call. Readings that fail come out as 0 rather than as errors.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "base/files.h"
#include "base/number_text.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/per_run.h"

namespace pelmora {

namespace {

#ifdef __ANDROID__
constexpr bool OnAndroid = true;
#else
constexpr bool OnAndroid = false;
#endif

int MemoryMb() {
    constexpr std::int64_t BytesPerMb = 1 << 20;
    // sysconf gives -1 for a number that it does not know, which must not become a negative size.
    const std::int64_t pages = std::max(sysconf(_SC_PHYS_PAGES), 0L);
    // The product needs 64 bits: 2,097,152 pages of 4096 bytes are 8 GiB, which comes out as 8192.
    return static_cast<int>(pages * sysconf(_SC_PAGESIZE) / BytesPerMb);
}

int TopKilohertzOf(long core) {
    const std::string path = fmt::format("/sys/devices/system/cpu/cpu{}/cpufreq/cpuinfo_max_freq", core);
    try {
        return ParseInt(ReadFile(FileSystem::Real(), path)).value_or(0);
    } catch (const FileError&) {
        return 0;  // A virtual machine, or a core that is switched off.
    }
}

int ProcessorMhz() {
    int kilohertz = 0;
    // Goes over the configured cores, not just those online. One without a reading adds 0 and
    // cannot lower the maximum.
    for (long core = 0, cores = sysconf(_SC_NPROCESSORS_CONF); core < cores; ++core)
        kilohertz = std::max(kilohertz, TopKilohertzOf(core));
    return kilohertz / 1000;
}

DeviceInfo Read() {
    // A given device replaces the readings whole: a 0 in it is not filled in from this machine.
    if (const auto& given = Engine::Get().Config().device) return *given;
    return {.isMobile = OnAndroid,
            .isAndroid = OnAndroid,
            .memoryMb = MemoryMb(),
            .processorMhz = ProcessorMhz()};
}

struct Readings {
    DeviceInfo info = Read();
};

}  // namespace

const DeviceInfo& Device::Info() {
    return PerRun<Readings>().info;
}

void Device::ReportGraphicsName(std::string name) {
    std::string& known = PerRun<Readings>().info.graphicsName;
    if (known.empty()) known = std::move(name);
}

std::int64_t Device::ResidentBytes() {
    // The second number is the resident size, in pages.
    std::string statm;
    try {
        statm = ReadFile(FileSystem::Real(), "/proc/self/statm");
    } catch (const FileError&) {
        return 0;
    }
    const std::size_t start = statm.find(' ');
    if (start == std::string::npos) return 0;
    const std::size_t end = statm.find(' ', start + 1);
    // In "5000 1200 300" the spaces are at 4 and 9, so this parses "1200", which with pages of
    // 4096 bytes makes 4,915,200.
    const std::optional<int> pages = ParseInt(statm.substr(start + 1, end - start - 1));
    return pages ? std::int64_t{*pages} * sysconf(_SC_PAGESIZE) : 0;
}

Job<bool> Device::ReturnFreedMemory() {
    return Job<bool>([] {
#ifdef __GLIBC__
        return malloc_trim(0) == 1;
#else
        return false;
#endif
    });
}

}  // namespace pelmora
