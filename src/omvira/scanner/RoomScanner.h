#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"
#include "omvira/geometry/Loop.h"
#include "omvira/scan/map/ObstacleVolume.h"
#include "omvira/scan/map/SurfaceHit.h"
#include "omvira/scan/map/WallSegment.h"
#include "omvira/scanner/CameraSpeed.h"
#include "omvira/scanner/RoomScanProgress.h"
#include "omvira/scanner/ScanDiagnostics.h"
#include "omvira/scanner/ScanPacing.h"
#include "omvira/scanner/ThermalStatus.h"

namespace omvira {

class FrameIntake;
class IScanFrameSource;
class MapFrame;
class OmviraObject;
class RoomModelBuilder;
class RoomSurfaceMap;
class ScanCheck;
class ScanDrawing;
class ScanPlanes;
class ScanSources;
class ScannedRoom;
class SurfaceHolder;
struct OmviraTheme;

/// What a host that is not the AR layer gives the scanner, in place of the AR layer's and the theme's own.
struct ScannerHost {
    Camera* camera = nullptr;
    std::shared_ptr<IScanFrameSource> preciseSource;
    std::shared_ptr<IScanFrameSource> sparseSource;  ///< may be the same
    std::function<bool()> isTracking;
    MaterialPtr fill;
    MaterialPtr outline;
    MaterialPtr occluder;
    MaterialPtr surfaceDepth;
};

/// Scans the room and keeps its model. It stands on the AR origin's object.
///
/// The model outlives a scan: a later scan adds to it, and only a reset forgets it. Every query is in world space.
class RoomScanner final : public Component {
public:
    static constexpr float RebuildInterval = 0.5f;   ///< seconds, as are the next three
    static constexpr float CatchUpInterval = 0.15f;  ///< while levels still wait to be redrawn
    static constexpr float ThermalInterval = 10.0f;
    static constexpr float DiagnosticsInterval = 2.0f;

    static constexpr float JumpMeters = 0.02f;  ///< a move of the map frame after which the scan waits a moment
    static constexpr float JumpDegrees = 0.5f;
    static constexpr float JumpPauseSeconds = 0.5f;
    static constexpr float LargeJumpMeters = 0.1f;  ///< and one after which the model is verified
    static constexpr float LargeJumpDegrees = 3.0f;
    static constexpr float FloorGuessBelowCamera = 1.2f;  ///< metres

    RoomScanner();
    ~RoomScanner() override;

    /// Either may be missing.
    void Initialize(Camera* camera, std::shared_ptr<const OmviraTheme> omviraTheme);

    void StartScan();
    void FinishScan();
    void ResetScan();

    /// Makes the scanned surface under a point of the screen, in pixels, the floor.
    bool SetFloorAt(const Vector2& screenPosition);

    /// Checks over the next seconds whether the model still lies where the room is.
    void Reverify();

    [[nodiscard]] bool IsScanning() const { return isScanning; }
    [[nodiscard]] bool IsVerifying() const;
    [[nodiscard]] bool HasModel() const;
    [[nodiscard]] const RoomScanProgress& Progress() const { return progress; }
    [[nodiscard]] const ScanDiagnostics& Diagnostics() const { return diagnostics; }

    /// Not-a-number without a model or a floor.
    [[nodiscard]] float FloorHeight() const;
    /// Loops of (x, z) points: counter-clockwise around the floor, clockwise around its holes. Never an empty list.
    [[nodiscard]] std::optional<std::vector<Loop>> TryGetFloorOutline() const;
    /// Of the room's axes, in degrees.
    [[nodiscard]] float RoomYaw() const;

    /// These two change with every rebuild: take what is needed within the frame.
    [[nodiscard]] const std::vector<ObstacleVolume>& Obstacles() const;
    [[nodiscard]] const std::vector<WallSegment>& Walls() const;

    /// A scanned surface, or a spot that is blocked.
    [[nodiscard]] std::optional<SurfaceHit> TryGetHit(const Vector2& screenPosition) const;
    [[nodiscard]] std::optional<SurfaceHit> TryGetHit(const Ray& worldRay) const;
    /// Only where something may be placed.
    [[nodiscard]] std::optional<Pose> TryGetPose(const Vector2& screenPosition) const;

    /// A holder that follows the level's height. For a negative `levelId` the level under the pose is looked up.
    SurfaceHolder& CreateContentHolder(const Pose& worldPose, int levelId);
    /// Moves the object's holder to the hit, and binds it to the hit's level.
    void MoveBound(OmviraObject* target, const SurfaceHit& hit);
    /// Binds an object that was placed before there was a model to the level under it.
    bool Adopt(OmviraObject* target);
    /// The level on which the object stands writes a steady depth of its own.
    [[nodiscard]] bool CoversWithDepth(const OmviraObject* target) const;

    /// Takes effect when the next scan starts.
    [[nodiscard]] bool DetectWalls() const { return detectWalls; }
    void SetDetectWalls(bool value) { detectWalls = value; }

    /// Metres, clamped to 0.1…1.
    [[nodiscard]] float GridCellSize() const;
    void SetGridCellSize(float meters);
    void SetVisible(bool value);
    /// Whether scanned surfaces hide what lies behind them.
    void SetOccludersEnabled(bool value);

    /// For hosts; the first ends a running scan. An empty reader gives the phone's own back.
    void UseHost(ScannerHost host);
    void SetThermalReader(std::function<int()> reader);
    void SetObstacleMaterials(MaterialPtr fill, MaterialPtr edge);

    /// For reports and tests. The map and the model are in the frame's space.
    [[nodiscard]] const RoomSurfaceMap& Map() const;
    [[nodiscard]] const RoomModelBuilder& Model() const;
    [[nodiscard]] const MapFrame& Frame() const;
    [[nodiscard]] const ScanPacing& Pacing() const { return pacing; }
    [[nodiscard]] int HolderCount() const;

    void ListFields(Fields& fields) override;

    Event<bool> ScanningChanged;
    Event<const RoomScanProgress&> ProgressChanged;
    /// One of the `RoomScanText` notices.
    Event<const std::string&> Notification;
    Event<> ObstaclesChanged;
    Event<> WallsChanged;

private:
    enum class Redraw { Dirty, All };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDisable() override;
    void OnDestroy() override;

    IScanFrameSource* PickSource();
    void EnsureFrame();
    void StopScanning();
    void ClearModel();
    void StartOver();

    void StepScan();
    void WatchSource();
    void CheckThermalStatus();
    void IntegrateFrame();
    [[nodiscard]] bool CanTrustPose() const;

    void StepVerification();
    void EndVerifying();

    void Rebuild(Redraw redraw);
    void FollowMapRoot();
    void AlignGrid();
    void AnnounceListChanges();
    void UpdatePlaneSuppression();
    void PublishProgress();
    void RefreshDiagnostics();
    void ReportDiagnostics();
    void Notify(std::string_view text) const { Notification.Raise(std::string(text)); }

    std::unique_ptr<ScannedRoom> room;
    std::unique_ptr<ScanSources> sources;
    std::unique_ptr<ScanPlanes> planes;
    std::unique_ptr<FrameIntake> intake;
    std::unique_ptr<ScanCheck> check;
    std::unique_ptr<ScanDrawing> drawing;
    ScanPacing pacing;
    CameraSpeed speed;
    ThermalStatus thermometer;

    Ref<Camera> arCamera;
    std::function<bool()> isTracking;
    std::function<int()> readThermalStatus;
    Subscription intakeNotices;
    bool detectObstacles = true;
    bool detectWalls = true;

    RoomScanProgress progress;
    ScanDiagnostics diagnostics;
    bool isScanning = false;
    bool warmSaid = false;
    int thermalStatus = ThermalStatus::Unknown;
    float rebuildMs = 0.0f;
    float lastRebuild = 0.0f;  ///< 0 before the first
    float nextRebuild = 0.0f;
    float nextIntegrate = 0.0f;
    float nextThermal = 0.0f;
    float nextDiagnostics = 0.0f;
    float pausedUntil = 0.0f;
};

}  // namespace omvira
