#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ar/Occlusion.h"
#include "ar/RaycastManager.h"
#include "omvira/scan/sources/CameraPoseBuffer.h"
#include "omvira/scan/sources/DepthSampler.h"
#include "omvira/scan/sources/DepthSnapshot.h"
#include "omvira/scan/sources/IScanFrameSource.h"
#include "omvira/scan/sources/IScanSourceDiagnostics.h"
#include "omvira/scan/sources/MappingSelfCheck.h"

namespace omvira {

/// Scan frames from the phone's depth images. Just before the camera renders, it copies the newest image together
/// with the camera's pose, and it samples that copy when a frame is asked for. It delivers nothing until its
/// self-check has found out how the image lies on the screen.
class DepthScanSource final : public IScanFrameSource, public IScanSourceDiagnostics {
public:
    static constexpr int MappingSearchRadius = 2;   ///< pixels around a check point in which depth is looked for
    static constexpr int MappingReportEvery = 40;   ///< images between the log lines of an undecided check
    static constexpr int RecheckEvery = 4;          ///< images between the checks of an assumed mapping
    static constexpr double MaxPlausibleLag = 0.5;  ///< seconds
    static constexpr int ReadsWithoutDepth = 40;    ///< after which a source that never had depth is unavailable

    /// Which of the camera's poses a depth image is given.
    enum class PosePolicy { CameraFrame, DepthTime };

    /// Any of them may be missing.
    DepthScanSource(ar::Occlusion* arOcclusion, ar::CameraManager* arCameraManager, ar::RaycastManager* arRaycasts,
                    Camera* arCamera);

    [[nodiscard]] bool IsPrecise() const override { return true; }
    [[nodiscard]] bool IsAvailable() const override;

    /// Where occlusion is off, it is switched on until `End`, but so that it hides nothing. When somebody has
    /// asked for real occlusion in the meantime, `End` leaves it on.
    void Begin() override;
    void End() override;
    bool TryReadFrame(ScanFrame& frame) override;

    [[nodiscard]] MappingState Mapping() const override { return check.State(); }
    [[nodiscard]] float DepthLagMs() const override { return depthLagMs; }
    [[nodiscard]] int DepthWidth() const override { return depthSize.x; }
    [[nodiscard]] int DepthHeight() const override { return depthSize.y; }
    [[nodiscard]] float ConfidentRatio() const override { return confidentRatio; }
    [[nodiscard]] float CaptureMs() const override { return captureMs; }
    [[nodiscard]] float MappingError(int candidate) const override { return check.MeanError(candidate); }

    [[nodiscard]] int SampledPoints() const { return sampler.SampledPoints(); }
    [[nodiscard]] int KeptPoints() const { return sampler.KeptPoints(); }

    [[nodiscard]] PosePolicy Policy() const { return policy; }
    void SetPolicy(PosePolicy value) { policy = value; }

    /// Whether the part of the image that the screen crops away is sampled too.
    [[nodiscard]] bool UseWholeImage() const { return useWholeImage; }
    void SetUseWholeImage(bool value) { useWholeImage = value; }

private:
    void OnBeforeRender(const Camera& rendering);
    void Capture(const Pose& pose, double time);
    bool CopyNewImage();
    [[nodiscard]] Pose PoseOfImage(const Pose& framePose, double lag) const;
    void Sample(ScanFrame& frame);

    bool IsCheckDue();
    void CheckMapping();
    bool CheckPoint(const Vector2& viewport);
    void Report(MappingState stateBefore, int bestBefore);
    [[nodiscard]] std::string DescribeCandidates() const;

    Ref<ar::Occlusion> occlusion;
    Ref<ar::CameraManager> cameraManager;
    Ref<ar::RaycastManager> raycasts;
    Ref<Camera> camera;

    MappingSelfCheck check{DepthImageMapping::Candidates.size()};
    CameraPoseBuffer poses;
    DepthSnapshot snapshot;
    DepthSampler sampler;
    std::vector<ar::Hit> hits;

    std::optional<Matrix4x4> displayMatrix;
    std::optional<double> frameTime;      ///< seconds on the camera's clock
    std::optional<double> lastTimestamp;  ///< of the last image that was copied
    ar::OcclusionPreference previousPreference = ar::OcclusionPreference::Environment;
    PosePolicy policy = PosePolicy::CameraFrame;
    bool useWholeImage = true;
    bool began = false;
    bool turnedOnForScan = false;
    bool lastCaptureHadNoImage = false;
    bool receivedDepth = false;
    int readsWithoutDepth = 0;
    int imagesSinceRecheck = 0;

    Vector2Int depthSize;
    float depthLagMs = NotANumber;
    float confidentRatio = 0.0f;
    float copyMs = 0.0f;
    float captureMs = 0.0f;

    Subscription cameraFrames;
    Subscription renders;
};

}  // namespace omvira
