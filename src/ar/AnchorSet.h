#pragma once

#include <map>

#include "ar/Provider.h"

namespace ar {

/// A provider's anchors: poses in the room, each pending for a moment after it was added.
class AnchorSet {
public:
    static constexpr double PendingSeconds = 0.2;

    void Add(TrackableId id, const Pose& roomPose, double now) { anchors[id] = {roomPose, now + PendingSeconds}; }
    void Remove(TrackableId id) { anchors.erase(id); }

    /// Moves them all against the room.
    void Displace(const Pose& change) {
        for (auto& [id, anchor] : anchors) anchor.pose = change * anchor.pose;
    }

    /// Its pose is in the room.
    [[nodiscard]] AnchorData Read(TrackableId id, double now, bool isTracking) const {
        const auto found = anchors.find(id);
        if (found == anchors.end()) return {};
        const Entry& anchor = found->second;
        if (now < anchor.confirmedAt) return {anchor.pose};
        return {anchor.pose, isTracking ? TrackingState::Tracking : TrackingState::Limited, false};
    }

private:
    struct Entry {
        Pose pose;
        double confirmedAt = 0.0;
    };

    std::map<TrackableId, Entry> anchors;
};

}  // namespace ar
