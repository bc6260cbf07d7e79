#pragma once

#include <vector>

#include "omvira/scan/sources/MappingState.h"

namespace omvira {

/// Decides between candidate depth-image mappings by their errors against the AR service's own depth ray casts.
/// Errors are in metres, and add up over all images.
class MappingSelfCheck {
public:
    static constexpr int MinPoints = 6;       ///< samples that a candidate needs to be ranked
    static constexpr float MaxError = 0.12f;  ///< of a usable winner
    static constexpr float MinLead = 0.04f;   ///< of a verified winner over the second
    static constexpr float Tie = 0.02f;
    static constexpr int ImagesToAssume = 24;     ///< with hits, after which an undecided check settles
    static constexpr int ImagesWithoutHits = 16;  ///< from the start, after which it gives up

    explicit MappingSelfCheck(int candidateCount) : tallies(candidateCount) {}

    [[nodiscard]] MappingState State() const { return state; }
    [[nodiscard]] int Best() const { return best; }
    [[nodiscard]] bool IsUsable() const { return state == MappingState::Verified || state == MappingState::Assumed; }
    [[nodiscard]] bool IsFinal() const {
        return state == MappingState::Verified || state == MappingState::Unverifiable;
    }

    [[nodiscard]] int Images() const { return images; }
    [[nodiscard]] int ImagesWithHits() const { return imagesWithHits; }
    [[nodiscard]] int Points(int candidate) const { return tallies[candidate].count; }

    /// Not-a-number for a candidate that has no samples or does not exist.
    [[nodiscard]] float MeanError(int candidate) const;

    /// An error that is not finite is dropped.
    void AddSample(int candidate, float error);

    /// Closes one image and decides. Like `Decide`, true when the state or the best candidate changed.
    bool EndImage(bool anyHit);
    bool Decide(MappingState newState, int candidate);

    void Reset() { *this = MappingSelfCheck(CandidateCount()); }

private:
    struct Tally {
        float errors = 0.0f;
        int count = 0;
    };

    struct Ranking {
        int best;
        float bestError;
        float secondError;
    };

    [[nodiscard]] int CandidateCount() const { return static_cast<int>(tallies.size()); }
    [[nodiscard]] Ranking Rank() const;
    [[nodiscard]] int FirstTied(float bestError) const;

    std::vector<Tally> tallies;
    int images = 0;
    int imagesWithHits = 0;
    MappingState state = MappingState::Checking;
    int best = 0;
};

}  // namespace omvira
