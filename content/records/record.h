#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/vectors.h"

namespace pelmora {

/// A record is wrong. The message names the file and the field: "audio.json : sfx[2].volume : ...".
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values that a number may take, both ends included.
template <class Value>
struct Allowed {
    Value low = std::numeric_limits<Value>::lowest();
    Value high = std::numeric_limits<Value>::max();
};

/// One value in a JSON file that a designer edits, or the place where an optional one was left out.
/// Each getter checks the value and throws `RecordError`; one that is given no fallback requires the value.
///
///     entry.volume = record["volume"].Number({0, 1}, entry.volume);
class Record {
public:
    using Reader = std::function<void(const Record&)>;

    /// Hands the root of `text` to `read`, then rejects any member that `read` did not ask for, so that a
    /// misspelt name cannot pass for a default. `file` is for messages.
    static void Read(std::string_view file, std::string_view text, const Reader& read);
    /// The same for a file of "assets/", such as "audio.json". Throws a `FileError` if it cannot be read.
    static void ReadAsset(std::string_view name, const Reader& read);

    /// A member of this object. The members of an absent object are absent too.
    Record operator[](std::string_view name) const;
    /// The elements of this array; none when it is absent.
    std::vector<Record> Elements() const;
    bool IsPresent() const;

    int Integer(Allowed<int> allowed = {}, std::optional<int> fallback = {}) const;
    float Number(Allowed<float> allowed = {}, std::optional<float> fallback = {}) const;
    double Double(Allowed<double> allowed = {}, std::optional<double> fallback = {}) const;
    std::string Text(std::optional<std::string_view> fallback = {}) const;
    Vec3 Vector3(std::optional<Vec3> fallback = {}) const;  ///< [x, y, z]

    /// "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a], whose channels may exceed 1.
    Color Colour(std::optional<Color> fallback = {}) const;

    /// An enumerator by name. `names` are those of the values 0, 1, 2...
    template <class Enum>
    Enum Choice(std::span<const std::string_view> names, std::optional<Enum> fallback = {}) const {
        return fallback && !IsPresent() ? *fallback : static_cast<Enum>(IndexAmong(names));
    }

    /// Rejects this value, for a rule that only the caller knows.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Place;

    explicit Record(Place place);
    std::size_t IndexAmong(std::span<const std::string_view> names) const;
    std::vector<float> Numbers(std::size_t fewest, std::size_t most, Allowed<float> allowed) const;
    void Expect(bool holds, std::string_view expected) const;
    void RejectUnreadMembers() const;

    std::shared_ptr<const Place> _place;
};

}  // namespace pelmora
