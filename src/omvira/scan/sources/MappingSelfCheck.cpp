/*
 * Gathers each candidate's errors and, after each image, ranks the mean errors to verify a
 * mapping, assume one or give up. Samples must be added before the `EndImage` call that is to
 * judge them.
 */
#include "omvira/scan/sources/MappingSelfCheck.h"

#include "engine/math/Scalar.h"
#include "omvira/Prelude.h"

namespace omvira {

float MappingSelfCheck::MeanError(int candidate) const {
    if (candidate < 0 || candidate >= CandidateCount() || Points(candidate) == 0) return NotANumber;
    return tallies[candidate].errors / static_cast<float>(Points(candidate));
}

void MappingSelfCheck::AddSample(int candidate, float error) {
    // A single not-a-number would spoil the candidate's sum for good.
    if (!std::isfinite(error)) return;
    tallies[candidate].errors += error;
    ++tallies[candidate].count;
}

bool MappingSelfCheck::EndImage(bool anyHit) {
    if (IsFinal()) return false;
    ++images;
    if (anyHit) ++imagesWithHits;

    const Ranking ranking = Rank();
    const bool isDecisive = ranking.bestError <= MaxError;
    // With one ranked candidate the second error is infinite, so its lead always suffices.
    if (isDecisive && ranking.secondError - ranking.bestError >= MinLead) {
        return Decide(MappingState::Verified, ranking.best);
    }
    // An assumed mapping can still be verified, but it is never given up.
    if (state == MappingState::Assumed) return false;
    if (imagesWithHits >= ImagesToAssume) {
        return isDecisive ? Decide(MappingState::Assumed, FirstTied(ranking.bestError))
                          : Decide(MappingState::Unverifiable, 0);
    }
    return imagesWithHits == 0 && images >= ImagesWithoutHits && Decide(MappingState::Unverifiable, 0);
}

bool MappingSelfCheck::Decide(MappingState newState, int candidate) {
    const bool changes = newState != state || candidate != best;
    state = newState;
    best = candidate;
    return changes;
}

MappingSelfCheck::Ranking MappingSelfCheck::Rank() const {
    Ranking ranking{-1, Infinity, Infinity};
    for (int candidate = 0; candidate < CandidateCount(); ++candidate) {
        if (Points(candidate) < MinPoints) continue;
        const float error = MeanError(candidate);
        if (error < ranking.bestError) {
            // The former best becomes the second. Errors of 0.30, 0.10 and 0.20 end with 0.10 as
            // best and 0.20 as second.
            ranking = {candidate, error, ranking.bestError};
        } else {
            ranking.secondError = std::min(ranking.secondError, error);
        }
    }
    return ranking;
}

int MappingSelfCheck::FirstTied(float bestError) const {
    for (int candidate = 0; candidate < CandidateCount(); ++candidate) {
        // Among near-equal candidates the lowest index wins, even if a later one is slightly
        // better.
        if (Points(candidate) >= MinPoints && MeanError(candidate) <= bestError + Tie) return candidate;
    }
    return 0;
}

}  // namespace omvira
