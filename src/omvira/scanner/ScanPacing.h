#pragma once

#include <optional>

namespace omvira {

/// Decides how often a scan may integrate a frame: slower while the app lags or the phone is warm.
class ScanPacing {
public:
    static constexpr float NormalInterval = 0.125f;  ///< seconds
    static constexpr float SlowInterval = 0.25f;
    static constexpr float SlowAboveCostMs = 6.0f;
    static constexpr float SlowAboveFrameMs = 40.0f;
    static constexpr float FastBelowCostMs = 3.0f;
    static constexpr float FastBelowFrameMs = 36.0f;
    static constexpr float RecoverySeconds = 5.0f;  ///< of running well, before a slow scan speeds up again
    static constexpr float Smoothing = 0.1f;        ///< of the frame time
    static constexpr int WarmStatus = 2;
    static constexpr int HotStatus = 3;
    static constexpr float CompleteAfterSeconds = 20.0f;
    static constexpr float NewArea = 0.25f;  ///< m² that count as progress

    [[nodiscard]] float Interval() const { return isSlow || isWarm ? SlowInterval : NormalInterval; }
    [[nodiscard]] float FrameMs() const { return frameMs; }
    [[nodiscard]] bool IsSlow() const { return isSlow; }
    [[nodiscard]] bool IsWarm() const { return isWarm; }
    [[nodiscard]] bool IsHot() const { return isHot; }

    void Reset() { *this = {}; }

    /// Once in each frame of a scan.
    void NoteFrame(float deltaSeconds, float scanCostMs, float now);
    void NoteThermalStatus(int status);

    /// True once for each stall in which the checked area (m²) has stopped growing.
    bool LooksComplete(float checkedArea, float now);

private:
    float frameMs = 0.0f;
    std::optional<float> wellSince;
    float areaSeen = 0.0f;  ///< when the stall began
    std::optional<float> areaSeenAt;
    bool saidComplete = false;
    bool isSlow = false;
    bool isWarm = false;
    bool isHot = false;
};

}  // namespace omvira
