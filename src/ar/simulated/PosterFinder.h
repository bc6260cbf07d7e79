#pragma once

#include "ar/AnchorSet.h"
#include "ar/simulated/RoomShape.h"
#include "ar/simulated/RoomView.h"

namespace ar {

/// Recognises a room's posters: those that the app looks for, once they have been in plain view for a moment.
class PosterFinder {
public:
    explicit PosterFinder(const Room& room);

    /// There is no view while the phone is not tracking.
    void Look(const RoomShape& shape, const std::optional<RoomView>& view, const ImageLibrary* library, double now,
              TrackableIds& ids);

    /// Makes a new revision of every image, for when the map has changed.
    void ReviseAll();

    /// In session space.
    [[nodiscard]] std::vector<ImageData> Report(const Pose& roomToSession) const;

private:
    struct Print {
        ImageData image;  ///< in the room; without an id until it is found
        double lastUnseenAt = 0.0;
    };

    std::vector<Print> prints;
};

}  // namespace ar
