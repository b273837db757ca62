#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// Makes a purchase take two taps: the first arms it for a few seconds of real time, the second performs it.
class PurchaseConfirmation {
public:
    static constexpr float ConfirmSeconds = 4;

    /// True, and disarms, when this purchase was armed. Otherwise arms it, in place of any other.
    [[nodiscard]] bool Confirms(std::string_view purchase);

    bool IsArmed(std::string_view purchase) const;
    void Disarm() { _armed.reset(); }

    /// For every frame. True when the time has just run out, so that the control is to be redrawn.
    [[nodiscard]] bool DisarmIfLapsed();

private:
    std::optional<std::string> _armed;
    float _until = 0;
};

}  // namespace pelmora
