/*
 * Finds the room's yaw by letting edges vote, by length and weight, into bins over a quarter turn,
 * and averaging around the heaviest group of bins. A round starts with `Begin`, adds edges or
 * loops, and ends with `Update` or `Settle`. Freezing holds the yaw but does not stop votes from
 * being collected.
 */
#include "omvira/geometry/RoomAxes.h"

namespace omvira {
namespace {

constexpr float RightAngle = 90.0f;
constexpr float MaxYaw = 89.999f;      ///< degrees; what lies above is a rounded 0
constexpr float MinResultant = 1e-6f;  ///< votes that cancel to less have no mean

}  // namespace

float RoomAxes::YawOf(const Vector2& edge) {
    return engine::YawOf(AtHeight(edge, 0.0f));
}

float RoomAxes::Wrap(float degrees) {
    // `std::fmod` keeps the sign of its input, so −10 gives −10 and then 80. A tiny negative rest
    // can round up to exactly 90.
    const float rest = std::fmod(degrees, RightAngle);
    return rest < 0.0f ? rest + RightAngle : rest;
}

float RoomAxes::Difference(float to, float from) {
    const float rest = std::fmod(to - from, RightAngle);
    // From 5° to 85° the rest is 80, which becomes −10: the shorter way round.
    return std::abs(rest) > RightAngle / 2.0f ? rest - std::copysign(RightAngle, rest) : rest;
}

void RoomAxes::Begin() {
    bins.fill({});
    total = 0.0f;
}

void RoomAxes::AddEdge(const Vector2& a, const Vector2& b, float weight) {
    const float length = Distance(a, b);
    if (length < MinEdge) return;
    const float degrees = Wrap(YawOf(b - a));
    const float fourfold = 4.0f * degrees * DegToRad;
    // The modulo puts a rounded 90 into bin 0.
    Votes& bin = bins[FloorToInt(degrees) % Bins];
    bin.weight += length * weight;
    bin.sine += length * std::sin(fourfold) * weight;
    bin.cosine += length * std::cos(fourfold) * weight;
    total += length * weight;
}

void RoomAxes::AddLoop(LoopView loop, float weight) {
    ForEachEdge(loop, [&](const Vector2& a, const Vector2& b) { AddEdge(a, b, weight); });
}

bool RoomAxes::Update() {
    if (!hasYaw) return Settle();
    if (frozen) return true;
    // With a yaw of 88° and an estimate of 2° the difference is 4°, so the yaw moves over the seam
    // side to 88.8° and not back through 45°.
    if (const std::optional<float> estimate = TryEstimate()) yaw = Wrap(yaw + Follow * Difference(*estimate, yaw));
    return true;
}

bool RoomAxes::Settle() {
    if (frozen) return hasYaw;
    if (const std::optional<float> estimate = TryEstimate()) {
        yaw = *estimate;
        hasYaw = true;
    }
    return hasYaw;
}

std::optional<float> RoomAxes::TryEstimate() const {
    if (total < MinTotal) return std::nullopt;
    Votes best;
    for (int bin = 0; bin < Bins; ++bin) {
        const Votes votes = Smoothed(bin);
        if (votes.weight > best.weight) best = votes;
    }
    if (std::abs(best.sine) < MinResultant && std::abs(best.cosine) < MinResultant) return std::nullopt;
    // `std::atan2` gives −180…180 degrees, a quarter of which is −45…45; wrapping turns −2 into
    // 88.
    const float estimate = Wrap(std::atan2(best.sine, best.cosine) * RadToDeg * 0.25f);
    return estimate > MaxYaw ? 0.0f : estimate;
}

RoomAxes::Votes RoomAxes::Smoothed(int bin) const {
    Votes sum;
    for (int offset = -Smooth; offset <= Smooth; ++offset) {
        // Adding `Bins` keeps the index from going negative: bin 0 with offset −3 reads bin 87.
        const Votes& votes = bins[(bin + offset + Bins) % Bins];
        sum.weight += votes.weight;
        sum.sine += votes.sine;
        sum.cosine += votes.cosine;
    }
    return sum;
}

}  // namespace omvira
