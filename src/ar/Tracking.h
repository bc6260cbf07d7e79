#pragma once

#include <cstdint>
#include <vector>

#include "ar/Prelude.h"
#include "engine/core/EnumNames.h"

namespace ar {

/// In the order in which a session gets there.
enum class SessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    Initializing,
    Tracking
};
constexpr auto NamesOf(SessionState) {
    return Names("None", "Unsupported", "CheckingAvailability", "NeedsInstall", "Installing", "Ready", "Initializing",
                 "Tracking");
}

enum class NotTrackingReason { None, Initializing, Relocalizing, TooFewFeatures, Unsupported };
constexpr auto NamesOf(NotTrackingReason) {
    return Names("None", "Initializing", "Relocalizing", "TooFewFeatures", "Unsupported");
}

/// `Limited`: its pose is remembered, not seen.
enum class TrackingState { None, Limited, Tracking };

/// Names a plane, an anchor or a tracked image. A session never uses one twice.
enum class TrackableId : std::uint64_t { Invalid };

/// Hands out each id once.
class TrackableIds {
public:
    TrackableId Next() { return TrackableId{++last}; }

private:
    std::uint64_t last = 0;
};

/// What became of a manager's trackables in one frame. The removed ones stand until that frame's end.
template <class T>
struct Changes {
    std::vector<T*> added;
    std::vector<T*> updated;
    std::vector<T*> removed;

    [[nodiscard]] bool IsEmpty() const { return added.empty() && updated.empty() && removed.empty(); }
};

}  // namespace ar
