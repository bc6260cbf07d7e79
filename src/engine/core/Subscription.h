#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Keeps a callback registered. It ends when it is destroyed, reset or assigned to, and may outlive its source.
class [[nodiscard]] Subscription {
public:
    /// What a source shares with the subscription: it calls back only while `isLive`.
    struct Link {
        bool isLive = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> source) : link(std::move(source)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        link = std::move(other.link);
        return *this;
    }

    void Reset() {
        if (const auto source = link.lock()) source->isLive = false;
        link.reset();
    }

private:
    std::weak_ptr<Link> link;
};

/// Several subscriptions that end together: `subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { held.push_back(std::move(subscription)); }
    void Clear() { held.clear(); }

private:
    std::vector<Subscription> held;
};

}  // namespace engine
