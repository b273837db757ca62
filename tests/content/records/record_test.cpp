/*
 * Reads small JSON texts into a sample structure through the record reader, and checks the values,
 * the fallbacks and the exact error messages. One helper describes every field with its limits and
 * default, so all the tests share the same schema. A text that breaks it must raise an error
 * naming the file and the path to the field.
 */
#include "content/records/record.h"

#include <gtest/gtest.h>

namespace pelmora {

namespace {

enum class Taste { Sweet, Sour };
constexpr std::string_view TasteNames[] = {"Sweet", "Sour"};

struct Fruit {
    std::string name;
    float weight = 0;
    int seeds = 0;
    Taste taste{};
    Color skin;
    Vec3 stalk{};
    std::vector<double> prices;
};

Fruit ReadFruit(std::string_view text) {
    Fruit fruit;
    // The callback decides what is known: a field it never asks for is refused as unknown. The
    // name is asked for without a fallback, unlike the weight or the seeds.
    Record::Read("fruit.json", text, [&](const Record& record) {
        fruit = {.name = record["name"].Text(),
                 .weight = record["weight"].Number({0.1f, 0.7f}, 0.5f),
                 .seeds = record["seeds"].Integer({.low = 0}, 3),
                 .taste = record["taste"].Choice<Taste>(TasteNames, Taste::Sweet),
                 .skin = record["look"]["skin"].Colour(Colors::White),
                 .stalk = record["look"]["stalk"].Vector3(Axis::Up)};
        for (const Record& offer : record["offers"].Elements())
            fruit.prices.push_back(offer["price"].Double());
    });
    return fruit;
}

TEST(Record, ReadsEveryKindOfValue) {
    // Weight and seeds sit exactly on their limits, 0.7 and 0, which are allowed.
    const Fruit fruit = ReadFruit(R"({"name": "Citron", "weight": 0.7, "seeds": 0, "taste": "Sour",
        "look": {"skin": "#FFcc0033", "stalk": [1, 2, 3.5]}, "offers": [{"price": 0.1}, {"price": 1e40}]})");
    EXPECT_EQ(fruit.name, "Citron");
    // As a double, 0.7 is slightly above 0.7f, so the limit must not reject it for that
    // difference.
    EXPECT_EQ(fruit.weight, 0.7f);
    EXPECT_EQ(fruit.seeds, 0);
    EXPECT_EQ(fruit.taste, Taste::Sour);
    // Hex digits may be in either case, and the last pair is the opacity: 0x33 is 51, and 51 / 255
    // = 0.2.
    EXPECT_EQ(fruit.skin, Color::Hex(0xFFCC00, 0.2f));
    EXPECT_EQ(fruit.stalk, Vec3(1, 2, 3.5f));
    // 1e40 is beyond the range of a float, so prices must stay doubles all the way.
    EXPECT_EQ(fruit.prices, (std::vector{0.1, 1e40}));
    // Three channels leave the opacity at 1, and a channel above 1 is kept as it is.
    EXPECT_EQ(ReadFruit(R"({"name": "", "look": {"skin": [2, 1, 0]}})").skin, (Color{2, 1, 0, 1}));
}

TEST(Record, WhatIsLeftOutTakesItsFallback) {
    const Fruit fruit = ReadFruit(R"({"name": "Poire"})");
    EXPECT_EQ(fruit.weight, 0.5f);
    EXPECT_EQ(fruit.seeds, 3);
    EXPECT_EQ(fruit.skin, Colors::White);
    EXPECT_EQ(fruit.stalk, Axis::Up);
    EXPECT_TRUE(fruit.prices.empty());
}

TEST(Record, ErrorsNameTheFileAndTheField) {
    // Each left side is pasted after a valid name. 4294967297 is 2^32 + 1, which would pass as 1
    // if cut to 32 bits, and 1e99 does not fit a float.
    const std::pair<std::string, std::string> cases[] = {
        {R"("name": 3)", "name : texte attendu"},
        {R"("weight": 0.8)", "weight : nombre >= 0.1 et <= 0.7 attendu"},
        {R"("weight": null)", "weight : nombre >= 0.1 et <= 0.7 attendu"},
        {R"("seeds": 1.5)", "seeds : entier >= 0 attendu"},
        {R"("seeds": 4294967297)", "seeds : entier >= 0 attendu"},
        {R"("taste": "sour")", "taste : nom attendu parmi Sweet, Sour"},
        {R"("look": [])", "look : objet attendu"},
        {R"("look": {"skin": "#12345G"})", "look.skin : #RRGGBB, #RRGGBBAA ou tableau de canaux attendu"},
        {R"("look": {"stalk": [1, 2]})", "look.stalk : tableau de 3 nombres attendu"},
        {R"("look": {"stalk": [1, 2, 1e99]})", "look.stalk[2] : nombre attendu"},
        {R"("offers": {})", "offers : tableau attendu"},
        {R"("offers": [{"price": 1}, {}])", "offers[1].price : champ manquant"},
        {R"("offers": [{"price": 1, "prize": 2}])", "offers[0].prize : champ inconnu"},
        {R"("Weight": 0.2)", "Weight : champ inconnu"},
        {"", "JSON mal formé à l'octet 15"},
    };
    for (const auto& [members, message] : cases) {
        try {
            // With nothing to paste, the text is {"name": "a", } and its closing brace is the 15th
            // byte, counting from 1.
            ReadFruit(R"({"name": "a", )" + members + "}");
            ADD_FAILURE() << "accepted " << members;
        } catch (const RecordError& error) {
            EXPECT_EQ(error.what(), "fruit.json : " + message);
        }
    }
}

}  // namespace

}  // namespace pelmora
