/*
 * Pins down the JSON form of a save in both directions. Writing must give an exact text, and
 * reading that text must give back an equal record. Reading forgives unknown keys, missing values
 * and some nulls, but throws JsonError when a value has the wrong kind or does not fit its type.
 */
#include "core/save/save_json.h"

#include <gtest/gtest.h>

#include "tests/core/support/late_game_save.h"

namespace pelmora {

TEST(SaveJson, ANewRecordIsWrittenInTheFormatOfExistingSaves) {
    // Key order, the null or empty form of a field and the 0.0 style of the gains are all part of
    // the expected text, so a reordered or renamed field fails here.
    EXPECT_EQ(SaveToJson({}),
              R"({"Version":1,"Gains":[0.0,0.0,0.0,0.0,0.0,0.0],"Items":{},"Equipped":{},"SeenItems":null,)"
              R"("RespawnAtUnix":{},"SpawnerCharges":{},"PendingRespawnsUnix":{},"TitleSeen":null,)"
              R"("BossesDefeated":null,"Spices":0,"Upgrades":{},"OpenedChests":null,"Diamonds":0,)"
              R"("OwnedSkins":null,"EquippedSkin":null,"ActiveBoosters":null,"SeasonId":null,)"
              R"("SeasonPoints":0,"SeasonPointsRule":0,"PassPurchased":false,"ClaimedFree":null,)"
              R"("ClaimedPaid":null,"SeasonMilestones":null,"Purchases":null,"AssistantZone":null,)"
              R"("AssistantSinceUnix":0,"AssistantDay":null,"AssistantKillsToday":0,)"
              R"("EliteRespawnAtUnix":0,"BossRespawnAtUnix":0,"HasProgress":false})");
}

TEST(SaveJson, AGainOrAnItemIsProgress) {
    // HasProgress is computed while writing and comes last, which is why the end of the text is
    // enough to check. One gain of 0.1 in the last position already counts.
    for (const SaveData& data :
         {SaveData{.Gains = {0, 0, 0, 0, 0, 0.1}}, SaveData{.Items = {{"knife", 1}}}}) {
        EXPECT_TRUE(SaveToJson(data).ends_with(R"("HasProgress":true})"));
    }
}

TEST(SaveJson, EveryFieldComesBackExactly) {
    EXPECT_TRUE(SaveFromJson(SaveToJson(LateGameSave())) == LateGameSave());
}

TEST(SaveJson, OddTextIsStillWrittenReadably) {
    // The hundred brackets follow a backslash and a quote, both escaped in the JSON. A reader that
    // lost track of the string there would take them for nested arrays.
    const std::string brackets = "\\\"" + std::string(100, '[');
    const auto data = SaveFromJson(SaveToJson({.EquippedSkin = "a\xFF", .SeasonId = brackets}));
    // The byte FF is not valid UTF-8, so it is replaced by U+FFFD when the save is written.
    EXPECT_EQ(data.value().EquippedSkin, "a\uFFFD");
    EXPECT_EQ(data.value().SeasonId, brackets);
}

TEST(SaveJson, ReadingIsLenient) {
    // Key case does not matter: "diamonds" fills Diamonds, and the last of three spellings sets
    // Spices to 7. Four gains are padded with zeros to six. Null entries in maps and lists are
    // dropped, while a null Upgrades stays distinct from an empty one.
    const std::pair<const char*, SaveData> cases[] = {
        {R"({"Unknown":[{"a":1}],"HasProgress":"ignored"})", {}},
        {"\xEF\xBB\xBF{}", {}},
        {R"({"spices":5,"SPICES":6,"Spices":7,"diamonds":8})", {.Spices = 7, .Diamonds = 8}},
        {R"({"Gains":[1,2.5,3,4]})", {.Gains = {1, 2.5, 3, 4, 0, 0}}},
        {R"({"Items":null,"SpawnerCharges":null,"Upgrades":null})", {.Upgrades = std::nullopt}},
        {R"({"SpawnerCharges":{"a":null,"b":{"used":2}}})", {.SpawnerCharges = {{"b", {.Used = 2}}}}},
        {R"({"PendingRespawnsUnix":{"a":null,"b":[null,3]}})", {.PendingRespawnsUnix = {{"b", {3}}}}},
        {R"({"Equipped":{"Head":null},"SeenItems":[null,"a"]})",
         {.SeenItems = std::vector<std::string>{"a"}}},
    };
    for (const auto& [text, expected] : cases) EXPECT_TRUE(SaveFromJson(text) == expected) << text;
}

TEST(SaveJson, AValueOfTheWrongKindOrSizeIsAnError) {
    // The long numbers lie one past the limits of 32 and 64 bits. Null is refused for a plain
    // number, a flag or a single gain, unlike the null collections accepted above.
    for (const char* text : {
             R"({"Version":"1"})",
             R"({"Version":null})",
             R"({"Version":1.5})",
             R"({"Version":2147483648})",
             R"({"Version":-2147483649})",
             R"({"Spices":9223372036854775808})",
             R"({"Spices":-9223372036854775809})",
             R"({"PassPurchased":null})",
             R"({"TitleSeen":1})",
             R"({"SeasonId":202612})",
             R"({"Gains":{}})",
             R"({"Gains":[1,null,3]})",
             R"({"Gains":[true]})",
             R"({"Items":[]})",
             R"({"Items":{"a":"1"}})",
             R"({"SeenItems":"a"})",
             R"({"SpawnerCharges":{"a":[]}})",
             R"({"SpawnerCharges":{"a":{"Day":null}}})",
         }) {
        EXPECT_THROW(SaveFromJson(text), JsonError) << text;
    }
}

}  // namespace pelmora
