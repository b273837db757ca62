/*
 * Checks the order in which a `Signal` calls its handlers and how it copes when they disconnect,
 * subscribe, raise again, throw or destroy it during a raise. Most tests record the calls in a
 * string or a counter and compare that at the end.
 */
#include "base/signal.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace pelmora {

TEST(Signal, CallsInSubscriptionOrderUntilTheConnectionEnds) {
    Signal<char> signal;
    std::string heard;
    Connection first = signal.Connect([&](char c) { heard += {'1', c}; });
    {
        Connection second = signal.Connect([&](char c) { heard += {'2', c}; });
        signal.Raise('a');
    }
    signal.Raise('b');
    // Assigning over a connection ends its old subscription, so 'c' reaches only handler 3.
    first = signal.Connect([&](char c) { heard += {'3', c}; });
    signal.Raise('c');
    EXPECT_EQ(heard, "1a2a1b3c");
}

TEST(Signal, HandlersMayChangeTheListAndRaiseAgain) {
    Signal<> signal;
    std::string heard;
    Connection once, removed, added;
    once = signal.Connect([&] {
        // Without this, the nested raise below would call this handler again without end.
        once.Disconnect();
        removed.Disconnect();
        added = signal.Connect([&] { heard += "added "; });
        signal.Raise();
        heard += "once ";
    });
    removed = signal.Connect([&] { heard += "removed "; });
    Connection kept = signal.Connect([&] { heard += "kept "; });
    signal.Raise();
    // The nested raise calls `kept` and `added`. The outer one then goes on to `kept` alone, since
    // `added` subscribed after it began.
    EXPECT_EQ(heard, "kept added once kept ");
}

TEST(Signal, MayDieDuringItsRaiseAndBeforeItsConnections) {
    auto signal = std::make_unique<Signal<>>();
    bool heardAfterDeath = false;
    Connection killer = signal->Connect([&] { signal.reset(); });
    Connection late = signal->Connect([&] { heardAfterDeath = true; });
    signal->Raise();
    EXPECT_FALSE(heardAfterDeath);
    EXPECT_FALSE(late.IsConnected());
}

TEST(Signal, StillWorksAfterAHandlerThrew) {
    Signal<> signal;
    int calls = 0;
    Connection thrower = signal.Connect([] { throw std::runtime_error("no"); });
    Connection counter = signal.Connect([&] { ++calls; });
    // The exception leaves `Raise` before `counter` is reached, so the one call counted comes from
    // the second raise.
    EXPECT_THROW(signal.Raise(), std::runtime_error);
    thrower.Disconnect();
    signal.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace pelmora
