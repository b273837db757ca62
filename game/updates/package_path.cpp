#include "game/updates/package_path.h"

#include <algorithm>

#include "base/text.h"

namespace pelmora {

namespace {

/// Other ways to write a dot or a separator. A query or a fragment ends a segment as a slash does.
constexpr std::pair<std::string_view, std::string_view> Spellings[] = {
    {"%2e", "."}, {"%2f", "/"}, {"%5c", "\\"}, {"?", "/"}, {"#", "/"}};

std::string Respell(std::string_view path) {
    std::string plain = ToLower(path);
    for (const auto& [from, to] : Spellings) {
        for (std::size_t at = 0; (at = plain.find(from, at)) != std::string::npos;)
            plain.replace(at, from.size(), to);
    }
    return plain;
}

bool IsForbidden(unsigned char byte) {
    return byte <= ' ' || byte == '\x7f' || byte == '\\';
}

}  // namespace

bool StaysBelowBase(std::string_view path) {
    const std::string plain = Respell(path);
    if (plain.empty() || std::ranges::any_of(plain, IsForbidden)) return false;

    const std::vector<std::string_view> segments = Split(plain, '/');
    const bool isRelative = !segments.front().empty() && !Contains(segments.front(), ":");
    return isRelative && std::ranges::find(segments, "..") == segments.end();
}

}  // namespace pelmora
