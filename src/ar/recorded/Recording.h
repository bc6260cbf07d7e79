#pragma once

#include <string>
#include <vector>

#include "ar/Lens.h"

namespace ar {

/// The lists of a folder in the TUM RGB-D layout. Times are the recording's own seconds, in order; poses are the
/// sensor's, converted into the engine's space.
struct Recording {
    struct TimedFile {
        double time = 0.0;
        std::string path;
    };

    struct TimedPose {
        double time = 0.0;
        Pose pose;
    };

    static constexpr int DepthUnitsPerMillimeter = 5;

    /// Reads every image once, so that none fails in the middle of a run. Throws a `FileError` that names the file
    /// and the line.
    static Recording Load(const std::string& folder);

    /// Interpolated; before the first pose and after the last it holds still.
    [[nodiscard]] Pose PoseAt(double time) const;

    Lens lens;
    std::vector<TimedPose> poses;  ///< never empty
    std::vector<TimedFile> depth;  ///< never empty
    std::vector<TimedFile> confidence;
    std::vector<TimedFile> color;
};

/// The last entry that is not later than `time`, or else the first. The list is not empty.
template <class Timed>
const Timed& LatestAt(const std::vector<Timed>& entries, double time) {
    const auto isBefore = [](double when, const Timed& entry) { return when < entry.time; };
    return *(std::upper_bound(entries.begin() + 1, entries.end(), time, isBefore) - 1);
}

}  // namespace ar
