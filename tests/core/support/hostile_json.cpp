/*
 * Builds damaged texts out of one valid JSON object: a fixed list of broken forms, and repeatable
 * random edits of one to three bytes.
 */
#include "tests/core/support/hostile_json.h"

#include <random>

namespace pelmora {

std::vector<std::string> BrokenJson(const std::string& valid) {
    constexpr std::size_t Deep = 100'000;
    // The second value hides an escaped quote and two brackets in a string, which misleads a depth
    // count that does not skip strings.
    const std::string badValues[] = {
        std::string(Deep, '[') + std::string(Deep, ']'),
        R"(["\"]]",)" + std::string(Deep, '[') + std::string(Deep + 1, ']'),
        "\"\xFF\xFE\"",
        "\"caf\xE9\"",
        R"("\ud800")",
        "1e999",
        "NaN",
    };
    std::vector<std::string> texts = {valid + "x", "[" + valid + "]", "42", "\"text\"", " \n"};
    // The bad value becomes the first member in place of the opening brace, so `valid` must begin
    // with that brace and may not be empty.
    for (const std::string& value : badValues) texts.push_back("{\"extra\":" + value + "," + valid.substr(1));
    for (std::size_t size = 0; size < valid.size(); ++size) texts.push_back(valid.substr(0, size));
    return texts;
}

std::vector<std::string> MutatedJson(const std::string& valid, int count) {
    constexpr std::string_view Telling = "{}[]\":,-.e09\\";
    std::minstd_rand random;
    std::vector<std::string> texts(count, valid);
    for (std::string& text : texts) {
        for (auto changes = 1 + random() % 3; changes > 0; --changes) {
            const char byte = random() % 2 ? Telling[random() % Telling.size()] : static_cast<char>(random());
            text[random() % text.size()] = byte;
        }
    }
    return texts;
}

}  // namespace pelmora
