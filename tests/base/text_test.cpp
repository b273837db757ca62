/*
 * Checks that the text functions change letter case beyond ASCII, refuse malformed UTF-8, and put
 * a replacement character where a sequence is broken.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace pelmora {

TEST(Text, LetterCaseCoversFrench) {
    EXPECT_EQ(ToUpper("Perçant, légendaire cœur ÷ 2 €"), "PERÇANT, LÉGENDAIRE CŒUR ÷ 2 €");
    EXPECT_EQ(ToLower("ÉCLAIR × Œuf"), "éclair × œuf");
    EXPECT_EQ(Capitalize("épices PV") + Capitalize(""), "Épices PV");
    EXPECT_TRUE(EqualsIgnoringCase("Forêt", "FORÊT"));
    EXPECT_FALSE(EqualsIgnoringCase("Forêt", "Forêts"));
}

TEST(Text, MalformedUtf8IsRefusedOrReplaced) {
    EXPECT_TRUE(IsValidUtf8("é€🍅"));
    for (auto bad : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_FALSE(IsValidUtf8(bad));
    }
    // C3 opens a two-byte sequence and z cannot finish it, so only C3 is replaced and z is still
    // raised.
    EXPECT_EQ(ToUpper("a\xC3z🍅"), "A\uFFFDZ🍅");
}

}  // namespace pelmora
