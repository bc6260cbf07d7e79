#pragma once

#include <array>
#include <optional>

#include "engine/core/Event.h"
#include "omvira/scan/map/FloorState.h"
#include "omvira/scan/map/HeightHistogram.h"
#include "omvira/scan/map/SurfaceLevel.h"

namespace omvira {

/// Decides which level is the floor, and how far that can be trusted. Heights are in map space.
class FloorModel {
public:
    static constexpr float MinCameraAbove = 0.8f;  ///< metres at which a phone is held above a floor
    static constexpr float MaxCameraAbove = 1.9f;
    static constexpr float MinArea = 1.0f;         ///< m² of a candidate
    static constexpr float TrustArea = 2.0f;       ///< m² of a trusted floor
    static constexpr int TrustFrames = 12;         ///< updates for which a candidate must stay the pick
    static constexpr float PromoteWithin = 0.2f;   ///< metres above the lowest level at which a stronger one wins
    static constexpr float PromoteSupport = 2.0f;  ///< how many times stronger it must be
    static constexpr float PlaneSupport = 0.5f;    ///< what AR-plane area is worth beside confirmed area
    static constexpr float SuppressBelow = 0.06f;  ///< metres under the floor that count as below it
    static constexpr float BelowCells = 200.0f;    ///< samples at one height below the floor that contradict it
    static constexpr float GhostCells = 40.0f;     ///< rays needed to judge a level
    static constexpr float GhostShare = 0.5f;      ///< of those rays that went through solid floor
    static constexpr float GhostClearShare = 0.3f;
    static constexpr double CameraWindowSeconds = 20.0;
    static constexpr float CameraPercentile = 0.8f;
    static constexpr int CameraSamples = 256;
    static constexpr float ConfirmedAreaOfADepthFloor = 0.5f;  ///< m²
    static constexpr float StatisticsDecay = 0.97f;            ///< each update

    /// Runs once for each integrated frame. Returns a height when evidence there has just contradicted a trusted
    /// floor; the caller sees to it that a level exists at that height.
    std::optional<float> Update(const SurfaceLevels& levels);

    void NoteCamera(float y, double time);

    /// A depth point was seen below the floor.
    void NoteBelow(float y, float weight) { below.Add(y, weight, weight); }

    /// The user's word: this level is the trusted floor until it is removed or the model is reset.
    void ForceTrust(SurfaceLevel* chosen);

    /// Call these two while the level that goes still exists.
    void OnMerged(SurfaceLevel& from, SurfaceLevel& into);
    void OnRemoved(const SurfaceLevel& removed);

    void Reset();

    [[nodiscard]] FloorState State() const { return state; }
    [[nodiscard]] bool IsTrusted() const { return state == FloorState::Trusted && Level(); }
    [[nodiscard]] SurfaceLevel* Level() const { return level; }

    /// A higher level that was trusted before the current choice.
    [[nodiscard]] SurfaceLevel* Former() const { return former; }

    /// The level through which lower ones may be mere reflections.
    [[nodiscard]] SurfaceLevel* Reference() const { return Former() ? Former() : Level(); }

    /// Not-a-number without a floor level.
    [[nodiscard]] float Height() const { return Level() ? level->Height() : NotANumber; }
    [[nodiscard]] float DrawnHeight() const { return Level() ? level->DrawnHeight() : NotANumber; }

    /// The trusted floor rests mostly on AR planes.
    [[nodiscard]] bool FromPlane() const { return fromPlane; }

    /// The height at which the phone has lately been held; not-a-number before the first sample.
    [[nodiscard]] float CameraHeight() const { return cameraHeight; }
    [[nodiscard]] bool HasCameraHeight() const { return cameraCount > 0; }
    [[nodiscard]] float CameraAbove(float height) const { return cameraHeight - height; }

    /// While set, an AR plane alone cannot pull the floor below one that was trusted.
    [[nodiscard]] bool PlanesNeedDepth() const { return planesNeedDepth; }
    void SetPlanesNeedDepth(bool value) { planesNeedDepth = value; }

    [[nodiscard]] bool IsEligible(const SurfaceLevel& candidate) const;
    static float Support(const SurfaceLevel& candidate);

    Event<FloorState> StateChanged;

private:
    struct CameraSample {
        float height = 0.0f;
        double time = 0.0;
    };

    [[nodiscard]] SurfaceLevel* Pick(const SurfaceLevels& levels) const;
    std::optional<float> Keep(const SurfaceLevels& levels);
    void ChangeTo(SurfaceLevel* pick, const SurfaceLevels& levels);
    void Trust();
    [[nodiscard]] std::optional<float> FindContradiction() const;
    void Suppress(const SurfaceLevels& levels) const;
    void SetLevel(SurfaceLevel* next);
    void SetState(FloorState next);

    HeightHistogram below;
    std::array<CameraSample, CameraSamples> cameraRing{};
    int cameraNext = 0;
    int cameraCount = 0;
    float cameraHeight = NotANumber;

    Ref<SurfaceLevel> level;
    Ref<SurfaceLevel> former;
    Ref<SurfaceLevel> lastTrusted;
    FloorState state = FloorState::Unknown;
    int stableFrames = 0;
    bool forced = false;
    bool fromPlane = false;
    bool planesNeedDepth = false;
};

}  // namespace omvira
