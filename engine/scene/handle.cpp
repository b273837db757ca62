/*
 * Gives each tracked object a slot with its current generation, and kills its handles by raising
 * that generation.
 */
#include "engine/scene/handle.h"

#include <limits>
#include <stdexcept>
#include <vector>

namespace pelmora {

namespace {

constexpr std::uint32_t FirstGeneration = 1;
constexpr std::uint32_t LastGeneration = std::numeric_limits<std::uint32_t>::max();

struct Slots {
    std::vector<std::uint32_t> generations{FirstGeneration};
    std::vector<std::uint32_t> vacant;
};

/// Never freed, so that handles can be tested for as long as the process lives.
Slots& AllSlots() {
    static Slots& slots = *new Slots();
    return slots;
}

}  // namespace

// Lets an empty id be tested before any object exists: slot 0 reads 1, the id holds 0.
constinit const std::uint32_t* detail::liveGenerations = &FirstGeneration;

void detail::ThrowDeadHandle() {
    throw std::logic_error("A handle was used that is empty, or whose target is destroyed.");
}

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(FirstGeneration);
        detail::liveGenerations = slots.generations.data();
    }
    _id = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

void Tracked::Expire() {
    // The destructor expires again what was expired early, and a second pass would list the slot
    // as vacant twice.
    if (!IsAlive(_id)) return;
    Slots& slots = AllSlots();
    // A slot at the last generation is retired, since wrapping round could revive old ids.
    if (++slots.generations[_id.slot] != LastGeneration) slots.vacant.push_back(_id.slot);
}

}  // namespace pelmora
