#pragma once

#include <algorithm>
#include <cstdint>

namespace omvira {

enum class CellState : std::uint8_t { Unknown, Occupied, Carved };

/// The rules of one surface cell. Its evidence is in log-odds; its score adds a bonus under an AR plane (a prior).
namespace SurfaceEvidence {

inline constexpr float HitWeight = 0.2f;
inline constexpr float SparseHitWeight = 0.1f;  ///< for frames without normals
inline constexpr float MissWeight = 0.15f;
inline constexpr float ReflectionHitWeight = 0.1f;
inline constexpr float PriorWeight = 0.5f;
inline constexpr float PrecisePriorWeight = 0.25f;  ///< too little to show a raised plane that depth has not seen
inline constexpr float OccupiedThreshold = 0.3f;
inline constexpr float HideThreshold = 0.12f;
inline constexpr float ConfirmedLogOdds = 0.4f;
inline constexpr float MinLogOdds = -1.2f;
inline constexpr float MaxLogOdds = 1.6f;

constexpr float Score(float logOdds, bool prior, float priorWeight = PriorWeight) {
    return logOdds + (prior ? priorWeight : 0.0f);
}

constexpr CellState Classify(float logOdds, bool prior, float priorWeight = PriorWeight) {
    if (Score(logOdds, prior, priorWeight) > OccupiedThreshold) return CellState::Occupied;
    return logOdds < 0.0f ? CellState::Carved : CellState::Unknown;
}

/// Whether a cell is drawn. One that was drawn before needs less, so that edges do not flicker.
constexpr bool Keeps(float logOdds, bool prior, float priorWeight, bool wasKept) {
    const float score = Score(logOdds, prior, priorWeight);
    return score > OccupiedThreshold || (wasKept && score > HideThreshold && logOdds > 0.0f);
}

constexpr bool IsConfirmed(float logOdds) {
    return logOdds >= ConfirmedLogOdds;
}

constexpr float AddHit(float logOdds, float weight) {
    return std::min(logOdds + weight, MaxLogOdds);
}

constexpr float AddMiss(float logOdds, float frameWeight = 1.0f) {
    return std::max(logOdds - MissWeight * frameWeight, MinLogOdds);
}

}  // namespace SurfaceEvidence

}  // namespace omvira
