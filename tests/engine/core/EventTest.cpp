/*
 * Changes an event's handlers, and destroys the event itself, from inside a handler while it is
 * being raised.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Event.h"

namespace engine {

TEST(Event, HandlersMaySubscribeUnsubscribeAndThrowWhileItIsRaised) {
    Event<> event;
    std::string heard;
    Subscription second;
    Subscription late;
    // The handler resets its own subscription while it runs, so it is heard in the first raise
    // only.
    Subscription first = event.Subscribe([&] {
        second.Reset();
        first.Reset();
        late = event.Subscribe([&] { heard += "late "; });
        throw std::runtime_error("a faulty handler");
    });
    second = event.Subscribe([&] { heard += "second "; });
    const Subscription third = event.Subscribe([&] { heard += "third "; });

    event.Raise();
    // The exception stays inside Raise and the third handler still runs. The second, dropped
    // before its turn, is skipped, and the late one waits for the next raise.
    EXPECT_EQ(heard, "third ");
    event.Raise();
    EXPECT_EQ(heard, "third third late ");
}

TEST(Event, MayBeDestroyedByItsHandlerAndBeforeItsSubscriptions) {
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    Subscriptions subscriptions;
    subscriptions += event->Subscribe([&](int) { event.reset(); });
    subscriptions += event->Subscribe([&](int value) { sum += value; });

    event->Raise(3);
    EXPECT_EQ(sum, 3);
}

}  // namespace engine
