#pragma once

#include <array>
#include <optional>

#include "omvira/geometry/Loop.h"

namespace omvira {

/// Estimates the room's main direction from outline edges and walls. Directions count modulo 90°, so that
/// walls at right angles vote for the same yaw.
class RoomAxes {
public:
    static constexpr float MinEdge = 0.3f;   ///< m; shorter edges do not vote
    static constexpr float MinTotal = 2.0f;  ///< m × weight that an estimate needs
    static constexpr float Follow = 0.2f;    ///< share of the way to the estimate that `Update` goes
    static constexpr int Bins = 90;          ///< of one degree each
    static constexpr int Smooth = 3;         ///< bins to either side that count with a bin

    /// The heading of an (x, z) direction in degrees: 0 along +z, 90 along +x.
    static float YawOf(const Vector2& edge);

    /// Into 0…90 degrees.
    static float Wrap(float degrees);

    /// The shorter turn between two pairs of axes, in −45…45 degrees.
    static float Difference(float to, float from);

    /// In 0…90 degrees; 0 until there is one.
    [[nodiscard]] float Yaw() const { return yaw; }
    [[nodiscard]] bool HasYaw() const { return hasYaw; }
    [[nodiscard]] bool IsFrozen() const { return frozen; }

    void Reset() { *this = {}; }
    void Freeze() { frozen = true; }
    void Unfreeze() { frozen = false; }

    /// Forgets the votes, and keeps the yaw.
    void Begin();
    void AddEdge(const Vector2& a, const Vector2& b, float weight);
    void AddLoop(LoopView loop, float weight);

    /// Unless frozen, moves the yaw part of the way to the estimate. Returns `HasYaw`.
    bool Update();

    /// Unless frozen, takes the estimate at once. Returns `HasYaw`.
    bool Settle();

    [[nodiscard]] std::optional<float> TryEstimate() const;

private:
    /// The sine and cosine are of four times the angle, which makes 90° a full circle with no seam to average over.
    struct Votes {
        float weight = 0.0f;
        float sine = 0.0f;
        float cosine = 0.0f;
    };

    [[nodiscard]] Votes Smoothed(int bin) const;

    std::array<Votes, Bins> bins;
    float total = 0.0f;
    float yaw = 0.0f;
    bool hasYaw = false;
    bool frozen = false;
};

}  // namespace omvira
