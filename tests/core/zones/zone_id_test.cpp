/*
 * Checks that values outside the nine zones are refused, and that a zone can be read back from its
 * number or its name, in any letter case if asked.
 */
#include "core/zones/zone_id.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace pelmora {

TEST(ZoneId, AValueThatIsNoZoneIsRefused) {
    EXPECT_EQ(NameOf(ZoneId::Foret), "Foret");
    EXPECT_THROW(NameOf(static_cast<ZoneId>(9)), ArgumentOutOfRangeError);
    EXPECT_THROW(IndexOf(static_cast<ZoneId>(-1)), ArgumentOutOfRangeError);
}

TEST(ZoneId, IsReadBackFromItsNameOrValue) {
    for (ZoneId zone : AllZones) EXPECT_EQ(ParseZone(NameOf(zone), LetterCase::Exact), zone);
    EXPECT_EQ(ParseZone("3", LetterCase::Exact), ZoneId::Ville);
    EXPECT_EQ(ParseZone("lave", LetterCase::Exact), std::nullopt);
    EXPECT_EQ(ParseZone("lave", LetterCase::Ignored), ZoneId::Lave);
    // An accent or one more letter spoils a name, and numbers count only from 0 to 8.
    for (const char* text : {"", "9", "-1", "Forêt", "Lavez"})
        EXPECT_EQ(ParseZone(text, LetterCase::Ignored), std::nullopt) << text;
}

}  // namespace pelmora
