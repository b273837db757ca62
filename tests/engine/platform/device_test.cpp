#include "engine/platform/device.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(Device, ResidentBytesGrowWithTheMemoryThatIsTouchedAndNotWithWhatIsOnlyReserved) {
    constexpr std::size_t Size = 64 << 20;
    const std::int64_t before = Device::ResidentBytes();
    ASSERT_GT(before, 0);

    const std::unique_ptr<char[]> block(new char[Size]);
    const std::int64_t reserved = Device::ResidentBytes();
    EXPECT_LT(reserved - before, std::int64_t{Size} / 4);

    std::memset(block.get(), 1, Size);
    const std::int64_t touched = Device::ResidentBytes();
    EXPECT_GT(touched - before, std::int64_t{Size} * 9 / 10);
    EXPECT_LT(touched - before, std::int64_t{Size} * 2);
    EXPECT_EQ(block[Size - 1], 1);
}

}  // namespace
}  // namespace pelmora
