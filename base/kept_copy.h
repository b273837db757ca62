#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

namespace pelmora {

namespace detail {

template <class A, class B>
bool SameEntry(const A& a, const B& b) {
    if constexpr (requires { a.first == b.first&& a.second == b.second; }) {
        return a.first == b.first && a.second == b.second;
    } else {
        return a == b;
    }
}

}  // namespace detail

/// Makes `kept`, a vector, set or map, hold the entries of `now` in their order, but rewrites it only when
/// they differ: a copy refreshed again and again then allocates only for what changed.
template <class Kept, class Range>
void CopyIfChanged(Kept& kept, const Range& now) {
    const auto same = [](const auto& a, const auto& b) { return detail::SameEntry(a, b); };
    if (std::ranges::equal(kept, now, same)) return;
    kept.clear();
    for (const auto& entry : now) kept.insert(kept.end(), typename Kept::value_type(entry));
}

/// Fills an empty optional first.
template <class Kept, class Range>
void CopyIfChanged(std::optional<Kept>& kept, const Range& now) {
    CopyIfChanged(kept ? *kept : kept.emplace(), now);
}

}  // namespace pelmora
