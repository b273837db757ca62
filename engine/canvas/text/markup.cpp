#include "engine/canvas/text/markup.h"

#include <charconv>

namespace pelmora {

namespace {

/// The number that makes up the rest of `tag` after `prefix`.
std::optional<std::uint32_t> NumberAfter(std::string_view prefix, std::string_view tag, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(tag.begin() + prefix.size(), tag.end(), number, base);
    return error == std::errc() && end == tag.end() ? std::optional(number) : std::nullopt;
}

class OpenTags {
public:
    Markup Current() const {
        Markup markup{.bold = _bolds > 0};
        if (!_sizes.empty()) markup.size = _sizes.back();
        if (!_colors.empty()) markup.color = _colors.back();
        return markup;
    }

    /// Takes what stands between two angle brackets. False if that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

private:
    bool Open(std::string_view tag) {
        constexpr std::uint32_t LargestSize = 1000;
        const auto size = NumberAfter("size=", tag, 10);
        const auto rgb = NumberAfter("color=#", tag, 16);
        if (tag == "b") {
            ++_bolds;
        } else if (size && *size <= LargestSize) {
            _sizes.push_back(static_cast<int>(*size));
        } else if (rgb && tag.size() == std::string_view("color=#RRGGBB").size()) {
            _colors.push_back(Color32::From(Color::Hex(*rgb)));
        } else {
            return false;
        }
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "b" && _bolds > 0) {
            --_bolds;
        } else if (name == "size" && !_sizes.empty()) {
            _sizes.pop_back();
        } else if (name == "color" && !_colors.empty()) {
            _colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    int _bolds = 0;
    std::vector<int> _sizes;
    std::vector<Color32> _colors;
};

}  // namespace

std::vector<MarkedRun> ParseMarkup(std::string_view text) {
    std::vector<MarkedRun> runs;
    OpenTags tags;
    std::size_t runStart = 0;
    for (std::size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        if (close == text.npos) break;
        const Markup before = tags.Current();
        if (!tags.Apply(text.substr(open + 1, close - open - 1))) continue;
        runs.push_back({text.substr(runStart, open - runStart), before});
        runStart = close + 1;
    }
    runs.push_back({text.substr(runStart), tags.Current()});
    return runs;
}

}  // namespace pelmora
