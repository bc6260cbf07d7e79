#pragma once

#include <optional>
#include <string_view>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "omvira/scan/ScanFrame.h"
#include "omvira/scanner/DepthResiduals.h"

namespace omvira {

class ScannedRoom;
class ScanPlanes;
class ScanSources;

/// Takes a scan's frames from the active source into the room map. It thins out those that show nothing new, drops
/// those from too far away, and notices a floor that gives poor depth.
class FrameIntake {
public:
    static constexpr int FirstFrames = 6;           ///< of a map, which are all keyframes
    static constexpr float KeyframeMeters = 0.05f;  ///< from the last keyframe, which make a new one
    static constexpr float KeyframeDegrees = 4.0f;
    static constexpr float SameViewInterval = 0.5f;  ///< seconds between frames that are no keyframes
    static constexpr float SameViewWeight = 0.5f;
    static constexpr float MaxMapDistance = 10.0f;  ///< metres from the map's origin, seen from above
    static constexpr float WeakDepthShare = 0.15f;  ///< of the pixels being confident
    static constexpr float WeakDepthSeconds = 5.0f;
    static constexpr float LookingDownDegrees = 30.0f;

    FrameIntake(ScannedRoom& scannedRoom, const ScanSources& scanSources, const ScanPlanes& scanPlanes)
        : room(scannedRoom), sources(scanSources), planes(scanPlanes) {}

    /// For a new scan. The camera may be missing, here and below.
    void Reset(const Camera* camera);

    /// True when a frame went into the map.
    bool TakeFrame(const Camera* camera);

    /// Smoothed.
    [[nodiscard]] float IntegrateMs() const { return integrateMs; }
    [[nodiscard]] DepthResiduals& Residuals() { return residuals; }

    /// Each notice comes once in a scan.
    Event<std::string_view> Notice;

private:
    void WatchForWeakDepth(const Camera* camera);
    bool IsWorthTaking();
    void NoteResiduals();

    ScannedRoom& room;
    const ScanSources& sources;
    const ScanPlanes& planes;

    ScanFrame frame;
    DepthResiduals residuals;
    Pose keyPose;  ///< in the world
    float lastIntegrated = 0.0f;
    float integrateMs = 0.0f;
    std::optional<float> weakDepthSince;
    bool weakDepthSaid = false;
    bool tooFarSaid = false;
};

}  // namespace omvira
