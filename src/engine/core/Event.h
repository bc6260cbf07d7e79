#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subscription.h"

namespace engine {

/// A multicast callback. While it is being raised, a handler may subscribe (heard from the next time on),
/// unsubscribe (at once), raise it again or destroy it. A handler's exception is logged, and the others still run.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(std::function<void(Args...)> callback) const {
        auto next = std::make_shared<Handlers>();
        if (handlers) {
            for (const auto& handler : *handlers) {
                if (handler->isLive) next->push_back(handler);
            }
        }
        next->push_back(std::make_shared<Handler>());
        next->back()->callback = std::move(callback);
        handlers = next;
        return Subscription(next->back());
    }

    void Raise(Args... args) const {
        const auto current = handlers;
        if (!current) return;
        for (const auto& handler : *current) {
            if (handler->isLive) Guarded([&] { handler->callback(args...); });
        }
    }

    /// Ends every subscription.
    void Clear() {
        if (!handlers) return;
        for (const auto& handler : *handlers) handler->isLive = false;
        handlers.reset();
    }

private:
    struct Handler : Subscription::Link {
        std::function<void(Args...)> callback;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    /// Replaced, never changed, so that raising needs no copy. Listening does not change what is listened to.
    mutable std::shared_ptr<const Handlers> handlers;
};

}  // namespace engine
