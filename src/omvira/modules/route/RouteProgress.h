#pragma once

#include <set>
#include <span>

namespace omvira {

/// Which of a route's stops have been found, in whatever order.
class RouteProgress {
public:
    RouteProgress() = default;
    /// Only numbers above 0 are stops, and each counts once.
    explicit RouteProgress(std::span<const int> stopNumbers);

    [[nodiscard]] int Total() const { return static_cast<int>(stops.size()); }
    [[nodiscard]] int FoundCount() const { return static_cast<int>(found.size()); }
    /// Never, for a route without stops.
    [[nodiscard]] bool IsComplete() const { return !stops.empty() && found.size() == stops.size(); }

    [[nodiscard]] bool HasStop(int stopNumber) const { return stops.contains(stopNumber); }
    [[nodiscard]] bool IsFound(int stopNumber) const { return found.contains(stopNumber); }
    /// The lowest stop that is still to find, or 0.
    [[nodiscard]] int FirstMissing() const;

    /// True for a stop that had not been found.
    bool Mark(int stopNumber) { return HasStop(stopNumber) && found.insert(stopNumber).second; }

private:
    std::set<int> stops;
    std::set<int> found;
};

}  // namespace omvira
