#pragma once

#include <vector>

#include "omvira/scan/map/ObstacleVolume.h"

namespace omvira {

/// Recognises the boxes of one rebuild in the next, so that they keep their ids and do not jitter.
class ObstacleTracker {
public:
    static constexpr float MatchDistance = 0.3f;     ///< m within which a box passes on its id
    static constexpr float KeepDistance = 0.05f;     ///< m that a box may move or grow and stay as it was drawn
    static constexpr float KeepDegrees = 5.0f;       ///< the same for its turn
    static constexpr float KeepBaseHeight = 0.001f;  ///< m; the same for the floor under it

    /// Gives each box its id and age, and its old pose and size if it barely changed. `time` is in seconds.
    /// A box that is missing once is forgotten.
    void Track(std::vector<ObstacleVolume>& volumes, double time);

    /// Ids start again from 1.
    void Reset();

private:
    struct Sighting {
        ObstacleVolume volume;
        double firstSeen = 0.0;
    };

    /// Takes the box's predecessor, if it has one, out of `previous`.
    Sighting Match(ObstacleVolume volume, double time);

    std::vector<Sighting> previous;
    std::vector<Sighting> matched;
    int nextId = 1;
};

}  // namespace omvira
