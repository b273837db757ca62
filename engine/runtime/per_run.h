#pragma once

namespace pelmora {

namespace detail {
void AtEndOfRun(void (*release)());

/// Frees every `PerRun` value, the newest first.
void EndRun();

template <class T>
inline T* perRunValue = nullptr;
}  // namespace detail

/// The one `T` of this run of the engine: made at first use, freed after the last scene object. It stands
/// in for a static variable, so that a second boot in the same process starts afresh. Main thread only.
template <class T>
T& PerRun() {
    if (!detail::perRunValue<T>) {
        detail::perRunValue<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::perRunValue<T>;
            detail::perRunValue<T> = nullptr;
        });
    }
    return *detail::perRunValue<T>;
}

}  // namespace pelmora
