#pragma once

#include "ar/AnchorSet.h"
#include "ar/simulated/RoomShape.h"
#include "engine/math/Random.h"

namespace ar {

/// Grows planes from the points of a room that the camera has seen. As on a phone, one surface starts as several
/// planes at slightly different heights, which spill past its edges, until the oldest takes the others over.
class PlaneFinder {
public:
    explicit PlaneFinder(std::uint64_t seed) : random(seed) {}

    void See(const Face& face, const FaceHit& hit, PlaneDetection detection, double now);

    /// Takes in what was seen since the last call. It gives ids to the planes that are now sure enough.
    void Settle(double now, TrackableIds& ids);

    /// Makes a new revision of every plane, for when the map or the tracking state has changed.
    void ReviseAll();
    void ForgetAll() { patches.clear(); }

    /// In session space.
    [[nodiscard]] std::vector<PlaneData> Report(const Pose& roomToSession, TrackingState state) const;

private:
    struct Patch {
        int face = 0;
        Pose pose;  ///< of the face, a little off along its normal
        Vector2 seed;
        std::vector<Vector2> hull;
        double bornAt = 0.0;
        int sightings = 0;
        TrackableId id{};  ///< none until it is sure
        TrackableId subsumedBy{};
        double subsumedAt = 0.0;
        int revision = 0;

        [[nodiscard]] bool IsGrowing() const { return subsumedBy == TrackableId::Invalid; }
        [[nodiscard]] bool IsSure() const { return id != TrackableId::Invalid; }
        void Cover(std::span<const Vector2> points);
    };

    void TrySeed(const Face& face, int faceIndex, const Vector2& point, double now);
    void TrySubsume(Patch& younger, double now);

    Random random;
    std::vector<Patch> patches;  ///< oldest first
};

}  // namespace ar
