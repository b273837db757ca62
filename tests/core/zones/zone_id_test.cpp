#include "core/zones/zone_id.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace pelmora {

TEST(ZoneId, AValueThatIsNoZoneIsRefused) {
    EXPECT_EQ(NameOf(ZoneId::Foret), "Foret");
    EXPECT_THROW(NameOf(static_cast<ZoneId>(9)), ArgumentOutOfRangeError);
    EXPECT_THROW(IndexOf(static_cast<ZoneId>(-1)), ArgumentOutOfRangeError);
}

}  // namespace pelmora
