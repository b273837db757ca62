/*
 * Holds one armed purchase and its deadline, both judged against unscaled time.
 */
#include "game/ui/screens/frame/purchase_confirmation.h"

#include "engine/runtime/time.h"

namespace pelmora {

bool PurchaseConfirmation::Confirms(std::string_view purchase) {
    if (IsArmed(purchase)) {
        Disarm();
        return true;
    }
    // Keeps its own copy of the text, so the caller's view need not last until the second tap.
    _armed = purchase;
    _until = Time::Unscaled() + ConfirmSeconds;
    return false;
}

bool PurchaseConfirmation::IsArmed(std::string_view purchase) const {
    return _armed == purchase && Time::Unscaled() < _until;
}

bool PurchaseConfirmation::DisarmIfLapsed() {
    if (!_armed || Time::Unscaled() < _until) return false;
    Disarm();
    return true;
}

}  // namespace pelmora
