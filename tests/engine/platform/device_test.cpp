/*
 * Checks the reading of resident memory and the return of freed memory to the system. Both tests
 * compare readings taken before and after a known change of 64 MiB, with wide margins because the
 * rest of the process uses memory too.
 */
#include "engine/platform/device.h"

#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/support/test_engine.h"

namespace pelmora {
namespace {

TEST(Device, ResidentBytesGrowWithTheMemoryThatIsTouchedAndNotWithWhatIsOnlyReserved) {
    constexpr std::size_t Size = 64 << 20;
    const std::int64_t before = Device::ResidentBytes();
    ASSERT_GT(before, 0);

    // A plain new leaves the bytes unwritten; std::make_unique would zero them and so touch the
    // pages.
    const std::unique_ptr<char[]> block(new char[Size]);
    const std::int64_t reserved = Device::ResidentBytes();
    EXPECT_LT(reserved - before, std::int64_t{Size} / 4);

    std::memset(block.get(), 1, Size);
    const std::int64_t touched = Device::ResidentBytes();
    EXPECT_GT(touched - before, std::int64_t{Size} * 9 / 10);
    EXPECT_LT(touched - before, std::int64_t{Size} * 2);
    // Reading a byte back keeps the memset from being optimised away as a write nobody uses.
    EXPECT_EQ(block[Size - 1], 1);
}

TEST(Device, FreedMemoryGoesBackToTheSystemWhenAskedAndNotBefore) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP()
        << "The address sanitizer's allocator holds what is freed for a while, and hands nothing back";
#endif
    // Blocks small enough to come from the allocator's heap, where what is freed below a block still held
    // stays resident.
    constexpr std::size_t Block = 64 << 10, Size = 64 << 20;
    const TestEngine engine;
    std::vector<std::unique_ptr<char[]>> blocks(Size / Block);
    for (auto& block : blocks) {
        block.reset(new char[Block]);
        std::memset(block.get(), 1, Block);
    }
    // Allocated last, so that it tends to lie above the others and pins the heap's top.
    const std::unique_ptr<char[]> stillHeld(new char[Block]);
    std::memset(stillHeld.get(), 1, Block);
    const std::int64_t touched = Device::ResidentBytes();

    blocks.clear();
    const std::int64_t freed = Device::ResidentBytes();
    // Freeing alone may lower the reading by less than 16 MiB; the request below must then bring
    // it down by more than 48.
    EXPECT_GT(freed, touched - std::int64_t{Size} / 4);

    EXPECT_TRUE(Device::ReturnFreedMemory().Take());
    EXPECT_LT(Device::ResidentBytes(), freed - std::int64_t{Size} * 3 / 4);
    EXPECT_EQ(stillHeld[Block - 1], 1);
}

}  // namespace
}  // namespace pelmora
